#pragma once

#include "core/save/PlayRecordHistoryData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ingame/flow/menu/ResourceRecordView.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// One run of the play history in the list.
class HistoryItemUI : public Component {
public:
    static constexpr const char* k_address = "Prefabs/Title/HistoryItemUI.prefab";

    Label* m_titleText = nullptr;
    Label* m_dateText = nullptr;
    Label* m_scoreText = nullptr;
    Node* m_favIcon = nullptr;
    TorvButton* m_button = nullptr;
    Node* m_selectedMark = nullptr;

    /// The row's entry; it lives in the play history, which outlives the window.
    PlayRecordHistoryData* Data = nullptr;

    void Setup(PlayRecordHistoryData& data);
    Stream<HistoryItemUI*> OnClickButton() {
        return m_button->OnClick().Select([this] { return this; });
    }
    void SetFavIcon(bool active) { m_favIcon->SetActive(active); }
    /// Marks the row whose details are shown.
    void SetSelected(bool selected) { m_selectedMark->SetActive(selected); }
};

/// The details of one run, with its favourite button.
class HistoryDescription : public Component {
public:
    Label* m_titleText = nullptr;
    Label* m_dateText = nullptr;
    Label* m_scoreText = nullptr;
    Label* m_totalMoneyText = nullptr;
    Label* m_totalWorkCountText = nullptr;
    Label* m_developmentLevelCountText = nullptr;
    InGame::View::ResourceRecordView* m_useResourcesView = nullptr;
    InGame::View::ResourceRecordView* m_getResourcesView = nullptr;
    Node* m_itemListRoot = nullptr;
    /// Shown only over a run that gained items.
    Node* m_itemsCaption = nullptr;
    Image* m_ssImage = nullptr;
    Node* m_noImage = nullptr;
    TorvButton* m_favButton = nullptr;
    Node* m_favIcon = nullptr;

    /// The favourite button acts on this row from the moment of the call, before anything is loaded.
    Task<> SetupTask(HistoryItemUI* historyUI);
    HistoryItemUI* Shown() const { return m_shown.Get(); }

private:
    Task<Node*> CreateItemTask(std::string id, int index);
    void OnClickFavButton(HistoryItemUI* historyUI);

    Subscription m_dispose;
    Handle<HistoryItemUI> m_shown;
};

/// The title's play history: newest run at the top, the details of one run beside the list.
class HistoryView : public Component {
public:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    Node* m_contentRoot = nullptr;
    TorvButton* m_closeButton = nullptr;
    ScrollView* m_scrollRect = nullptr;
    std::string m_historyItemUIAsset = HistoryItemUI::k_address;
    HistoryDescription* m_historyDescription = nullptr;
    Node* m_emptyText = nullptr;

    /// Runs until the close button, then saves the history. A second call while open returns at once.
    Task<> ShowHistoryTask();
    bool IsOpen() const { return m_isOpen; }
    const std::vector<HistoryItemUI*>& Items() const { return m_itemList; }

protected:
    void OnAttach() override;

private:
    Task<> SetupHistoryTask();
    Task<std::pair<int, HistoryItemUI*>> SetupHistoryItem(PlayRecordHistoryData* item, int index);

    std::vector<HistoryItemUI*> m_itemList;
    HistoryItemUI* m_currentItem = nullptr;
    bool m_isOpen = false;
};

/// "Level 1 (Office Town) : Cleared".
std::string HistoryTitle(const PlayRecordHistoryData& data);
/// "yyyy/MM/dd HH:mm:ss" from "yyyyMMddHHmmss"; a malformed stamp shows as it stands.
std::string HistoryDate(const std::string& timeStamp);

} // namespace Torv::App::Title::View
