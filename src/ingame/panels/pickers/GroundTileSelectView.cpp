/*
 * Shows the card of a bought ground and waits for a tap on a tile that can take it. Meanwhile,
 * focusing such a tile moves the cursor there and shows the facility and ground it already has.
 * Awake must have found the tile manager before a choice starts, and Close clears the cursor,
 * cards and overlay when it ends.
 */
#include "ingame/panels/pickers/GroundTileSelectView.h"

#include "engine/scene/SceneManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/pickers/TileCards.h"

namespace Torv::App::InGame::View {

using Settings::GroundSetting;

void GroundTileSelectView::Awake() {
    auto& root = SceneManager::Instance().Root();
    m_tileViewManager = root.GetInChildren<TileViewManager>();
    m_tilePanelView = root.GetInChildren<TileInfoPanelView>();
    m_existFacilityInfoPanel = m_parts.existFacility.node->GetInChildren<FacilityStatusUI>();
    m_existGroundInfoPanel = m_parts.existGround.node->GetInChildren<ItemStatusUI>();
    m_placedGroundInfoPanel = m_parts.placedGround.node->GetInChildren<ItemStatusUI>();
}

Task<Vec2Int> GroundTileSelectView::SelectTileAsync(Data::BuyGroundArgs args) {
    if (args.PlaceableTileIndex.empty()) {
        Log::Warning("{} を置けるマスがありません", args.ID);
        co_return k_noTile;
    }
    if (m_tilePanelView)
        m_tilePanelView->CloseEnhanceCheckBox();
    // However the choice ends, even when its owner drops it, the overlay and the cards go.
    const ScopeGuard closing([view = Handle<GroundTileSelectView>(this)] {
        if (view)
            view->Close();
    });
    // Declared after the guard and so destroyed before it: the focus subscription is gone by the
    // time Close clears the cursor and hides the cards.
    SubscriptionBag choice;
    const auto* ground = GroundSetting::Instance()->FindGroundData(args.ID);
    ItemStatusUI* placed = m_placedGroundInfoPanel;
    co_await m_parts.placedGround.ShowTask(
        [placed, ground]() -> Task<> { return placed ? placed->Setup(ground) : Task<>(); });

    const auto placeable = args.PlaceableTileIndex;
    // Holds its own copy of the list, because the focus and tap filters both keep this predicate.
    const auto isPlaceable = [placeable](Vec2Int tile) { return TilePicking::Contains(placeable, tile); };
    const Data::Grid<Data::TileData> grid = args.CurrentTileDataList;
    choice.Add(m_tileViewManager->OnFocusAnyTileAsObservable().Where(isPlaceable).Subscribe([this, grid](Vec2Int tile) {
        Life().Spawn(OnFocusTask(tile, grid));
    }));
    m_parts.overlay.root->SetActive(true);
    // Taps on other tiles are filtered out and the wait goes on, so the result is one of the
    // placeable tiles.
    const Vec2Int result =
        co_await TilePicking::FirstPickTask(m_tileViewManager->OnSelectAnyTileAsObservable().Where(isPlaceable), {});
    co_return result;
}

void GroundTileSelectView::Close() {
    m_tileViewManager->ClearTileCursor(0);
    m_parts.existFacility.Hide();
    m_parts.placedGround.Hide();
    m_parts.existGround.Hide();
    m_parts.overlay.root->SetActive(false);
}

Task<> GroundTileSelectView::OnFocusTask(Vec2Int tileIndex, Data::Grid<Data::TileData> currentTileData) {
    const Data::TileData data = TilePicking::EntryOf(currentTileData, tileIndex);
    // The cursor moves before the cards are awaited, so it follows the focus at once. Close clears
    // the same cursor number, 0.
    m_tileViewManager->UpdateTileCursor(tileIndex, 0);
    co_await TilePicking::ShowFacilityCardTask(m_parts.existFacility, m_existFacilityInfoPanel, data, true);
    co_await TilePicking::ShowGroundCardTask(m_parts.existGround, m_existGroundInfoPanel, data);
}

} // namespace Torv::App::InGame::View
