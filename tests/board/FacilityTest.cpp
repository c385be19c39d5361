/*
 * Checks the numbers a facility works with: reward, work time, cool time and development points,
 * and the status and source lists shown for them. Abilities are created straight on a placed
 * facility or come from its data row or an item. They add up on the same facility, so the order in
 * which they are given matters within a test.
 */
#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using FacilityTest = BoardFixture;

TEST_F(FacilityTest, RewardFormula) {
    // `flat` and `multipliers` are the raises reported for display: negative ones are left out,
    // flat ones are in ascending order and percentages are merged into one.
    struct Case {
        int base;
        std::vector<std::pair<Effect, std::string>> abilities;
        int reward;
        std::vector<int> flat;
        std::vector<int> multipliers;
    };
    using enum AbilityEffectType;
    // Flat raises are rounded up one by one: 2.2, -1.5 and 1 count as 3 - 1 + 1 = 3. Percentages
    // multiply, and WorkRewordAdd comes last: (10 + 1) * 1.5 * 2 + 5 = 38. A product below 1, such
    // as 0.5 * 1.5, leaves the base alone. A forced reward replaces the whole sum and is rounded
    // up, 0.4 to 1. Zero as a forced reward or a percentage is ignored.
    const Case cases[] = {
        {1, {{WorkRewordUp_Mul, "150"}}, 2, {}, {150}},
        {10, {{WorkRewordUp_Mul, "50"}, {WorkRewordUp_Mul, "150"}}, 10, {}, {}},
        {10, {{WorkRewordUp, "2.2"}, {WorkRewordUp, "-1.5"}, {WorkRewordUp, "1"}}, 13, {1, 3}, {}},
        {10,
         {{WorkRewordAdd, "5"}, {WorkRewordUp_Mul, "150"}, {WorkRewordUp_Mul, "200"}, {WorkRewordUp, "1"}},
         38,
         {1},
         {300}},
        {10, {{WorkRewordUp, "5"}, {WorkReword_Force, "0.4"}}, 1, {}, {}},
        {10, {{WorkReword_Force, "0"}, {WorkRewordUp_Mul, "0"}, {WorkRewordUp_Mul, "120"}}, 12, {}, {120}},
    };
    FacilityBase* farm = Place("Farm");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const auto& [effect, value] : c.abilities)
            CreateAbility(DefineAbility(effect, value), farm, &Tile(2, 2), context, false);
        EXPECT_EQ(farm->GetConstantReword(c.base), c.reward);
        EXPECT_EQ(farm->GetRewardBuffData().RewardUpValueList, c.flat);
        EXPECT_EQ(farm->GetRewardBuffData().RewardUpMulValueList, c.multipliers);
        // Clears the farm so that the next case starts from the plain base.
        farm->RemoveAbilityAll();
    }
}

TEST_F(FacilityTest, WorkersRewardUpsRaiseOnePayout) {
    FacilityBase* farm = Place("Farm");
    // Has no effect of its own; it only serves as the source the raises are registered under.
    AbilityBase* source = CreateAbility(DefineAbility(Effect::None, "0"), farm, &Tile(2, 2), context, false);
    const auto& states = Record(context.OnUpdateCharacterTemporarilyStateSubject);
    CharacterBase& first = AddCharacter();
    CharacterBase& second = AddCharacter();
    first.RegisterRewardUpAbility(source, 120);
    // A second raise from the same source on the same character is ignored, otherwise 500 would
    // count.
    first.RegisterRewardUpAbility(source, 500);
    second.RegisterRewardUpAbility(source, 150);

    const WorkerList workers{first.shared_from_this(), second.shared_from_this()};
    // 10 * 1.2 * 1.5 = 18. The payout uses the raises up, so the next one is back to 10.
    EXPECT_EQ(farm->GetWorkEndReword(&workers), 18);
    EXPECT_EQ(farm->GetWorkEndReword(&workers), 10);
    // Two states are shown and two hidden; the last one hides what the second character's raise
    // had shown.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[3].ID, states[1].ID);
    EXPECT_FALSE(states[3].IsShow);
}

TEST_F(FacilityTest, TimesAndDevelopmentPoints) {
    FacilityBase* farm = Place("Farm");
    const auto give = [&](Effect effect, std::string value) {
        CreateAbility(DefineAbility(effect, value), farm, &Tile(2, 2), context, false);
    };
    give(Effect::WorkTimeDown, "0.5");
    give(Effect::WorkTimeDown_Mul, "20");
    // Seconds are taken off before the percentage: (3 - 0.5) * 0.8 = 2.
    EXPECT_FLOAT_EQ(farm->GetWorkTime(), 2);
    give(Effect::WorkTime_Force, "0.3");
    // A forced time below one second is lifted to 1.
    EXPECT_EQ(farm->GetWorkTime(), 1);
    give(Effect::WorkTime_Force, "7");
    EXPECT_EQ(farm->GetWorkTime(), 7);

    give(Effect::WorkCoolTimeDown_Mul, "20");
    give(Effect::WorkCoolTimeDown_Mul, "50");
    // Reductions multiply: 10 * 0.8 * 0.5 = 4. For a base of 2 the result would be 0.8, which is
    // lifted to 1.
    EXPECT_FLOAT_EQ(farm->GetConstantCoolTime(10), 4);
    EXPECT_EQ(farm->GetConstantCoolTime(2), 1);

    // The raises are summed, rounded half to even and added to the base of 1: sums of 0.5, 1.5 and
    // 2.5 give 0, 2 and 2.
    for (const auto& [raise, points] : {std::pair{"0.5", 1}, {"1", 3}, {"1", 3}}) {
        give(Effect::DevelopmentLevelUp, raise);
        EXPECT_EQ(farm->GetDevelopmentLevel(), points);
    }
}

TEST_F(FacilityTest, StatusListsBonusesAndPayoutsNameEachSourceOnce) {
    DefineFacility("Mill", {DefineAbility(Effect::WorkRewordUp_Mul, "150"), DefineAbility(Effect::WorkRewordUp, "3"),
                            DefineAbility(Effect::WorkRewordUp, "0.9")});
    // This empty item takes index 0, so the one with the bonus is at index 1.
    GiveItem({});
    GiveItem({DefineAbility(Effect::WorkRewordUp, "1", Target::FacilityAll)});
    FacilityBase* mill = Place("Mill");

    const auto buffs = mill->Status().FacilityStatusBuffDataList;
    ASSERT_EQ(buffs.size(), 3u);
    EXPECT_EQ(buffs[0].ValueText + buffs[1].ValueText + buffs[2].ValueText, "+1+3×1.5");
    EXPECT_EQ(buffs[1].IconAddress, "Sprite/Facility/Mill.png");
    // The mill appears once, by its position, although several of its abilities contribute.
    EXPECT_THAT(mill->GetWorkEndRewordAbilitySourceList(),
                ElementsAre(AbilityGeneratSourceData{true, {2, 2}}, AbilityGeneratSourceData{.ItemIndex = 1}));
}

TEST_F(FacilityTest, OneWithoutRewardsRefusesRaisesAndMayGoBeforeThem) {
    DefineFacility("Park").IsReword = false;
    ItemBase* item = GiveItem({DefineAbility(Effect::WorkRewordUp, "5", Target::FacilityAll),
                               DefineAbility(Effect::WorkTimeDown, "1", Target::FacilityAll)});
    FacilityBase* park = Place("Park");
    // The +5 is not applied to a facility without rewards, while the shorter work time still is: 3
    // - 1 = 2.
    EXPECT_EQ(park->GetConstantReword(4), 4);
    EXPECT_EQ(park->GetWorkTime(), 2);

    Tile(2, 2).RemoveFacility(true);
    StepFrames(1);
    // The item outlives a facility it had raised, so withdrawing its abilities must cope with a
    // target that is gone.
    context.ItemManager->RemoveItem(item);
}

} // namespace
} // namespace Torv::App::InGame::Model
