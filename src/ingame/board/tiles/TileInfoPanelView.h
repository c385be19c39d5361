#pragma once

#include "core/settings/FacilitySetting.h"
#include "engine/scene/ClipPlayer.h"
#include "ingame/ViewInterfaces.h"
#include "ingame/board/tiles/TilePicking.h"

namespace Torv::App::InGame::View {

class FacilityStatusUI;
class ItemStatusUI;
class TileViewManager;

using Data::ShowTileInfoPanelArgs;
using Data::TileData;
using Data::UpdateTileInfoPanelArgs;

/// What stands on the tile that the player selected during a stage: the facility's card with its range lit on the
/// board, and the ground's card. The same tile again, or a click beside the board, closes it. While the pointer
/// rests on the check mark the facility card previews level 2.
class TileInfoPanelView : public Component, public Presenter::ITileInfoPanelUpdater {
public:
    struct Parts {
        TilePicking::CardSlot facility;
        TilePicking::CardSlot ground;
        /// The enhance check mark, a pointer target on the facility card's slot.
        Node* enhanceCheck = nullptr;
        /// States "play" (preview on) and "stop".
        ClipPlayer* enhanceCheckAnimation = nullptr;
    };

    explicit TileInfoPanelView(Parts parts) : m_parts(std::move(parts)) {}

    Task<> ShowTileInfoPanelTask(ShowTileInfoPanelArgs args) override;
    Task<> UpdateTileInfoPanelTask(UpdateTileInfoPanelArgs args) override;

    /// Slides both cards out and clears the focus cursor and range markers.
    void ClosePanel();
    /// Hides the enhance check mark.
    void CloseEnhanceCheckBox();

    bool IsShow() const { return m_isShow; }
    bool IsEnhance() const { return m_isEnhance; }
    /// The level the facility card shows now; 0 while it shows none.
    int ShownLevel() const { return m_shownLevel; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> _SetupFacilityStatus(TileData tileData);
    Task<> SetupDescriptionTask(int level, std::optional<Data::FacilityStatus> status);

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    FacilityStatusUI* m_facilityStatusUI = nullptr;
    ItemStatusUI* m_groundInfoPanel = nullptr;
    bool m_isShow = false;
    bool m_isEnhance = false;
    const Settings::FacilitySetting::FacilityData* m_facilityData = nullptr;
    std::optional<Data::FacilityStatus> m_facilityStatus;
    std::optional<TileData> m_selectTile;
    Vec2Int m_lastTileIndex{-1, -1};
    int m_shownLevel = 0;
    SubscriptionBag _disposables;
};

} // namespace Torv::App::InGame::View
