/*
 * Fills and slides the facility and ground cards for a selected tile, and keeps the board's cursor
 * and range markers in step with them. A selection either closes the panel or fills the facility
 * card first and the ground card after it. The facility data and status stored on the way let the
 * check mark's pointer handlers swap the card to the preview and back. m_isShow and m_isEnhance
 * are shared by these paths and decide which of them may act.
 */
#include "ingame/board/tiles/TileInfoPanelView.h"

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/tiles/BoardNeighbours.h"
#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {
namespace {

using Settings::FacilityLevelSetting;
using Settings::FacilitySetting;
using Settings::GroundSetting;

// Does nothing when the player is missing or lacks that state, so callers need not check either.
void PlayCheck(ClipPlayer* animation, std::string_view state) {
    if (animation && animation->GetState(state))
        animation->Play(state);
}

/// The preview shows level 2 of the facility: the first level-up that a draw would give.
constexpr int k_previewLevel = 2;

} // namespace

void TileInfoPanelView::Awake() {
    m_tileViewManager = SceneManager::Instance().Root().GetInChildren<TileViewManager>();
    m_facilityStatusUI = m_parts.facility.node->GetInChildren<FacilityStatusUI>();
    m_groundInfoPanel = m_parts.ground.node->GetInChildren<ItemStatusUI>();
}

void TileInfoPanelView::Start() {
    if (m_tileViewManager)
        Life().Add(m_tileViewManager->OnClickEmptyAreaAsObservable().Subscribe([this] {
            if (m_isShow)
                ClosePanel();
        }));
    if (!m_parts.enhanceCheck)
        return;
    Node& check = m_parts.enhanceCheck->SetHitArea(true);
    // The preview needs a facility on show; without one there is nothing to preview.
    Life().Add(check.OnPointer(PointerEventType::Enter).Subscribe([this] {
        if (!m_isShow || !m_facilityData)
            return;
        PlayCheck(m_parts.enhanceCheckAnimation, "play");
        m_isEnhance = true;
        Life().Spawn(SetupDescriptionTask(k_previewLevel, std::nullopt));
    }));
    // Leaving the mark matters only while a preview runs. Selecting a tile resets m_isEnhance, so
    // an exit that follows it does not refill the card.
    Life().Add(check.OnPointer(PointerEventType::Exit).Subscribe([this] {
        if (!m_isShow || !m_isEnhance)
            return;
        PlayCheck(m_parts.enhanceCheckAnimation, "stop");
        m_isEnhance = false;
        if (m_facilityStatus)
            Life().Spawn(SetupDescriptionTask(m_facilityStatus->Level, m_facilityStatus));
    }));
}

Task<> TileInfoPanelView::SetupDescriptionTask(int level, std::optional<Data::FacilityStatus> status) {
    // Set before the await, so ShownLevel() gives the new level while the card is still being
    // filled.
    m_shownLevel = level;
    if (m_facilityStatusUI && m_facilityData)
        co_await m_facilityStatusUI->SetupDescription(m_facilityData, level, std::move(status), true, true);
    co_return;
}

Task<> TileInfoPanelView::ShowTileInfoPanelTask(ShowTileInfoPanelArgs args) {
    _disposables.Clear();
    const auto& tile = args.SelectTile;
    // m_lastTileIndex survives a close, so the index alone cannot decide. Three clicks on tile (2,
    // 3) open, close and open the panel again, because m_isShow is false at the third. A tile with
    // neither facility nor ground closes it too.
    const bool isClose = (args.TileIndex == m_lastTileIndex && m_isShow) || (!tile.Facility && tile.GroundID.empty());
    // Must come before the facility card is filled: _SetupFacilityStatus returns early while a
    // preview is on, and the card would keep the previous tile's facility.
    m_isEnhance = false;
    PlayCheck(m_parts.enhanceCheckAnimation, "stop");
    if (isClose) {
        ClosePanel();
        co_return;
    }
    m_isShow = true;
    m_lastTileIndex = args.TileIndex;
    if (m_tileViewManager)
        m_tileViewManager->UpdateTileCursor(args.TileIndex, 0);

    if (tile.Facility) {
        m_selectTile = tile;
        const Data::TileData selected = tile;
        co_await m_parts.facility.ShowTask([this, selected] { return _SetupFacilityStatus(selected); });
        // The panel may have been closed while the card was being filled; the range must not light
        // up after that.
        if (m_tileViewManager && m_isShow)
            m_tileViewManager->ShowAbilityRengeArea(
                FacilityLevelSetting::Instance()->FindFacilityLevelData(tile.Facility->ID, tile.Facility->Status.Level),
                args.TileIndex);
    } else {
        // With no facility data the check mark's enter handler does nothing, so a tile with only
        // ground cannot start a preview.
        m_facilityData = nullptr;
        m_facilityStatus.reset();
        m_shownLevel = 0;
        m_parts.facility.Hide();
    }

    if (!tile.GroundID.empty()) {
        const std::string groundID = tile.GroundID;
        co_await m_parts.ground.ShowTask([this, groundID]() -> Task<> {
            if (m_groundInfoPanel)
                return m_groundInfoPanel->Setup(GroundSetting::Instance()->FindGroundData(groundID));
            return {};
        });
    } else {
        m_parts.ground.Hide();
    }
}

Task<> TileInfoPanelView::UpdateTileInfoPanelTask(UpdateTileInfoPanelArgs args) {
    co_await _SetupFacilityStatus(std::move(args.UpdateTileData));
}

Task<> TileInfoPanelView::_SetupFacilityStatus(TileData tileData) {
    // An update for a tile without a facility closes the whole panel, the ground card included.
    if (!tileData.Facility) {
        ClosePanel();
        co_return;
    }
    // An update that arrives during a preview leaves the card at the previewed level.
    if (m_isEnhance)
        co_return;
    m_facilityData = FacilitySetting::Instance()->FindFacilityData(tileData.Facility->ID);
    m_facilityStatus = tileData.Facility->Status;
    // With a MaxLevel of 3, the mark shows at levels 1 and 2 and is hidden at 3.
    if (m_parts.enhanceCheck)
        m_parts.enhanceCheck->SetActive(m_facilityData && m_facilityStatus->Level < m_facilityData->MaxLevel);
    m_shownLevel = m_facilityStatus->Level;
    if (m_facilityStatusUI && m_facilityData)
        co_await m_facilityStatusUI->Setup(m_facilityData, m_facilityStatus, true, true);
}

// The stored tile and facility stay as they are; m_isShow being false is what makes the pointer
// handlers ignore them.
void TileInfoPanelView::ClosePanel() {
    m_isShow = false;
    m_parts.facility.Hide();
    m_parts.ground.Hide();
    if (m_tileViewManager)
        m_tileViewManager->ClearTileCursor(0);
}

void TileInfoPanelView::CloseEnhanceCheckBox() {
    if (m_parts.enhanceCheck)
        m_parts.enhanceCheck->SetActive(false);
}

} // namespace Torv::App::InGame::View
