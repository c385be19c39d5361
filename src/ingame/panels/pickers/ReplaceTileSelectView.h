#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "ingame/board/tiles/TilePicking.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::View {

class TileViewManager;
class TileInfoPanelView;

/// The board part of a replace: a source tile, then a destination tile or one of the two remove buttons, or cancel.
/// It decides nothing about the outcome.
class ReplaceTileSelectView : public Component {
public:
    static constexpr Vec2Int k_removeFacilityIndex = Data::ReplaceFacilityArgs::k_RemoveFacility;
    static constexpr Vec2Int k_removeGroundIndex = Data::ReplaceFacilityArgs::k_RemoveGround;
    /// Never returned: it becomes an empty answer.
    static constexpr Vec2Int k_cancelIndex{-3, -3};

    struct Parts {
        TilePicking::PickerOverlay overlay;
        TorvButton* removeFacilityButton = nullptr;
        TorvButton* removeGroundButton = nullptr;
        TorvButton* cancelButton = nullptr;
        /// The cards of the focused source candidate, and of the focused destination.
        TilePicking::CardSlot focusFacility;
        TilePicking::CardSlot existGround;
        TilePicking::CardSlot destFacility;
        TilePicking::CardSlot destGround;
    };

    explicit ReplaceTileSelectView(Parts parts) : m_parts(std::move(parts)) {}

    /// Source and destination, or a remove code as the destination; empty when cancelled. Board input is on while
    /// it runs, and off again on every way out.
    Task<std::optional<Data::ReplaceFacilityArgs>> ReplaceSelectTileAsync(Data::UpgradeFacilityArgs args);
    void Close();

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

private:
    Task<> OnSrcFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid);
    Task<> OnDestFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid);
    bool HoldsSomething(Vec2Int tile) const;
    bool HoldsFacility(Vec2Int tile) const;

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    TileInfoPanelView* m_tilePanelView = nullptr;
    FacilityStatusUI* m_focusFacilityInfoPanel = nullptr;
    ItemStatusUI* m_existGroundInfoPanel = nullptr;
    FacilityStatusUI* m_destFacilityInfoPanel = nullptr;
    ItemStatusUI* m_destGroundInfoPanel = nullptr;
    SubscriptionBag m_disposables;
    const Settings::FacilityLevelData* m_srcFacilityLevelData = nullptr;
};

} // namespace Torv::App::InGame::View
