#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "ingame/panels/cards/FacilityStatusUI.h"
#include "ingame/panels/cards/ItemStatusUI.h"
#include "model/events/DrawEvents.h"
#include "ui/widgets/TorvButton.h"
#include "ui/widgets/UIMoveController.h"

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
        Node* rootUI = nullptr;
        TorvButton* removeFacilityButton = nullptr;
        TorvButton* removeGroundButton = nullptr;
        TorvButton* cancelButton = nullptr;
        Label* replacementLocationText = nullptr;
        FacilityStatusUI* focusFacilityInfoPanel = nullptr;
        UIMoveController* focusFacilityInfoMoveController = nullptr;
        ItemStatusUI* existGroundInfoPanel = nullptr;
        UIMoveController* existGroundMoveController = nullptr;
        FacilityStatusUI* destFacilityInfoPanel = nullptr;
        UIMoveController* destFacilityInfoPanelMoveController = nullptr;
        ItemStatusUI* destGroundInfoPanel = nullptr;
        UIMoveController* destGroundInfoPanelMoveController = nullptr;
    };

    explicit ReplaceTileSelectView(Parts parts) : m_parts(parts) {}

    /// Source and destination, or a remove code as the destination; empty when cancelled.
    Task<std::optional<Data::ReplaceFacilityArgs>> ReplaceSelectTileAsync(Data::UpgradeFacilityArgs args);
    /// Ends the overlay; every way out of a choice passes here.
    void Close();

    Task<> OnSrcFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid);
    Task<> OnDestFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

protected:
    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    TileInfoPanelView* m_tilePanelView = nullptr;
    SubscriptionBag m_disposables;
    const Settings::FacilityLevelData* m_srcFacilityLevelData = nullptr;
};

} // namespace Torv::App::InGame::View
