/*
 * Runs a two-step choice on the board as one coroutine: it awaits a source tile, then a
 * destination tile or a button, and returns both in one answer. Meanwhile focus events spawn tasks
 * that move the cursor and fill the cards, on the left for source candidates and on the right for
 * destinations. m_disposables holds the focus subscription of the current step, and
 * m_srcFacilityLevelData carries the source's range data into the second step. Scope guards undo
 * the particles, cursors, cards and board input when the coroutine ends.
 */
#include "ingame/panels/pickers/ReplaceTileSelectView.h"

#include "core/text/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/pickers/TileCards.h"

namespace Torv::App::InGame::View {
using Settings::FacilityLevelSetting;

void ReplaceTileSelectView::Awake() {
    auto& root = SceneManager::Instance().Root();
    m_tileViewManager = root.GetInChildren<TileViewManager>();
    m_tilePanelView = root.GetInChildren<TileInfoPanelView>();
    m_focusFacilityInfoPanel = m_parts.focusFacility.node->GetInChildren<FacilityStatusUI>();
    m_existGroundInfoPanel = m_parts.existGround.node->GetInChildren<ItemStatusUI>();
    m_destFacilityInfoPanel = m_parts.destFacility.node->GetInChildren<FacilityStatusUI>();
    m_destGroundInfoPanel = m_parts.destGround.node->GetInChildren<ItemStatusUI>();
}

// A tile for which the manager has no view counts as empty, here and in HoldsSomething.
bool ReplaceTileSelectView::HoldsFacility(Vec2Int tile) const {
    const TileView* cell = m_tileViewManager->GetTile(tile);
    return cell && cell->HasFacility();
}

bool ReplaceTileSelectView::HoldsSomething(Vec2Int tile) const {
    const TileView* cell = m_tileViewManager->GetTile(tile);
    return cell && (cell->HasFacility() || cell->HasGround());
}

Task<std::optional<Data::ReplaceFacilityArgs>>
ReplaceTileSelectView::ReplaceSelectTileAsync(Data::UpgradeFacilityArgs args) {
    Data::ReplaceFacilityArgs answer;
    if (m_tilePanelView)
        m_tilePanelView->CloseEnhanceCheckBox();
    m_parts.overlay.prompt->SetText(LiveText::Entry("UIText", "ReplacementLocationText1"));
    m_parts.overlay.root->SetActive(true);
    m_tileViewManager->DontSelectTileMainController = true;
    m_tileViewManager->SetCollider(true);
    // However the choice ends, even when its owner does, the board is given back.
    const ScopeGuard closing([view = Handle<ReplaceTileSelectView>(this)] {
        if (view)
            view->Close();
    });
    // The focus handlers and the tasks they spawn each get their own Grid object by value, because
    // a spawned task can still be running after its subscription is gone.
    const Data::Grid<Data::TileData> grid = args.CurrentTileDataList;

    // One test filters both focus and selection, so a tile that shows no source card cannot be
    // picked as the source either.
    const auto holdsSomething = [this](Vec2Int tile) { return HoldsSomething(tile); };
    m_tileViewManager->OnFocusAnyTileAsObservable()
        .Where(holdsSomething)
        .Subscribe([this, grid](Vec2Int tile) { Life().Spawn(OnSrcFocusTask(tile, grid)); })
        .AddTo(m_disposables);
    // Cancel comes through the same await as a tile, as the index {-3, -3}, so it must be tested
    // before SrcIndex is used to look up a tile.
    answer.SrcIndex =
        co_await TilePicking::FirstPickTask(m_tileViewManager->OnSelectAnyTileAsObservable().Where(holdsSomething),
                                            {{m_parts.cancelButton->OnClick(), k_cancelIndex}});
    if (answer.SrcIndex == k_cancelIndex)
        co_return std::nullopt;
    // Ends the source step's focus handler. If it stayed, moving over destinations would also
    // refill the source cards and overwrite m_srcFacilityLevelData.
    m_disposables.Clear();

    const Vec2Int source = answer.SrcIndex;
    // No matching tiles gives an empty list and the loops do nothing. The views are kept as
    // handles because they are used again after the next await, when some may have been destroyed.
    const auto mergeTiles = m_tileViewManager->GetSameFacilityTiles(source).value_or(std::vector<TileView*>{});
    std::vector<Handle<TileView>> merges(mergeTiles.begin(), mergeTiles.end());
    for (const auto& tile : merges)
        tile->SetUpgradeParticle(true);
    // Declared after `closing`, so it is destroyed first: the particles and the source cursor go
    // before Close runs. It covers cancel as well as a finished answer.
    const ScopeGuard sourcePicked([view = Handle<ReplaceTileSelectView>(this), merges] {
        for (const auto& tile : merges)
            if (tile)
                tile->SetUpgradeParticle(false);
        if (view)
            view->m_tileViewManager->ClearTileCursor(1);
    });
    TileView* sourceCell = m_tileViewManager->GetTile(source);
    // A source with only a ground gets no destination step: the prompt stays, no destination cards
    // appear, and the pick filter below turns down every tile. That leaves the remove-ground
    // button and cancel.
    if (sourceCell && sourceCell->HasFacility()) {
        m_parts.overlay.prompt->SetText(LiveText::Entry("UIText", "ReplacementLocationText2"));
        m_tileViewManager->OnFocusAnyTileAsObservable()
            .Where([source](Vec2Int tile) { return tile != source; })
            .Subscribe([this, grid](Vec2Int tile) { Life().Spawn(OnDestFocusTask(tile, grid)); })
            .AddTo(m_disposables);
        // Cursor 1 stays on the picked source while cursor 0 goes on following the focused tile.
        m_tileViewManager->UpdateTileCursor(source, 1);
        const FacilityView* facility = sourceCell->Facility();
        // A facility marked IsStable gets no remove button, yet it can still be given a
        // destination.
        if (facility && facility->FacilityData && !facility->FacilityData->IsStable)
            m_parts.removeFacilityButton->GetNode().SetActive(true);
    }
    if (sourceCell && sourceCell->HasGround())
        m_parts.removeGroundButton->GetNode().SetActive(true);

    // The source itself is no valid destination. HoldsFacility asks the board again at each pick
    // instead of relying on the check above. A remove button ends the wait too, with its code in
    // DestIndex, so only cancel needs sorting out afterwards.
    answer.DestIndex = co_await TilePicking::FirstPickTask(
        m_tileViewManager->OnSelectAnyTileAsObservable().Where(
            [this, source](Vec2Int tile) { return tile != source && HoldsFacility(source); }),
        {{m_parts.removeFacilityButton->OnClick(), k_removeFacilityIndex},
         {m_parts.removeGroundButton->OnClick(), k_removeGroundIndex},
         {m_parts.cancelButton->OnClick(), k_cancelIndex}});
    if (answer.DestIndex == k_cancelIndex)
        co_return std::nullopt;
    co_return answer;
}

void ReplaceTileSelectView::Close() {
    // The overlay's active state serves as the open flag. A call while nothing is open returns
    // here and leaves the board's input settings alone.
    if (!m_parts.overlay.root->IsActive())
        return;
    m_tileViewManager->ClearTileCursor(0);
    for (const auto* slot : {&m_parts.focusFacility, &m_parts.existGround, &m_parts.destFacility, &m_parts.destGround})
        slot->Hide();
    m_parts.removeFacilityButton->GetNode().SetActive(false);
    m_parts.removeGroundButton->GetNode().SetActive(false);
    m_parts.overlay.root->SetActive(false);
    m_disposables.Clear();
    m_tileViewManager->SetCollider(false);
    m_tileViewManager->DontSelectTileMainController = false;
}

Task<> ReplaceTileSelectView::OnSrcFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid) {
    m_tileViewManager->UpdateTileCursor(tile, 0);
    const Data::TileData data = TilePicking::EntryOf(grid, tile);
    co_await TilePicking::ShowFacilityCardTask(m_parts.focusFacility, m_focusFacilityInfoPanel, data, true);
    if (data.Facility) {
        // Kept in a member because OnDestFocusTask draws this same range around each focused
        // destination, as if the facility already stood there.
        m_srcFacilityLevelData =
            FacilityLevelSetting::Instance()->FindFacilityLevelData(data.Facility->ID, data.Facility->Status.Level);
        m_tileViewManager->ShowAbilityRengeArea(m_srcFacilityLevelData, tile);
    }
    // The ground card starts once the facility card's task is done, and runs as a task of its own
    // that this one does not wait for.
    Life().Spawn(TilePicking::ShowGroundCardTask(m_parts.existGround, m_existGroundInfoPanel, data));
}

Task<> ReplaceTileSelectView::OnDestFocusTask(Vec2Int tile, Data::Grid<Data::TileData> grid) {
    m_tileViewManager->UpdateTileCursor(tile, 0);
    m_tileViewManager->ShowAbilityRengeArea(m_srcFacilityLevelData, tile);
    const Data::TileData data = TilePicking::EntryOf(grid, tile);
    co_await TilePicking::ShowFacilityCardTask(m_parts.destFacility, m_destFacilityInfoPanel, data, false);
    Life().Spawn(TilePicking::ShowGroundCardTask(m_parts.destGround, m_destGroundInfoPanel, data));
}

} // namespace Torv::App::InGame::View
