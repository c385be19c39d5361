#pragma once

#include "core/run/RunRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ingame/flow/menu/ResourceRecordView.h"
#include "ui/widgets/CustomNumberTextUI.h"
#include "ui/widgets/TorvButton.h"

namespace Torv {
class ItemView;
}

namespace Torv::App::InGame::View {

class TileViewManager;

/// One facility of a stage: its picture, name, revenue, works, enhancement and resource balance.
class FacilityRecordElementView : public Component {
public:
    struct Parts {
        Image* facilityIcon = nullptr;
        Label* facilityNameText = nullptr;
        CustomNumberTextUI* revenueText = nullptr;
        Label* workCountText = nullptr;
        CustomNumberTextUI* enhanceValueText = nullptr;
        ResourceRecordView* resourcesView = nullptr;
    };

    explicit FacilityRecordElementView(Parts parts) : m_parts(parts) {}

    Task<> SetupTask(Data::FacilityRecord data, CancellationToken token);

    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
};

/// The stage page: one stage record at a time, paged with previous and next, its facilities sorted by revenue.
class StageRecordView : public Component {
public:
    struct Parts {
        CustomNumberTextUI* targetAmountText = nullptr;
        CustomNumberTextUI* stageMoneyText = nullptr;
        CustomNumberTextUI* totalMoneyText = nullptr;
        Label* yearText = nullptr;
        Button* nextButton = nullptr;
        Button* prevButton = nullptr;
        ScrollView* scrollRect = nullptr;
        /// Makes one facility row under its parent.
        std::function<FacilityRecordElementView&(Node& parent)> makeRow;
    };

    explicit StageRecordView(Parts parts) : m_parts(std::move(parts)) {}

    /// Keeps the run's own list and shows its last record, the running stage.
    Task<> SetupTask(const std::vector<std::shared_ptr<Data::StageRecordData>>* dataList, CancellationToken token);
    /// Shows the record at `index`; an index outside the list is ignored. A newer page drops the building of an
    /// older one.
    Task<> UpdateViewTask(int index, CancellationToken token);
    void ResetScrollBar();

    int CurrentIndex() const { return m_currentIndex; }
    int RowCount() const;
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Task<> BuildPage(int index, CancellationToken token);
    void Page(int step);

    Parts m_parts;
    int m_currentIndex = 0;
    const std::vector<std::shared_ptr<Data::StageRecordData>>* m_recordDataList = nullptr;
    /// The page being built; a new page ends it.
    Lifetime m_pageLife;
};

/// The run page: its totals, resources used and gained, and the items gained in order.
class PlayRecordView : public Component {
public:
    struct Parts {
        CustomNumberTextUI* totalMoneyText = nullptr;
        CustomNumberTextUI* totalWorkCountText = nullptr;
        Label* developmentLevelCountText = nullptr;
        ResourceRecordView* useResourcesView = nullptr;
        ResourceRecordView* getResourcesView = nullptr;
        Node* itemListRoot = nullptr;
    };

    explicit PlayRecordView(Parts parts) : m_parts(parts) {}

    Task<> SetupTask(Data::PlayRecordData data, CancellationToken token);
    /// One item icon, with its place in the list.
    Task<std::pair<int, ItemView*>> CreateItemTask(std::string id, int index);

    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
};

/// The records window of a run, opened from the HUD over a paused game, with a stage page and a run page.
/// It stays shut in the tutorial and until the run is set up, and a second tap while it is up does nothing; its HUD
/// button looks disabled whenever it would not open it.
class RecordWindowView : public Component {
public:
    struct Parts {
        Node* rootObject = nullptr;
        /// Slides between y 0 (in view) and -1000.
        Node* windowObject = nullptr;
        StageRecordView* stageRecordView = nullptr;
        PlayRecordView* playRecordView = nullptr;
        TorvButton* openWindowButton = nullptr;
        TorvButton* stageRecordButton = nullptr;
        TorvButton* playRecordButton = nullptr;
        Button* closeWindowButton = nullptr;
    };

    static constexpr float k_hiddenY = -1000;

    explicit RecordWindowView(Parts parts) : m_parts(parts) {}

    Task<> OpenWindowTask();
    Task<> ShowWindowTask();
    Task<> CloseWindowTask();

    bool IsOpen() const { return m_isOpen; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPage(bool isStagePage);

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    bool m_isOpen = false;
};

} // namespace Torv::App::InGame::View
