/*
 * Checks the round's money counter and the towns around the board, on the scene that the board
 * fixture builds. Money is fed in payout by payout and read back both as a number and as the scale
 * of its text node. Towns depend on global play and user data, so those tests first write the
 * data, then call `Setup` again and compare the set of visible slots. The last test ties town
 * positions to the start cells in the tile settings, so moving either one alone can break it.
 */
#include "BoardViewFixture.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "core/settings/TileSetting.h"
#include "engine/runtime/Runtime.h"
#include "ingame/board/scenery/CharacterView.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileBackGroundView.h"

#include <set>

namespace Torv::Testing {
namespace {

class CounterTest : public BoardViewFixture {
protected:
    RoundMoneyView& Money() { return SceneView<RoundMoneyView>(); }
    TileBackGroundView& Towns() { return SceneView<TileBackGroundView>(); }

    // Slots count from 1: the start with index 0 belongs to the first worker and has no town.
    std::set<int> ShownTowns() {
        std::set<int> shown;
        for (int slot = 1; slot <= Towns().SlotCount(); ++slot)
            if (Towns().IsCityShown(slot))
                shown.insert(slot);
        return shown;
    }

    // Must come before `Setup`, which reads this data. `emplace` replaces any earlier snapshot, so
    // repeated calls do not build on each other.
    void Resume(std::string town, int currentRound) {
        auto& play = *Data::PlayData::Instance();
        play.IsContinue = true;
        play.TownID = std::move(town);
        App::UserData::Instance()->InterruptionData.emplace().currentRound = currentRound;
    }
};

TEST_F(CounterTest, RoundMoneyAddsPayoutsAndStartsEachStageAtZero) {
    // `SetMoney` adds to the value despite its name: 5 and 7 make 12, and -2 brings it down to 10.
    Money().SetMoney(5);
    Money().SetMoney(7);
    EXPECT_EQ(Money().Value(), 12);
    EXPECT_EQ(Money().DisplayValue().Value(), 12);
    Money().SetMoney(-2);
    EXPECT_EQ(Money().Value(), 10);
    Money().StageStart();
    EXPECT_EQ(Money().Value(), 0);
    EXPECT_EQ(Money().DisplayValue().Value(), 0);
}

TEST_F(CounterTest, RoundMoneyPunchesDuringAPauseAndRestartsFromRest) {
    Node& text = *Money().GetNode().Find("Value");
    Time::SetScale(0);
    Money().SetMoney(5);
    Wait(0.05f);
    EXPECT_NE(text.Scale(), (Vec2{1, 1}));
    Money().SetMoney(5);
    // Read without any wait while the first punch was still under way: a new payout must put the
    // text back to rest before it punches again.
    EXPECT_EQ(text.Scale(), (Vec2{1, 1}));
    Wait(0.5f);
    EXPECT_EQ(text.Scale(), (Vec2{1, 1}));
    // The time scale is global and would otherwise stay at zero for whatever runs next.
    Time::SetScale(1);
}

TEST_F(CounterTest, ANewRunShowsNoTowns) {
    Data::PlayData::Instance()->IsContinue = false;
    Towns().Setup();
    EXPECT_TRUE(ShownTowns().empty());
    // Even a resumed run in round 3 shows nothing for this town ID, so resuming alone is not
    // enough.
    Resume("RobotTown", 3);
    Towns().Setup();
    EXPECT_TRUE(ShownTowns().empty());
}

TEST_F(CounterTest, AResumedRunShowsTheTownsOfTheStagesPlayed) {
    const auto& play = *Data::PlayData::Instance();
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(play.GameLevelID);
    ASSERT_NE(level, nullptr);
    const auto& stages = *Settings::StageSetting::Instance();
    const int count = stages.StageCount(level->StageIndex);
    ASSERT_GE(count, 2);
    // The towns of the stages before the resumed one, the last stage row never among them.
    const auto expected = [&](int round) {
        std::set<int> slots;
        // With five stages, for example, the rounds tested below are 0, 2, 4 and 8, and they take
        // in the first 0, 2, 4 and 4 stages.
        for (int stage = 0; stage < std::min(round, count - 1); ++stage)
            for (const int slot : stages.GetStageData(level->StageIndex, stage)->AddCharacterPositions)
                slots.insert(slot);
        return slots;
    };
    for (const int round : {0, 2, count - 1, count + 3}) {
        // Hides what the previous pass left visible, so that the comparison sees only what this
        // `Setup` shows.
        for (int slot = 1; slot <= Towns().SlotCount(); ++slot)
            Towns().GetNode().Find(fmt::format("Town{}", slot))->SetActive(false);
        Resume("OfficeTown", round);
        Towns().Setup();
        EXPECT_EQ(ShownTowns(), expected(round)) << round;
    }
}

TEST_F(CounterTest, ATownAppearsWhenItsAnimationHasCovered) {
    Task<> added = Towns().AddCityTask(1);
    GetEngine().Step();
    EXPECT_FALSE(Towns().IsCityShown(1));
    Await(std::move(added));
    EXPECT_EQ(ShownTowns(), (std::set<int>{1}));
}

TEST_F(CounterTest, EachTownStandsBesideTheEdgeWhereItsWorkersArrive) {
    const auto& starts = Settings::TileSetting::Instance()->StartCharacterPostionIndex;
    // Every start but the first worker's has a town, and only those.
    ASSERT_EQ(Towns().SlotCount(), std::ssize(starts) - 1);
    for (int slot = 1; slot <= Towns().SlotCount(); ++slot) {
        Node& town = *Towns().GetNode().Find(fmt::format("Town{}", slot));
        const Vec2 centre = town.WorldPosition();
        const auto away = [&](int start) {
            const Vec2 offset = CharacterView::CalcPos(starts[start]) - centre;
            // The squared distance orders the starts just as the distance would, so no root is
            // needed.
            return offset.x * offset.x + offset.y * offset.y;
        };
        // The search includes start 0, so a town placed closest to the first worker's start fails
        // as well.
        int nearest = 0;
        for (int start = 1; start < std::ssize(starts); ++start)
            if (away(start) < away(nearest))
                nearest = start;
        EXPECT_EQ(nearest, slot) << "town of slot " << slot;
    }
}

} // namespace
} // namespace Torv::Testing
