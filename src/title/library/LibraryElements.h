#pragma once

#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/SpecialSetting.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "model/events/TileEvents.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {
class FacilityStatusUI;
class ItemStatusUI;
} // namespace Torv::App::InGame::View

namespace Torv {

/// A card of the library: its size for the grid, and a select stream fed by its button.
class LibraryElementBase : public Component {
public:
    TorvButton* m_button = nullptr;
    Node* m_rectTransform = nullptr;

    /// The rectangle's size times its scale.
    Vec2 size() const;
    Stream<LibraryElementBase*> onSelect() const { return m_onSelectSubject; }
    Task<> PopAnimationTask();
    void FocusAnimation() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { m_onSelectSubject.Dispose(); }

    Subject<LibraryElementBase*> m_onSelectSubject;
    Vec2 m_originScale{1, 1};
};

/// A facility, at level 1 or as a preview of its level 2.
class FacilityLibraryElementUI : public LibraryElementBase {
public:
    App::InGame::View::FacilityStatusUI* m_facilityStatus = nullptr;

    Task<> SetupTask(const App::Settings::FacilitySetting::FacilityData* facilityData);
    /// Level 1 unless asked for the preview and the facility has one.
    Task<> SetStatus(bool showLevelup);
    const std::optional<App::InGame::Data::FacilityStatus>& LevelUpStatus() const { return m_levelUpFacilityStatus; }

private:
    const App::Settings::FacilitySetting::FacilityData* m_baseFacilityData = nullptr;
    std::optional<App::InGame::Data::FacilityStatus> m_levelUpFacilityStatus;
};

/// An item, a capsule or a ground.
class ItemLibraryElementUI : public LibraryElementBase {
public:
    App::InGame::View::ItemStatusUI* m_itemStatus = nullptr;

    Task<> SetupTask(const App::Settings::SpecialData* specialData);
    Task<> SetupTask(const App::Settings::ItemData* itemData);
    Task<> SetupTask(const App::Settings::GroundData* groundData);

protected:
    /// Item cards publish nothing.
    void Start() override {}
};

/// Holds a card; nothing reads it.
class LibraryListBase : public Component {
public:
    LibraryElementBase* m_element = nullptr;
};

} // namespace Torv
