/*
 * Checks the tile board from its plain geometry up to a resumed run. The geometry tests call
 * static functions of `TileViewManager` with sizes of their own and need no scene. The other tests
 * use the fixture's board, already set up, in a stage and accepting input, and look at what the
 * manager's calls change on single tiles. `ResumedBoardTest` differs in filling the play and user
 * data before the board's setup, because setup is what turns a snapshot into facilities and
 * grounds.
 */
#include "BoardViewFixture.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "support/LogCapture.h"

namespace Torv::Testing {
namespace {

using Settings::AbilityRengeType;

TEST(BoardGeometryTest, PlacesCellsFromTheBoardSize) {
    Settings::TileSetting setting;
    setting.TileWidth = 5;
    setting.TileHeight = 5;
    setting.TileSize = 1;
    // Columns grow to the right and rows downwards, while world y grows upwards. With width 5 the
    // middle column is 2, so cell {0, 0} lies at x = 0 - 2 and y = 2 - 0.
    EXPECT_EQ(TileViewManager::CellPosition({0, 0}, setting), (Vec2{-2, 2}));
    EXPECT_EQ(TileViewManager::CellPosition({4, 4}, setting), (Vec2{2, -2}));
    EXPECT_EQ(TileViewManager::CellPosition({2, 2}, setting), (Vec2{0, 0}));
    // An even width leans half a cell to the left; an even height half a cell up.
    setting.TileWidth = setting.TileHeight = 6;
    setting.TileOffset = {10, 20};
    // Half of 6 is 3, so columns run from -3 to 2 and rows from 3 down to -2 around the offset: 10
    // - 3 = 7 and 20 + 3 = 23 here, 10 + 2 = 12 and 20 - 2 = 18 for the last cell.
    EXPECT_EQ(TileViewManager::CellPosition({0, 0}, setting), (Vec2{7, 23}));
    EXPECT_EQ(TileViewManager::CellPosition({5, 5}, setting), (Vec2{12, 18}));
}

TEST(BoardGeometryTest, RangesStayOnTheBoardAndLeaveOutTheCentre) {
    struct Case {
        AbilityRengeType type;
        Vec2Int centre;
        Vec2Int size;
        std::vector<Vec2Int> cells;
    };
    // The lists are compared as vectors, so the order of the cells counts as well: `Around8` gives
    // straight neighbours before diagonal ones. Cells off the board are dropped, not clamped.
    // `Down3` at {0, 0} covers the row below but loses the cell at x = -1, leaving two, and on the
    // bottom row it gives nothing.
    const Case cases[] = {
        {AbilityRengeType::Around, {0, 0}, {5, 5}, {{0, 1}, {1, 0}}},
        {AbilityRengeType::Around8, {4, 4}, {5, 5}, {{4, 3}, {3, 4}, {3, 3}}},
        {AbilityRengeType::Edge, {2, 2}, {5, 5}, {{1, 1}, {3, 1}, {1, 3}, {3, 3}}},
        {AbilityRengeType::All, {0, 0}, {1, 1}, {}},
        {AbilityRengeType::All, {1, 0}, {2, 2}, {{0, 0}, {0, 1}, {1, 1}}},
        {AbilityRengeType::UDAll, {1, 1}, {3, 3}, {{1, 0}, {1, 2}}},
        {AbilityRengeType::LRAll, {1, 1}, {3, 3}, {{0, 1}, {2, 1}}},
        {AbilityRengeType::Down3, {2, 4}, {5, 5}, {}},
        {AbilityRengeType::Down3, {0, 0}, {5, 5}, {{0, 1}, {1, 1}}},
        {AbilityRengeType::Up, {2, 0}, {5, 5}, {}},
        {AbilityRengeType::Right, {2, 0}, {5, 5}, {{3, 0}}},
        {AbilityRengeType::None, {2, 2}, {5, 5}, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TileViewManager::RengeCells(test.type, test.centre, test.size.x, test.size.y), test.cells)
            << static_cast<int>(test.type) << " at " << test.centre.x << "," << test.centre.y;
}

class BoardGridTest : public BoardViewFixture {};

TEST_F(BoardGridTest, BuildsTheWholeGridInPlace) {
    const auto& geometry = *Settings::TileSetting::Instance();
    for (int x = 0; x < geometry.TileWidth; ++x)
        for (int y = 0; y < geometry.TileHeight; ++y) {
            ASSERT_NE(board->GetTile(x, y), nullptr);
            EXPECT_EQ(board->GetTile(x, y)->Position, (Vec2Int{x, y}));
        }
    // One step past each of the four edges gives null instead of a clamped tile, so callers with
    // unchecked positions must test the result.
    for (const Vec2Int outside : {Vec2Int{-1, 0}, {0, -1}, {geometry.TileWidth, 0}, {0, geometry.TileHeight}})
        EXPECT_EQ(board->GetTile(outside), nullptr);
    // The centre cell stands at the board's offset, inside the screen's board area.
    EXPECT_EQ(Tile({2, 2}).GetNode().WorldPosition(), geometry.TileOffset);
    const Rect area = App::InGame::Layout::k_board;
    // Two opposite corners are enough: if both centres lie inside the rectangle, so do the centres
    // of all cells between them.
    for (const Vec2Int corner : {Vec2Int{0, 0}, {4, 4}})
        EXPECT_TRUE(area.Contains(Tile(corner).GetNode().WorldRect().Center()));
}

TEST_F(BoardGridTest, MarksRangesUntilCleared) {
    const auto& row = Facility();
    const auto* level = Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(row.ID, 1);
    // Works on a copy, so the shared master data keeps its own range type for other tests.
    Settings::FacilityLevelSetting::FacilityLevelData around = *level;
    around.AbilityRengeType = AbilityRengeType::Around;
    // Marks add up over calls: {0, 0} marks {0, 1} and {1, 0}, {4, 4} marks {4, 3} and {3, 4},
    // four in all. The null level marks nothing and leaves the earlier marks alone.
    board->ShowAbilityRengeArea(&around, {0, 0});
    board->ShowAbilityRengeArea(&around, {4, 4});
    board->ShowAbilityRengeArea(nullptr, {2, 2});
    int marked = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            marked += Tile({x, y}).IsAbilityRengeAreaShown();
    EXPECT_EQ(marked, 4);
    EXPECT_TRUE(Tile({1, 0}).IsAbilityRengeAreaShown());
    EXPECT_TRUE(Tile({4, 3}).IsAbilityRengeAreaShown());

    // Moving the cursor also clears the range marks. The second argument picks the cursor to show,
    // and showing cursor 1 on another tile takes cursor 0 off the old one.
    board->UpdateTileCursor({2, 2}, 0);
    EXPECT_FALSE(Tile({1, 0}).IsAbilityRengeAreaShown());
    EXPECT_TRUE(Tile({2, 2}).IsCursorShown(0));
    board->UpdateTileCursor({3, 3}, 1);
    EXPECT_FALSE(Tile({2, 2}).IsCursorShown(0));
    EXPECT_TRUE(Tile({3, 3}).IsCursorShown(1));
    board->ClearTileCursor(1);
    EXPECT_FALSE(Tile({3, 3}).IsCursorShown(1));
}

TEST_F(BoardGridTest, FindsTheSameFacilityBelowItsLastLevel) {
    const auto& row = Facility();
    Place({0, 0}, row.ID, 1);
    Place({1, 0}, row.ID, 1);
    Place({2, 0}, row.ID, 2);
    Place({3, 0}, Facility(1).ID, 1);
    Place({0, 4}, row.ID, row.MaxLevel);
    Place({1, 4}, row.ID, row.MaxLevel);
    // An empty cell gives no value at all, while a facility without a match gives an empty list.
    // For {0, 0} only {1, 0} fits: {2, 0} has another level, {3, 0} another ID, and the cell
    // itself is left out. The pair at {0, 4} and {1, 4} agrees in both but stands at its last
    // level, so nothing is returned.
    EXPECT_FALSE(board->GetSameFacilityTiles({4, 4}).has_value());
    EXPECT_EQ(board->GetSameFacilityTiles({0, 0}), (std::vector<TileView*>{&Tile({1, 0})}));
    EXPECT_EQ(board->GetSameFacilityTiles({0, 4}), std::vector<TileView*>{});
}

TEST_F(BoardGridTest, ATemporaryOverrideHoldsTheRememberedInput) {
    // While an override is set, `SetCollider` only stores its value. The `true` stored first is
    // replaced by the later `false`, and `ResetCollider` drops the override and applies that
    // latest value. After that `SetCollider` takes effect at once again.
    board->SetColliderTemporary(false);
    board->SetCollider(true);
    EXPECT_FALSE(board->IsColliderEnabled());
    board->SetColliderTemporary(true);
    board->SetCollider(false);
    EXPECT_TRUE(board->IsColliderEnabled());
    board->ResetCollider();
    EXPECT_FALSE(board->IsColliderEnabled());
    board->SetCollider(true);
    EXPECT_TRUE(board->IsColliderEnabled());
}

TEST_F(BoardGridTest, MutesOnlyTheMainControllersSelections) {
    std::vector<Vec2Int> all;
    std::vector<Vec2Int> main;
    life.Add(board->OnSelectAnyTileAsObservable().Subscribe([&](Vec2Int tile) { all.push_back(tile); }));
    life.Add(board->OnMainControllerSelectAnyTileAsObservable().Subscribe([&](Vec2Int tile) { main.push_back(tile); }));
    // The flag silences one stream only: the tap on {1, 2} still reaches `all` but never `main`.
    board->DontSelectTileMainController = true;
    TapTile({1, 2});
    board->DontSelectTileMainController = false;
    TapTile({3, 2});
    EXPECT_EQ(all, (std::vector<Vec2Int>{{1, 2}, {3, 2}}));
    EXPECT_EQ(main, (std::vector<Vec2Int>{{3, 2}}));

    board->SetCollider(false);
    // Calls the engine directly because `TapTile` asserts that the tap hits something, which is
    // not expected with the collider off.
    GetEngine().Tap(Tile({3, 2}).GetNode());
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(BoardGridTest, HandsOutWorkerSlotsInOrderThenTheFirst) {
    TileView& tile = Tile({1, 1});
    std::vector<Node*> slots;
    // Five requests give the first, second and third slot and then the first twice: once the slots
    // are used up there is no second round.
    for (int i = 0; i < 5; ++i)
        slots.push_back(tile.GetWokPosition());
    ASSERT_NE(slots[0], nullptr);
    EXPECT_NE(slots[0], slots[1]);
    EXPECT_NE(slots[1], slots[2]);
    EXPECT_EQ(slots[3], slots[0]);
    EXPECT_EQ(slots[4], slots[0]);
    tile.WorkEnd();
    EXPECT_EQ(tile.GetWokPosition(), slots[0]);
}

/// A resumed run whose snapshot holds a facility at level 2 and a ground.
class ResumedBoardTest : public BoardViewFixture {
protected:
    // The lambda runs after the scene is loaded and before `SetupTask`, the only point where the
    // flag and the snapshot can still shape the board. `Facility()` is static, so it can be called
    // while the object is under construction.
    ResumedBoardTest()
        : BoardViewFixture(false, [] {
              Data::PlayData::Instance()->IsContinue = true;
              auto& snapshot = App::UserData::Instance()->InterruptionData.emplace();
              snapshot.facilityList.push_back({.facilityID = Facility().ID, .posX = 1, .posY = 1, .level = 2});
              snapshot.groundList.push_back(
                  {.groundID = Settings::GroundSetting::Instance()->GroundDataList.front().ID, .posX = 3, .posY = 2});
          }) {}
};

TEST_F(ResumedBoardTest, ShowsTheSnapshotsFacilitiesAndGrounds) {
    ASSERT_TRUE(Tile({1, 1}).HasFacility());
    EXPECT_EQ(Tile({1, 1}).FacilityLevel()->Level, 2);
    EXPECT_NE(Tile({1, 1}).Facility(), nullptr);
    EXPECT_TRUE(Tile({3, 2}).HasGround());
    // A ground alone does not make a tile count as occupied by a facility.
    EXPECT_FALSE(Tile({3, 2}).HasFacility());
    EXPECT_FALSE(Tile({0, 0}).HasFacility());
}

} // namespace
} // namespace Torv::Testing
