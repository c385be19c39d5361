/*
 * Exercises everything that puts a facility on a tile or takes it off: placing, levelling,
 * overwriting, changing, copying, moving, previewing and resuming. Listeners may react to these
 * events by altering the same tile, so the order of publication and the state visible at each
 * point are part of what is checked. Rewards and the development level serve as the books that
 * must balance afterwards.
 */
#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using PlacementTest = BoardFixture;

TEST_F(PlacementTest, PublishesInOrder) {
    LandTile& tile = Tile(2, 2);
    Trace(tile.OnCreateFacilitAbility(), "abilities");
    Trace(tile.OnAddFacility(), "add");
    Trace(tile.OnDestroyFacilitySubject(), "destroy");
    Trace(tile.OnDestroyFacilityAfterSubject(), "after");
    Trace(context.OnAddedFacilitySubject, "added");
    Trace(context.OnFacilityLevelUpSubject, "level");
    Trace(context.OnFacilityOverwriteSubject, "overwrite");
    Trace(context.OnRemoveFacilitySubject, "remove");
    Trace(context.OnUpdateDevelopmentLevelSubject, "development");
    Trace(context.OnAddRewardRankingSubject, "rank");
    Trace(context.OnRemoveRewardRankingSubject, "unrank");
    Trace(context.OnUpdateTileSubject, "view");
    // Empties the trace while returning it, so each check sees only its own events.
    const auto take = [this] { return std::exchange(trace, {}); };

    FacilityBase* farm = Place("Farm");
    EXPECT_THAT(take(), ElementsAre("abilities", "add", "added", "development", "rank"));
    // Placing the same facility again raises its level and creates nothing, hence the null result.
    EXPECT_EQ(Place("Farm"), nullptr);
    EXPECT_THAT(take(), ElementsAre("abilities", "level", "development"));
    EXPECT_EQ(tile.Facility(), farm);
    EXPECT_EQ(playData.DevelopmentLevel, 2);

    Place("Shop");
    // The development level is published once, with the net change: the farm's 2 points go and the
    // shop's 1 comes.
    EXPECT_THAT(take(), ElementsAre("unrank", "overwrite", "abilities", "add", "added", "development", "rank"));
    EXPECT_EQ(playData.DevelopmentLevel, 1);
    // Shop and farm both give 1 point at level 1, so no development update appears. Passing true
    // asks for the view update, which Place leaves out.
    tile.ChangeFacility("Farm", true);
    EXPECT_THAT(take(), ElementsAre("unrank", "abilities", "add", "added", "rank", "view"));
    tile.RemoveFacility(true);
    EXPECT_THAT(take(), ElementsAre("development", "remove", "destroy", "unrank", "view", "after"));
    EXPECT_EQ(playData.DevelopmentLevel, 0);
    // Each arrival has its own record, also the farm that came back; gaining a level adds none.
    EXPECT_EQ(playData.StageRecordList.back()->faciityRecordList.size(), 3u);
}

TEST_F(PlacementTest, AnOverwriteIsToldWithTheOldFacilityStillThereAndAChangeNamesWhatWasAsked) {
    LandTile& tile = Tile(2, 2);
    // The handle turns empty when the facility is destroyed, where a raw pointer would dangle.
    const Handle<FacilityBase> farm = Place("Farm");
    std::vector<std::string> seen;
    context.OnFacilityOverwriteSubject
        .Subscribe([&] { seen.push_back(tile.Facility() ? tile.Facility()->ID() : "none"); })
        .AddTo(subscriptions);
    Place("Shop");
    EXPECT_THAT(seen, ElementsAre("Farm"));
    EXPECT_FALSE(farm);
    EXPECT_EQ(tile.Facility()->ID(), "Shop");

    // A listener turns the new facility into another one; the change still names the one asked for.
    const auto& updates = Record(context.OnUpdateTileSubject);
    // Runs while the outer change is still under way. Its own change is silent, so the one update
    // recorded belongs to the outer call.
    const auto turn = tile.OnAddFacility().Subscribe([&](FacilityBase* facility) {
        if (facility->ID() == "Farm")
            tile.ChangeFacility("Shop", false);
    });
    tile.ChangeFacility("Farm", true);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].FacilityID, "Farm");
    EXPECT_EQ(updates[0].Level, 1);
    EXPECT_EQ(tile.Facility()->ID(), "Shop");
}

TEST_F(PlacementTest, RefusalsChangeNothing) {
    LandTile& tile = Tile(2, 2);
    FacilityBase* farm = Place("Farm");
    // Ends at level 3, the maximum, where LevelUpFacility returns false.
    while (tile.LevelUpFacility(false)) {
    }
    EXPECT_FALSE(tile.IsPlaceableFacility("Farm"));
    EXPECT_TRUE(tile.IsPlaceableFacility("Shop"));

    const LogCapture log;
    Place("Farm");
    Place("Unknown");
    tile.ChangeFacility("Unknown", true);
    EXPECT_EQ(tile.AddGround("Unknown"), nullptr);
    // The unknown IDs are logged, one error each; the farm at its highest level is refused without
    // one.
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(tile.Facility(), farm);
    EXPECT_EQ(farm->CurrentLevel(), 3);
    // A refused placement must not leave the tile marked as being set up.
    EXPECT_FALSE(tile.IsFacilitySettingUp());

    DefineFacility("Rock").IsStable = true;
    Place("Rock", 0, 0);
    // A stable facility cannot be replaced, nor can it gain a level by placing its own kind,
    // although it is only at level 1.
    EXPECT_FALSE(Tile(0, 0).IsPlaceableFacility("Rock"));
    EXPECT_FALSE(Tile(0, 0).IsPlaceableFacility("Farm"));
}

TEST_F(PlacementTest, ResumedFacilityKeepsItsStateAndItsCopyStopsAtLevelTwo) {
    FacilityBase* farm = Tile(0, 0).SetupFacility(
        {.facilityID = "Farm", .level = 3, .totalReward = 70, .permanentAbilityCount = 4, .removeCount = 2});
    EXPECT_EQ(farm->TotalReward, 70);
    EXPECT_EQ(farm->RemoveCount, 2);

    // The copy is capped at level 2 and takes over the permanent count, but not the earnings. With
    // the original's 3 points the development level becomes 5.
    Tile(1, 0).CopyFacility(farm, false);
    const FacilityBase& copy = *Tile(1, 0).Facility();
    EXPECT_EQ(copy.CurrentLevel(), 2);
    EXPECT_EQ(copy.PermanentAbilityCount, 4);
    EXPECT_EQ(copy.TotalReward, 0);
    EXPECT_EQ(playData.DevelopmentLevel, 5);
}

TEST_F(PlacementTest, PreviewSeesTheNeighboursAndLeavesTheRunAsItWas) {
    // Each mill gets 1 from itself and 5 from the other: 10 + 1 + 5 = 16.
    DefineFacility("Mill", {DefineAbility(Effect::WorkRewordUp, "1"),
                            DefineAbility(Effect::WorkRewordUp, "5", Target::AroundFacilityAll)});
    FacilityBase* mill = Place("Mill");
    FacilityBase* neighbour = Place("Mill", 2, 1);
    Trace(context.OnAddedFacilitySubject, "added");
    Trace(context.OnAddRewardRankingSubject, "rank");

    // A mill on a mill is previewed as level 2: 20 + 1 + 5 = 26. The previewed abilities must not
    // reach the neighbour, or its reward would rise above 16.
    const FacilityStatus status = Tile(2, 2).FacilityPlaceTest("Mill");
    StepFrames(1);
    EXPECT_EQ(status.Level, 2);
    EXPECT_EQ(status.WorkReward, 26);
    EXPECT_EQ(Tile(2, 2).Facility(), mill);
    EXPECT_EQ(mill->Status().WorkReward, 16);
    EXPECT_EQ(neighbour->Status().WorkReward, 16);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(PlacementTest, MovedFacilityLeavesOneGroundAndTakesItsPointsAlong) {
    master.Ground.SetData({{.ID = "Soil", .AbilityIDList = {DefineAbility(Effect::WorkRewordUp, "5")}}});
    FacilityBase* farm = Place("Farm");
    Tile(0, 0).AddGround("Soil");
    EXPECT_FALSE(Tile(0, 0).IsPlaceableGround("Soil"));

    // PreReplaceRemove takes the facility off its tile without destroying it, and the other tile
    // receives the same object. There the soil adds 5; on the next tile the bonus is gone.
    Tile(0, 0).ReplaceFacility(Tile(2, 2).PreReplaceRemove());
    EXPECT_EQ(farm->OwnerTile(), &Tile(0, 0));
    EXPECT_EQ(farm->Status().WorkReward, 15);
    Tile(1, 1).ReplaceFacility(Tile(0, 0).PreReplaceRemove());
    EXPECT_EQ(farm->Status().WorkReward, 10);
    // Moves neither add nor remove points; only the real removal takes them back.
    EXPECT_EQ(playData.DevelopmentLevel, 1);
    Tile(1, 1).RemoveFacility(false);
    EXPECT_EQ(playData.DevelopmentLevel, 0);
}

TEST_F(PlacementTest, AbilitiesMayRemoveOrChangeTheirOwnerWhileItArrivesOrLeaves) {
    const auto raise = DefineAbility(Effect::WorkRewordUp, "5", Target::FacilityAll);
    // These return a callback, so a case can either run the action at once or subscribe it to an
    // event.
    const auto remove = [](LandTile* tile) { return [tile] { tile->RemoveFacility(true); }; };
    const auto change = [](LandTile* tile) { return [tile] { tile->ChangeFacility("Shop", true); }; };
    // The number is 1 where a shop must be left on the tile and 0 where it must be empty. The
    // cases act during set-up, on arrival and on destruction, in that order.
    const std::pair<ScriptedAbility::Script, int> cases[] = {
        {[&](LandTile* t, auto&) { remove(t)(); }, 0},
        {[&](LandTile* t, auto&) { change(t)(); }, 1},
        {[&](LandTile* t, auto& bag) { t->OnAddFacility().Subscribe(remove(t)).AddTo(bag); }, 0},
        {[&](LandTile* t, auto& bag) { context.OnAddedFacilitySubject.Subscribe(change(t)).AddTo(bag); }, 1},
        {[&](LandTile* t, auto& bag) { t->OnDestroyFacilitySubject().Subscribe(remove(t)).AddTo(bag); }, 0},
        {[&](LandTile* t, auto& bag) { t->OnDestroyFacilitySubject().Subscribe(change(t)).AddTo(bag); }, 1},
    };
    // Any raise left behind by a facility that is gone would show in this farm's reward.
    FacilityBase* witness = Place("Farm", 0, 0);
    ItemBase* item = GiveItem({DefineAbility(Effect::WorkTimeDown, "1", Target::FacilityAll)});
    for (const auto& c : cases) {
        const auto& [script, shopsLeft] = c;
        const std::string id = fmt::format("Fickle{}", &c - cases);
        SCOPED_TRACE(id);
        // The script sits between two raises, so the owner may vanish with one ability set up and
        // another still to come.
        DefineFacility(id, {raise, DefineScript(script), raise});
        LandTile& tile = Tile(2, 2);
        const Handle<FacilityBase> fickle = Place(id);
        // In the last two cases the facility survives its arrival and reacts only when it is
        // destroyed here.
        if (fickle)
            tile.RemoveFacility(true);
        StepFrames(1);

        EXPECT_FALSE(fickle);
        EXPECT_EQ(tile.Facility() ? 1 : 0, shopsLeft);
        // One point for the witness and one for a remaining shop; the vanished facility must have
        // returned its own.
        EXPECT_EQ(playData.DevelopmentLevel, 1 + shopsLeft);
        EXPECT_EQ(witness->Status().WorkReward, 10);
        tile.RemoveFacility(false);
    }
    context.ItemManager->RemoveItem(item);
}

TEST_F(PlacementTest, LuckAddsThenDoubles) {
    LandTile& tile = Tile(0, 0);
    tile.AddLuck = 10;
    tile.IsLucBoost = true;
    // (60 + 10) * 2 = 140 is capped at 100.
    EXPECT_EQ(tile.GetLuck(60), 100);
    for (const std::uint32_t roll : {79u, 80u}) {
        // 42949673 is 2^32 / 100 rounded up, so the state lies about `roll` hundredths into the
        // 32-bit range. The chance is (30 + 10) * 2 = 80, which 79 passes and 80 does not.
        RandomManager::Instance().AbilityRandom.state = 42949673u * roll;
        EXPECT_EQ(tile.LuckCheck(30), roll == 79);
    }
}

TEST_F(PlacementTest, APreviewWhoseValueThrowsLeavesTheTileAsItWas) {
    const std::string bonus = DefineAbility(Effect::WorkRewordUp, "0");
    // Must be registered before the ability is created, as the builder copies it. Unlike a script,
    // a value is also read in previews.
    values[bonus] = []() -> float { throw std::invalid_argument("unknown name"); };
    DefineFacility("Mill", {bonus});
    FacilityBase* farm = Place("Farm");
    {
        const LogCapture log;
        Tile(2, 2).FacilityPlaceTest("Mill");
        EXPECT_THAT(log.Errors(), testing::SizeIs(1));
    }
    EXPECT_EQ(Tile(2, 2).Facility(), farm);
    EXPECT_EQ(farm->Status().WorkReward, 10);
    // The tile must be usable again after the exception, with no preview state left over.
    EXPECT_TRUE(Tile(2, 2).IsPlaceableFacility("Mill"));
}

} // namespace
} // namespace Torv::App::InGame::Model
