/*
 * Builds the grid of cells, merges their taps into board-wide streams of positions, and plays
 * queued tile changes one after another. SetupTask must finish before the merged streams are asked
 * for, because they are put together from the per-cell streams it collects. A loop started in
 * Awake takes changes from the front of m_updateTileList, and the stage end waits for that list to
 * run empty. Cursor and range marker calls go straight to the cells and do not pass through the
 * queue.
 */
#include "ingame/board/tiles/TileViewManager.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/TestSetting.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/tiles/BoardNeighbours.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App::InGame::View {
namespace {

using Settings::TestSetting;
using Settings::TileSetting;

const TileSetting& Geometry() {
    return *TileSetting::Instance();
}

template <class T>
T* FindInScene() {
    return SceneManager::Instance().Root().GetInChildren<T>();
}

Stream<Vec2Int> Merged(const std::vector<Stream<TileView*>>& streams) {
    // The default stream serves as the empty start, so an empty list gives a stream without taps.
    // Later changes to the list do not reach a stream already merged.
    Stream<Vec2Int> merged;
    for (const auto& stream : streams)
        merged = merged.Merge(stream.Select([](TileView* tile) { return tile->Position; }));
    return merged;
}

} // namespace

void TileViewManager::Awake() {
    m_roundMoneyView = FindInScene<RoundMoneyView>();
    m_moneyView = FindInScene<MoneyView>();
    m_resourceView = FindInScene<ResourceView>();
    m_rewordEffectManager = FindInScene<RewordEffectManager>();
    m_itemViewManager = FindInScene<ItemViewManager>();
    m_tokenView = FindInScene<TokenView>();
    // Brings the node in line with the field's initial value, which has had no effect on it so
    // far.
    SetCollider(m_cameraCollider);
    Life().Spawn(UpdateTileObserverTask());
}

Stream<Vec2Int> TileViewManager::OnFocusAnyTileAsObservable() const {
    return Merged(m_tileFocusObservableList);
}

Stream<Vec2Int> TileViewManager::OnSelectAnyTileAsObservable() const {
    return Merged(m_tileSelectObservableList);
}

Stream<Vec2Int> TileViewManager::OnMainControllerSelectAnyTileAsObservable() const {
    // The flag is read at each tap, so switching it takes effect on existing subscriptions too.
    return OnSelectAnyTileAsObservable().Where([this] { return !DontSelectTileMainController; });
}

Stream<> TileViewManager::OnClickEmptyAreaAsObservable() const {
    if (!m_parts.clickableArea)
        return {};
    return m_parts.clickableArea->SetHitArea(true).OnPointer(PointerEventType::Click).AsUnit();
}

void TileViewManager::EnableDoubleClick() {
    DoubleClickChecker::EnableDoubleClick();
}

void TileViewManager::DisableDoubleClick() {
    DoubleClickChecker::DisableDoubleClick();
}

Task<> TileViewManager::SetupTask() {
    const int width = Geometry().TileWidth;
    const int height = Geometry().TileHeight;
    // Columns come first: m_tiles[x][y]. The grid needs its full size before the creations start,
    // since each one writes straight to its own place, in whatever order they finish.
    m_tiles.assign(width, std::vector<TileView*>(height, nullptr));
    std::vector<Task<>> creations;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            creations.push_back(CreateTileTask(x, y));
    co_await WhenAll(std::move(creations));

    // Emptied first so that a second setup does not keep the streams of the earlier cells.
    m_tileFocusObservableList.clear();
    m_tileSelectObservableList.clear();
    for (const auto& column : m_tiles)
        for (TileView* tile : column)
            if (tile) {
                // Each call builds a new stream, and the focus stream settles on taps or hovers
                // when it is built. Changing that option later does not affect the streams kept
                // here.
                m_tileFocusObservableList.push_back(tile->OnFocusButton());
                m_tileSelectObservableList.push_back(tile->OnSelectButton());
            }

    const auto* playData = Data::PlayData::TryInstance();
    const auto* userData = UserData::TryInstance();
    // Saved contents return only when a run is being continued. Entries whose position has no cell
    // are skipped.
    if (playData && playData->IsContinue && userData && userData->InterruptionData) {
        std::vector<Task<>> restores;
        for (const auto& facility : userData->InterruptionData->facilityList)
            if (TileView* tile = GetTile(facility.posX, facility.posY))
                restores.push_back(tile->SetFacilityTask(facility.facilityID, facility.level, false));
        for (const auto& ground : userData->InterruptionData->groundList)
            if (TileView* tile = GetTile(ground.posX, ground.posY))
                restores.push_back(tile->SetGroundTask(ground.groundID));
        co_await WhenAll(std::move(restores));
    }

    // Runs after the restores have finished, so a preset on an occupied cell replaces the restored
    // facility. Presets start at level 1.
    if (const auto* test = TestSetting::Instance()) {
        std::vector<Task<>> presets;
        for (const auto& preset : test->DefaultFacilityList)
            if (TileView* tile = GetTile(preset.PosX, preset.PosY); tile && !preset.FacilityID.empty())
                presets.push_back(tile->SetFacilityTask(preset.FacilityID, 1, false));
        co_await WhenAll(std::move(presets));
    }
}

Task<> TileViewManager::CreateTileTask(int x, int y) {
    Node* cell = co_await Core::AssetLoadUtility::SafeInstantiateAsync(Geometry().TileAssetAddresss, &GetNode());
    TileView* tile = cell ? cell->Get<TileView>() : nullptr;
    if (!tile)
        throw std::runtime_error(fmt::format("The cell ({}, {}) could not be made", x, y));
    co_await tile->SetupTask(x, y);
    cell->SetLocalPosition(CellPosition({x, y}, Geometry()));
    // Stored last, so GetTile returns null for a cell that is still being made or whose creation
    // failed.
    m_tiles[x][y] = tile;
}

// Rows count downwards while the height grows upwards, hence the reversed subtraction for y. On a
// 5 by 5 board with size 100 and no offset, cell (0, 0) lands at (-200, 200), (2, 2) at (0, 0) and
// (4, 4) at (200, -200). The halves are whole-number divisions, so a width of 4 gives columns from
// -200 to 100, half a cell left of centre.
Vec2 TileViewManager::CellPosition(Vec2Int position, const TileSetting& setting) {
    const float size = setting.TileSize;
    return {size * static_cast<float>(position.x - setting.TileWidth / 2) + setting.TileOffset.x,
            size * static_cast<float>(setting.TileHeight / 2 - position.y) + setting.TileOffset.y};
}

TileView* TileViewManager::GetTile(int x, int y) const {
    // The size tests cover calls made before SetupTask has filled the grid. The test on x must
    // come before m_tiles[x] is read.
    if (!Geometry().IsOnBoard(x, y) || x >= std::ssize(m_tiles) || y >= std::ssize(m_tiles[x]))
        return nullptr;
    return m_tiles[x][y];
}

// No value means that the origin has no cell, no facility or no level row; an empty list means
// that no other cell matches. The origin is left out of the result, and the maximum-level test
// applies only to the other cells.
std::optional<std::vector<TileView*>> TileViewManager::GetSameFacilityTiles(Vec2Int position) const {
    const TileView* origin = GetTile(position);
    const auto* originLevel = origin ? origin->FacilityLevel() : nullptr;
    if (!originLevel)
        return std::nullopt;
    std::vector<TileView*> same;
    for (const auto& column : m_tiles)
        for (TileView* tile : column) {
            const auto* level = tile && tile != origin ? tile->FacilityLevel() : nullptr;
            if (level && level->ID == originLevel->ID && !Settings::FacilityLevelSetting::IsMaxLevelData(*level))
                same.push_back(tile);
        }
    return same;
}

Task<> TileViewManager::StageStartTask() {
    for (const auto& column : m_tiles)
        for (TileView* tile : column)
            if (tile)
                tile->StageStart();
    // The queue is not renewed here: changes received between stages have been played as they came.
    return {};
}

Task<> TileViewManager::StageEndTaks() {
    for (const auto& column : m_tiles)
        for (TileView* tile : column)
            if (tile)
                tile->StageEnd();
    // From here IsBusy is false for every cell, even while queued changes are still playing.
    m_isUpdataTileList.clear();
    // An entry leaves the list only after it has been played or has failed, so an empty list means
    // that no change is still in progress.
    co_await WaitUntil([this] { return m_updateTileList.empty(); });
}

void TileViewManager::SetCollider(bool enable) {
    // During a temporary override the value is only remembered. After SetCollider(true),
    // SetColliderTemporary(false) and SetCollider(false), ResetCollider applies the last
    // remembered value, false.
    if (!m_cameraColliderTemporary)
        GetNode().SetReceivesPointer(enable);
    m_cameraCollider = enable;
}

void TileViewManager::SetColliderTemporary(bool enable) {
    m_cameraColliderTemporary = true;
    GetNode().SetReceivesPointer(enable);
}

void TileViewManager::ResetCollider() {
    m_cameraColliderTemporary = false;
    GetNode().SetReceivesPointer(m_cameraCollider);
}

bool TileViewManager::IsColliderEnabled() const {
    return GetNode().ReceivesPointer();
}

void TileViewManager::UpdateTileCursor(Vec2Int position, int index) {
    // Cursor 0 is cleared whichever index is to be shown, so marking a cell with cursor 1 also
    // takes the focus cursor away. A position without a cell just clears.
    ClearTileCursor(0);
    if (TileView* tile = GetTile(position))
        tile->ShowSelectCursor(index);
}

void TileViewManager::ClearTileCursor(int index) {
    for (const auto& column : m_tiles)
        for (TileView* tile : column)
            if (tile)
                tile->EraseSelectCursor(index);
    // Range markers go with any cursor, so ShowAbilityRengeArea has to come after
    // UpdateTileCursor, or its markers are wiped again.
    ClearAbilityRengeArea();
}

// Lists cells relative to the centre, with y - 1 as the row above. The cases may name the centre
// or cells off the board, because the filter at the end drops them. Around at (0, 0) starts with
// four cells and keeps (0, 1) and (1, 0); UDAll at (2, 1) with height 5 keeps rows 0, 2, 3 and 4
// of column 2.
std::vector<Vec2Int> TileViewManager::RengeCells(AbilityRengeType type, Vec2Int centre, int width, int height) {
    const auto [x, y] = centre;
    std::vector<Vec2Int> cells;
    // A column keeps x and runs through the rows; a row keeps y and runs through the columns.
    const auto line = [&](bool isColumn) {
        const int length = isColumn ? height : width;
        for (int i = 0; i < length; ++i)
            cells.push_back(isColumn ? Vec2Int{x, i} : Vec2Int{i, y});
    };
    using enum AbilityRengeType;
    switch (type) {
    case None:
        break;
    case All:
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < height; ++j)
                cells.push_back({i, j});
        break;
    case Around:
        cells = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
        break;
    case Around8:
        cells = {{x, y - 1},     {x, y + 1},     {x - 1, y},     {x + 1, y},
                 {x - 1, y - 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}};
        break;
    case Edge:
        cells = {{x - 1, y - 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}};
        break;
    case UDAll:
        line(true);
        break;
    case LRAll:
        line(false);
        break;
    case UD:
        cells = {{x, y - 1}, {x, y + 1}};
        break;
    case LR:
        cells = {{x - 1, y}, {x + 1, y}};
        break;
    case Down3:
        cells = {{x, y + 1}, {x - 1, y + 1}, {x + 1, y + 1}};
        break;
    case Up:
        cells = {{x, y - 1}};
        break;
    case Down:
        cells = {{x, y + 1}};
        break;
    case Left:
        cells = {{x - 1, y}};
        break;
    case Right:
        cells = {{x + 1, y}};
        break;
    }
    std::erase_if(cells, [&](Vec2Int cell) {
        return cell == centre || cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height;
    });
    return cells;
}

// Adds to the markers already shown, so showing another range alone requires ClearAbilityRengeArea
// first. A null row changes nothing.
void TileViewManager::ShowAbilityRengeArea(const FacilityLevelData* levelData, Vec2Int position) {
    if (!levelData)
        return;
    for (const Vec2Int cell :
         RengeCells(levelData->AbilityRengeType, position, Geometry().TileWidth, Geometry().TileHeight))
        if (TileView* tile = GetTile(cell))
            tile->ShowAbilityRengeArea(true);
}

void TileViewManager::ClearAbilityRengeArea() {
    for (const auto& column : m_tiles)
        for (TileView* tile : column)
            if (tile)
                tile->ShowAbilityRengeArea(false);
}

// Started once in Awake and bound to this component's life. Playing one change at a time keeps two
// changes to the same cell in the order they were queued.
Task<> TileViewManager::UpdateTileObserverTask() {
    while (true) {
        co_await WaitUntil([this] { return !m_updateTileList.empty(); });
        try {
            // The entry stays at the front while it plays, which keeps StageEndTaks waiting. The
            // task receives its own copy, so it does not depend on the list during its waits.
            co_await UpdateTileTask_Impl(m_updateTileList.front());
        } catch (const std::exception& error) {
            Log::Warning("タイルの更新を表示できませんでした: {}", error.what());
        } catch (...) {
            Log::Warning("タイルの更新を表示できませんでした");
        }
        // Whatever happened, the entry goes: one bad change must not hold up the board and the stage end.
        if (!m_updateTileList.empty())
            m_updateTileList.pop_front();
    }
}

Task<> TileViewManager::UpdateTileTask_Impl(UpdateTileArgs args) {
    TileView* tile = GetTile(args.TileIndex);
    if (!tile)
        co_return;
    // A removal finishes here while the old view may still be animating, so the next queued change
    // can overlap with it.
    if (args.UpdateType == Data::TileUpdateType::Remove)
        co_await tile->RemoveFacilityTask();
    else if (args.UpdateType == Data::TileUpdateType::Change)
        co_await tile->SetFacilityTask(args.FacilityID, args.Level, args.Level > 1);
}

bool TileViewManager::IsBusy(const TileView* tile) const {
    return std::ranges::find(m_isUpdataTileList, tile) != m_isUpdataTileList.end();
}

} // namespace Torv::App::InGame::View
