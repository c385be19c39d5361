/*
 * Lets game time pass in small steps and checks what rules with cool-downs, delays or expiring
 * effects have done by then. Waits end a little before or after a moment of interest, never right
 * on it, so that rounding in the frame steps does not decide the result. Workers are added
 * standing still and sent into tiles by hand, which keeps chance arrivals from disturbing the
 * counts.
 */
#include "AbilityFixture.h"
#include "support/LogCapture.h"

namespace Torv::Testing {
namespace {

using ::testing::ElementsAre;

class TimedRules : public AbilityFixture {
public:
    /// A worker that stands still, so that the test decides where it enters.
    CharacterBase* AddWorker() {
        Context().CharacterManager->AddCharacter(0, true);
        CharacterBase* worker = Context().CharacterManager->Characters().back().get();
        // Has to follow AddCharacter at once, before any time is stepped in which the worker could
        // start walking.
        worker->StageEndTask();
        return worker;
    }

    static Rule SkillRule(AbilityType type, Texts values, Texts names = {}) {
        return {type, std::move(values), std::move(names), AbilityEffectType::CharaSkillUp,
                AbilityTargetType::CharacterAll};
    }
};

// In 5.3 seconds a 2-second rule acts at 2 and 4, so 7 becomes 14. A cool-down of 0.1 is held to
// one second, giving 5 x 7 = 35 and not hundreds. ConstantUseResource_WorkCompleted pays 3 of its
// 5 parts once, gets two completions of 10 for them, and cannot pay again.
TEST_F(TimedRules, FiveSecondsBesideAFarmThatHasJustPaid) {
    const struct {
        Rule rule;
        int money;
        int parts = 5;
    } cases[] = {
        {{ConstantReward, {"2", "7"}}, 14},
        {{ConstantReward, {"0.1", "7"}}, 35},
        {{ConstantRandomReward, {"2", "0", "1"}}, 0},
        {{ConstantReward_DevelopmentLevel, {"2", "7"}}, 28},
        {{ConstantReward_AroundReward, {"2"}}, 20},
        {{ConstantResource, {"3", "2"}, {"Parts"}}, 0, 11},
        {{ConstantUseResource_WorkCompleted, {"3", "2", "2"}, {"Parts"}}, 20, 2},
        {{AutoWork, {"200"}, {}, AbilityEffectType::None, AbilityTargetType::LeftAll}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("case {}: {}", &c - cases, EnumName(c.rule.Type)));
        StartRun();
        Place(1, 2, "Farm");
        // ConstantReward_AroundReward repeats what the neighbour last paid, so the Farm must have
        // completed before the clock starts. Its own 10 is then wiped from the money.
        Complete(1, 2);
        playData.Money = 0;
        Stock(ResourceType::Parts) = 5;
        Put(c.rule);
        StepSeconds(5.3f);
        EXPECT_EQ(playData.Money, c.money);
        EXPECT_EQ(Stock(ResourceType::Parts), c.parts);
    }
}

// Three seconds count before the pause and none during it. After the level-up, 0.8 more makes 3.8,
// short of the 4 needed, and another 0.4 passes it.
TEST_F(TimedRules, CoolDownStandsInAPauseAndCarriesOnAfterALevelUp) {
    Put({ConstantResource, {"1", "4"}, {"Food"}});
    StepSeconds(3);
    timeScale.AddTimeScale(0);
    const Recorded reports(Context().OnUseFacilityAbilitySubject);
    StepSeconds(3);
    EXPECT_TRUE(reports.empty());
    Tile(2, 2)->LevelUpFacility(true);
    timeScale.RemoveCurrentTimeScale();
    StepSeconds(0.8f);
    EXPECT_EQ(Stock(ResourceType::Food), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Stock(ResourceType::Food), 1);
}

// Each frame lasts 3 game seconds against a cool-down of 1. Acting once per frame gives 3 food;
// catching up on lost rounds would give about 9.
TEST_F(TimedRules, AFrameLongerThanTheCoolDownActsOnce) {
    Put({ConstantResource, {"1", "1"}, {"Food"}});
    timeScale.AddTimeScale(30);
    StepFrames(3, 0.1f);
    EXPECT_EQ(Stock(ResourceType::Food), 3);
}

TEST_F(TimedRules, ACoolDownThatCannotBeWorkedOutLastsItsBaseTime) {
    // The neighbour's value names a resource that does not exist.
    Put({ResourceCount,
         {"1", "0"},
         {"Gold"},
         AbilityEffectType::WorkCoolTimeDown,
         AbilityTargetType::AroundFacilityAll},
        1, 2);
    // Starts before the affected rule is placed, because the failure arises when that rule works
    // out its cool-down from the neighbour's value.
    const LogCapture log;
    Put({ConstantReward, {"2", "7"}});
    StepSeconds(5.3f);
    EXPECT_EQ(playData.Money, 14);
    EXPECT_THAT(log.Errors(), ElementsAre(::testing::HasSubstr("unknown name \"Gold\""))) << "once for the loop";
}

// One unit of each resource buys one second of both bonuses: 50 percent of 10, hence 5, and 4
// points of skill. At the next round nothing is left to pay with, so both fall back.
TEST_F(TimedRules, PaidBonusesLapseWithTheStock) {
    const int base = master.Game.BaseCharacterStatusValue;
    CharacterBase* worker = AddWorker();
    playData.ResourceCount = {0, 1, 1};
    Put({ConstantUseResource_RewardUp, {"1", "1", "50"}, {"Parts"}, AbilityEffectType::WorkRewordUp_Mul});
    Put(SkillRule(ConstantUseResource_CharacterStatusUp, {"1", "1", "4"}, {"Food"}), 0, 0);
    StepSeconds(1.2f);
    EXPECT_EQ(Complete(), 5);
    EXPECT_EQ(worker->GetSkill_StatusValue(), base + 4);
    StepSeconds(1);
    EXPECT_EQ(Complete(), 0);
    EXPECT_EQ(worker->GetSkill_StatusValue(), base);
}

// Each Farm is completed once by hand, and the rules add one more on the left and two on the
// right. If forced completions set the rules off again, the counts would keep climbing over the 4
// seconds and the parts would drain away.
TEST_F(TimedRules, ForcedCompletionsDoNotFeedThemselves) {
    Lay({Ground_WildCard}, 0, 0);
    const FacilityBase* echoed = Place(0, 0, "Farm");
    Put({UseResourceFacilityWorkCompleted, {"2"}, {"Parts"}});
    const FacilityBase* driven = Place(3, 2, "Farm");
    Stock(ResourceType::Parts) = 9;
    Complete(0, 0);
    Complete(3, 2);
    StepSeconds(4);
    EXPECT_EQ(echoed->StageRecord->workCount, 2);
    EXPECT_EQ(driven->StageRecord->workCount, 3);
    EXPECT_EQ(Stock(ResourceType::Parts), 7);
}

// The bonus of 4 lasts while the facility at (0, 0) is being worked. The Farm's 14 thus shows that
// the worker is there, and 10 that it has moved on to the Farm.
TEST_F(TimedRules, TheSingleAutoWorkerServesOneFacilityAtATime) {
    Put({Working, {"4"}, {}, AbilityEffectType::WorkRewordUp, AbilityTargetType::FacilityAll}, 0, 0);
    FacilityBase* farm = Place(0, 1, "Farm");
    Put({AutoWorkRandom1, {"100"}, {}, AbilityEffectType::None, AbilityTargetType::FacilityAll});
    StepSeconds(1);
    EXPECT_FALSE(Tile(0, 1)->IsWorking());
    EXPECT_EQ(farm->Status().WorkReward, 14);
    StepSeconds(1.5f);
    EXPECT_TRUE(Tile(0, 1)->IsWorking());
    EXPECT_EQ(farm->Status().WorkReward, 10);
}

// Both removals fall due between 0.4 and 0.6 seconds. The Farm takes over (2, 2) while one is
// pending, and that removal must not hit the newcomer.
TEST_F(TimedRules, ImmediateRemovalSparesASuccessor) {
    Put({FacilityRemoveImmediate}, 0, 0);
    Put({FacilityRemoveImmediate});
    StepSeconds(0.4f);
    EXPECT_NE(IdAt(0, 0), "");
    Place(2, 2, "Farm");
    StepSeconds(0.2f);
    EXPECT_EQ(IdAt(0, 0), "");
    EXPECT_EQ(IdAt(2, 2), "Farm");
}

// Entering twice adds the durations, 1.5 + 1.5 = 3 seconds, but not the amounts, so the raise is
// still 5 at 2.8 seconds and gone at 3.2. The later raise would last 50 seconds, and it is the end
// of the stage that cuts it off.
TEST_F(TimedRules, TemporaryRaisesAddUpAndEndWithTheStage) {
    const int base = master.Game.BaseCharacterStatusValue;
    CharacterBase* worker = AddWorker();
    Lay(SkillRule(TileInTemporarily, {"5", "1.5"}));
    const Recorded states(Context().OnUpdateCharacterTemporarilyStateSubject);
    Tile(2, 2)->CharacterIn(worker);
    Tile(2, 2)->CharacterIn(worker);
    StepSeconds(2.8f);
    EXPECT_EQ(worker->GetSkill_StatusValue(), base + 5);
    StepSeconds(0.4f);
    EXPECT_EQ(worker->GetSkill_StatusValue(), base);

    Put(SkillRule(WorkCompleteTemporarily, {"3", "50"}), 0, 0);
    Tile(0, 0)->CharacterIn(worker);
    StepSeconds(2.3f);
    EXPECT_EQ(worker->GetSkill_StatusValue(), base + 3);
    EndStage();
    std::vector<int> shown;
    for (const auto& state : states)
        shown.push_back(state.IsShow ? state.Value : 0);
    // The second entry sends no report of its own; the list holds one start and one end per raise.
    EXPECT_THAT(shown, ElementsAre(5, 0, 3, 0));
}

// The raise would run out after one second, well within the wait, but by then its worker no longer
// exists. Subscribing after the removal leaves out the report of the entry itself.
TEST_F(TimedRules, ARemovedWorkerIsNotReported) {
    Lay(SkillRule(TileInTemporarily, {"5", "1"}));
    Tile(2, 2)->CharacterIn(AddWorker());
    Context().CharacterManager->RemoveCharacterWorkEnd(0);
    const Recorded states(Context().OnUpdateCharacterTemporarilyStateSubject);
    StepSeconds(2);
    EXPECT_TRUE(states.empty());
}

TEST_F(TimedRules, EnteringWorkersPayAndCarryRaises) {
    CharacterBase* worker = AddWorker();
    Lay(SkillRule(Passive, {"10"}), 4, 4);
    Lay({TileInReward, {"3"}}, 0, 0);
    Lay({TileInRewardUp, {"200"}}, 0, 1);
    Put({CharacterStatusParameterUp, {"0.5"}});
    for (const Vec2Int cell : {Vec2Int{0, 0}, {0, 1}, {0, 1}, {2, 2}})
        Context().Tiles.At(cell)->CharacterIn(worker);
    StepSeconds(2);
    // The facility's 10 and half of the worker's skill of 10, doubled once although the worker
    // entered (0, 1) twice. The visit to (0, 0) paid nothing because no facility stood there.
    EXPECT_EQ(playData.Money, (10 + 5) * 2);

    Place(0, 0, "Farm");
    Tile(0, 0)->CharacterIn(worker);
    StepFrames(2);
    // With a Farm on the tile, entering it pays the 3 on top of the earlier 30.
    EXPECT_EQ(playData.Money, 33);
}

} // namespace
} // namespace Torv::Testing
