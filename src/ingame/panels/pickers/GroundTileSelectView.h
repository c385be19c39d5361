#pragma once

#include "ingame/panels/cards/FacilityStatusUI.h"
#include "ingame/panels/cards/ItemStatusUI.h"
#include "model/events/ShopEvents.h"
#include "ui/widgets/UIMoveController.h"

namespace Torv::App::InGame::View {

class TileViewManager;
class TileInfoPanelView;

/// Lets the player pick the tile that receives a bought ground. It has no cancel: the ground is paid for.
class GroundTileSelectView : public Component {
public:
    struct Parts {
        Node* rootUI = nullptr;
        Label* promptText = nullptr;
        FacilityStatusUI* existFacilityInfoPanel = nullptr;
        UIMoveController* existFacilityMoveController = nullptr;
        ItemStatusUI* existGroundInfoPanel = nullptr;
        UIMoveController* existGroundMoveController = nullptr;
        ItemStatusUI* placedGroundInfoPanel = nullptr;
        UIMoveController* placedGroundMoveController = nullptr;
    };

    explicit GroundTileSelectView(Parts parts) : m_parts(parts) {}

    /// One of `args.PlaceableTileIndex`. With none, there is nothing to choose: it logs and gives (-1, -1) at once.
    Task<Vec2Int> SelectTileAsync(Data::BuyGroundArgs args);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

protected:
    Task<> OnFocusTask(Vec2Int tileIndex, Data::Grid<Data::TileData> currentTileData);

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    TileInfoPanelView* m_tilePanelView = nullptr;
    SubscriptionBag m_disposables;
};

} // namespace Torv::App::InGame::View
