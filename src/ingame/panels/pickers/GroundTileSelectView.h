#pragma once

#include "ingame/board/tiles/TilePicking.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "model/events/ShopEvents.h"

namespace Torv::App::InGame::View {

class TileViewManager;
class TileInfoPanelView;

/// Lets the player pick the tile that receives a bought ground. It has no cancel: the ground is paid for.
class GroundTileSelectView : public Component {
public:
    /// The answer when no tile can take the ground.
    static constexpr Vec2Int k_noTile{-1, -1};

    struct Parts {
        TilePicking::PickerOverlay overlay;
        TilePicking::CardSlot existFacility;
        TilePicking::CardSlot existGround;
        TilePicking::CardSlot placedGround;
    };

    explicit GroundTileSelectView(Parts parts) : m_parts(std::move(parts)) {}

    /// One of `args.PlaceableTileIndex`, tapped by the player. With none there is nothing to choose: it logs a
    /// warning and gives k_noTile at once, so the caller is never stuck.
    Task<Vec2Int> SelectTileAsync(Data::BuyGroundArgs args);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

private:
    void Close();
    Task<> OnFocusTask(Vec2Int tileIndex, Data::Grid<Data::TileData> currentTileData);

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    TileInfoPanelView* m_tilePanelView = nullptr;
    FacilityStatusUI* m_existFacilityInfoPanel = nullptr;
    ItemStatusUI* m_existGroundInfoPanel = nullptr;
    ItemStatusUI* m_placedGroundInfoPanel = nullptr;
    SubscriptionBag m_disposables;
};

} // namespace Torv::App::InGame::View
