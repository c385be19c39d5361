/*
 * Lets the player pick a board tile for a chosen facility, and shows what stands on a tile while
 * it has the focus. SetupTask comes first: it lights the upgrade sparkles, fills the card of the
 * chosen facility and shows the overlay, which SelectTileAsync does not do itself. SelectTileAsync
 * then waits for a placeable tile or the cancel button, while each focus on a placeable tile
 * starts OnFocusTask to refresh the cards, cursor and range. Close undoes the display when the
 * wait ends.
 */
#include "ingame/board/tiles/TileSelectView.h"

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/tiles/BoardNeighbours.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App::InGame::View {
namespace {

using Settings::FacilityLevelSetting;
using Settings::FacilitySetting;
using Settings::GroundSetting;

// Gives null when the slot was never built or holds no such card; the panels found this way are
// checked before each use.
template <class T>
T* CardIn(const TilePicking::CardSlot& slot) {
    return slot.node ? slot.node->GetInChildren<T>() : nullptr;
}

} // namespace

void TileSelectView::Awake() {
    auto& root = SceneManager::Instance().Root();
    _tileViewManager = root.GetInChildren<TileViewManager>();
    _tilePanelView = root.GetInChildren<TileInfoPanelView>();
    _focusFacilityInfoPanel = CardIn<FacilityStatusUI>(m_parts.focusFacility);
    _existGroundInfoPanel = CardIn<ItemStatusUI>(m_parts.existGround);
    _placedFacilityInfoPanel = CardIn<FacilityStatusUI>(m_parts.placedFacility);
}

// Keeps the placeable tiles where the same facility already stands. If (0, 0) is bare and (1, 0)
// holds a facility with the choice's ID, only (1, 0) is returned. Tiles without an entry in the
// tile list are skipped before At is called.
std::vector<Vec2Int> TileSelectView::UpgradeTiles(const UpgradeFacilityArgs& args,
                                                  const ChoiceFacilityData& choice) const {
    std::vector<Vec2Int> tiles;
    for (const Vec2Int tile : choice.PlaceableTileIndex) {
        if (!args.CurrentTileDataList.Contains(tile))
            continue;
        const auto& facility = args.CurrentTileDataList.At(tile).Facility;
        if (facility && facility->ID == choice.ID)
            tiles.push_back(tile);
    }
    return tiles;
}

Task<> TileSelectView::SetupTask(UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choiceFacility) {
    const auto* row = FacilitySetting::Instance()->FindFacilityData(choiceFacility->ID);
    if (_tilePanelView)
        _tilePanelView->CloseEnhanceCheckBox();
    for (const Vec2Int position : UpgradeTiles(args, *choiceFacility))
        if (TileView* tile = _tileViewManager->GetTile(position))
            tile->SetUpgradeParticle(true);
    // The card is filled before it slides in, so the player does not see it with old content.
    if (_placedFacilityInfoPanel && row)
        co_await _placedFacilityInfoPanel->Setup(row, std::nullopt, false, true);
    if (m_parts.placedFacility.mover) {
        m_parts.placedFacility.mover->MoveUI();
        m_parts.placedFacility.node->SetActive(true);
    }
    m_parts.overlay.root->SetActive(true);
    co_return;
}

Task<Vec2Int> TileSelectView::SelectTileAsync(UpgradeFacilityArgs args,
                                              std::shared_ptr<ChoiceFacilityData> choiceFacility) {
    _tileViewManager->EnableDoubleClick();
    // Worked out again from the arguments, so Close switches off the sparkles that SetupTask lit
    // only if both calls get the same tile data and choice.
    const auto upgradeTiles = UpgradeTiles(args, *choiceFacility);
    // However the choice ends, even when its owner drops it, the overlay, the sparkles and the confirmation go.
    const ScopeGuard closing([view = Handle<TileSelectView>(this), upgradeTiles] {
        // This needs no view, so it runs even if the view is already gone; the handle guards only
        // the part that touches it.
        DoubleClickChecker::DisableDoubleClick();
        if (view)
            view->Close(upgradeTiles);
    });
    const auto placeable = choiceFacility->PlaceableTileIndex;
    // One filter serves focus and selection: a tile outside the list neither refreshes the cards
    // nor ends the wait.
    const auto isPlaceable = [placeable](Vec2Int tile) { return TilePicking::Contains(placeable, tile); };

    SubscriptionBag pick;
    pick.Add(_tileViewManager->OnFocusAnyTileAsObservable()
                 .Where(isPlaceable)
                 .Subscribe([this, args, choiceFacility](Vec2Int tile) {
                     Life().Spawn(OnFocusTask(tile, args, choiceFacility));
                 }));
    std::vector<std::pair<Stream<>, Vec2Int>> buttons;
    // Without a cancel button the list stays empty, and only a placeable tile can end the wait.
    if (m_parts.cancelButton)
        buttons.emplace_back(m_parts.cancelButton->OnClick(), TilePicking::k_cancelIndex);
    // The filter covers the tile stream alone, so the cancel button's (-1, -1) gets through
    // although it is no placeable tile.
    const Vec2Int result = co_await TilePicking::FirstPickTask(
        _tileViewManager->OnSelectAnyTileAsObservable().Where(isPlaceable), std::move(buttons));
    // From here on, no further focus starts OnFocusTask.
    pick.Clear();
    if (result == TilePicking::k_cancelIndex)
        if (auto* audio = AudioManager::TryInstance())
            audio->PlaySE(SEKey::BackButton);
    co_return result;
}

void TileSelectView::Close(const std::vector<Vec2Int>& upgradeTiles) {
    _tileViewManager->ClearTileCursor(0);
    // Slots that were not built have no mover and are skipped.
    for (const auto* slot : {&m_parts.focusFacility, &m_parts.existGround, &m_parts.placedFacility})
        if (slot->mover)
            slot->Hide();
    m_parts.overlay.root->SetActive(false);
    for (const Vec2Int position : upgradeTiles)
        if (TileView* tile = _tileViewManager->GetTile(position))
            tile->SetUpgradeParticle(false);
}

Task<> TileSelectView::OnFocusTask(Vec2Int tile, UpgradeFacilityArgs args,
                                   std::shared_ptr<ChoiceFacilityData> choiceFacility) {
    _tileViewManager->UpdateTileCursor(tile, 0);
    const auto& placeable = choiceFacility->PlaceableTileIndex;
    // The statuses run parallel to the placeable tiles: entry i belongs to tile i, and the list
    // may be shorter. With two statuses, the tile at index 1 uses its own status and level, while
    // the one at index 3 has none and counts as level 1.
    const auto index = std::ranges::find(placeable, tile) - placeable.begin();
    const auto& statuses = choiceFacility->PlacedFacilityStatus;
    const std::optional<Data::FacilityStatus> status =
        index < std::ssize(statuses) ? std::optional(statuses[index]) : std::nullopt;
    const int level = status ? status->Level : 1;
    const auto* row = FacilitySetting::Instance()->FindFacilityData(choiceFacility->ID);
    if (_placedFacilityInfoPanel && row)
        co_await _placedFacilityInfoPanel->Setup(row, status, false, false);
    // The range is looked up with the chosen facility's ID, not that of a facility already on the
    // tile.
    _tileViewManager->ShowAbilityRengeArea(
        FacilityLevelSetting::Instance()->FindFacilityLevelData(choiceFacility->ID, level), tile);

    // A tile without an entry gets a default TileData, so At is not called for a missing tile.
    const Data::TileData tileData =
        args.CurrentTileDataList.Contains(tile) ? args.CurrentTileDataList.At(tile) : Data::TileData{};
    // A card left from the previous focus has to go when this tile has nothing for it, hence the
    // hiding branch here and for the ground below.
    if (tileData.Facility && m_parts.focusFacility.mover) {
        const auto facility = *tileData.Facility;
        co_await m_parts.focusFacility.ShowTask([this, facility]() -> Task<> {
            if (const auto* existing = FacilitySetting::Instance()->FindFacilityData(facility.ID);
                existing && _focusFacilityInfoPanel)
                return _focusFacilityInfoPanel->Setup(existing, facility.Status, true, true);
            return {};
        });
    } else if (m_parts.focusFacility.mover) {
        m_parts.focusFacility.Hide();
    }
    // Comes after the facility card's await, so the ground card starts to fill only once the
    // facility card is on its way in.
    if (!tileData.GroundID.empty() && m_parts.existGround.mover) {
        const std::string groundID = tileData.GroundID;
        co_await m_parts.existGround.ShowTask([this, groundID]() -> Task<> {
            if (_existGroundInfoPanel)
                return _existGroundInfoPanel->Setup(GroundSetting::Instance()->FindGroundData(groundID));
            return {};
        });
    } else if (m_parts.existGround.mover) {
        m_parts.existGround.Hide();
    }
    // Reached only after both cards are dealt with, so the haptic tick follows their filling
    // rather than the focus itself.
    Engine::Instance().GetDevice().PlayHaptic(HapticPreset::Selection);
}

} // namespace Torv::App::InGame::View
