/*
 * Checks how rules raise a facility's payout, which resources or neighbours they use up doing so,
 * and which events feed their lasting counts. CompleteTimes and Complete return the raise above
 * the normal reward, so an expected 0 means that the rule added nothing. Most tests lay out the
 * neighbours and stocks first, put the rule at (2, 2) and complete it; those about watchers
 * complete the surrounding facilities instead.
 */
#include "AbilityFixture.h"

namespace Torv::Testing {
namespace {

using ::testing::ElementsAre;
using RewardRules = AbilityFixture;

// With four Farms, a Mill and the rule itself on the board, FacilityCount gives 2 x 5 = 10 because
// it leaves itself out, and the eight neighbouring cells hold three Farms, hence 6 for
// Around8FacilityCountByID. Double goes 0, 10, 30, 70, that is 10 x (2^n - 1) after n completions.
// ResourceCount with a cap of 3 gives 2 x 3 = 6, while a cap of 0 means none.
TEST_F(RewardRules, EachRaisesItsOwnPayoutsAsItsRowSays) {
    const struct {
        Rule rule;
        // One entry per completion, so the length also sets how often the facility completes.
        std::vector<int> raises;
        // Most rules leave the 5 parts alone, even UseAllResource, which counts 5 parts and 1 food
        // for 2 x 6 = 12. EveryUseResourcePassive_UpperLimit pays at 0 and at 3, both below its
        // limit of 4, then stops at 6 with 3 parts left. UseResourceDecreaseParameterUp asks 3
        // less one per listed facility: 2 with the single Mill, but no less than 1 however many
        // Farms there are.
        int partsLeft = 5;
        // Rules that consume facilities stop raising once their range is empty.
        // Around8RemoveParameterUpAll uses up four neighbours, then gives 0, leaving itself and
        // the Farm at (0, 0).
        int facilitiesLeft = 6;
    } cases[] = {
        {{Passive, {"4"}}, {4}},
        {{FacilityCount, {"2"}}, {10}},
        {{FacilityCountByID, {"2"}, {"Farm"}}, {8}},
        {{AroundFacilityCount, {"2"}}, {4}},
        {{AroundFacilityCountByID, {"2"}, {"Farm"}}, {2}},
        {{Around8FacilityCountByID, {"2"}, {"Farm"}}, {6}},
        {{FarRewordUp, {"3"}}, {6}},
        {{FirstHalfTime, {"3"}}, {3}},
        {{LatterHalfTime, {"3"}}, {0}},
        {{DevelopmentLevelCountParameterUp, {"2", "4"}}, {2}},
        {{DevelopmentLevelCountParameterUp, {"2", "0"}}, {0}},
        {{DevelopmentLevelOverParameterUp, {"2", "6"}}, {2}},
        {{DevelopmentLevelOverParameterUp, {"2", "7"}}, {0}},
        {{EveryWorkCompleteSelf, {"3", "2"}}, {0, 0, 3, 3, 6}},
        {{Double, {"10", "99"}}, {0, 10, 30, 70}},
        {{Double, {"10", "-1"}}, {0, 0}},
        {{RateParameterUp, {"7", "100"}}, {7}},
        {{RateParameterUp, {"7", "0"}}, {0}},
        {{RateParameterUp_FacilityCount, {"7", "1", "33"}, {"Farm"}}, {7, 7, 7, 7}},
        {{RateParameterUp_FacilityCount, {"7", "0", "100"}, {"Mill"}}, {0}},
        {{ResourceCount, {"2", "3"}, {"Parts"}}, {6}},
        {{ResourceCount, {"2", "0"}, {"Parts"}}, {10}},
        {{UseAllResource, {"2"}}, {12}},
        {{EveryUseResourcePassive, {"3", "2"}, {"Parts"}}, {3, 6, 6}, 1},
        {{EveryUseResourcePassive_UpperLimit, {"3", "1", "4"}, {"Parts"}}, {3, 6, 6}, 3},
        {{UseResourceParameterUp, {"9", "2"}, {"Parts"}}, {9, 9, 0}, 1},
        {{UseResourceDecreaseParameterUp, {"9", "3"}, {"Parts", "Farm"}}, {9}, 4},
        {{UseResourceDecreaseParameterUp, {"9", "3"}, {"Parts", "Mill"}}, {9}, 3},
        {{UseResourceFacilityRemoveParameterUpByID, {"9", "2"}, {"Parts", "Mill"}}, {9, 0}, 3, 5},
        {{FacilityRemoveParameterUpAll, {"9", "100"}}, {9, 9, 9, 9, 9, 0}, 5, 1},
        {{Around8RemoveParameterUpAll, {"9", "100"}}, {9, 9, 9, 9, 0}, 5, 2},
        {{AroundFacilityRemoveParameterUpAll, {"9", "100"}}, {9, 9, 0}, 5, 4},
        {{FacilityRemoveParameterUpByID, {"9", "100"}, {"Farm"}}, {9, 9, 9, 9, 0}, 5, 2},
        {{Around8FacilityRemoveParameterUpByID, {"9", "100"}, {"Farm"}}, {9, 9, 9, 0}, 5, 3},
        {{FacilityRemoveParameterUpAll, {"9", "0"}}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("case {}: {}", &c - cases, EnumName(c.rule.Type)));
        StartRun();
        for (const Vec2Int cell : {Vec2Int{0, 0}, {1, 1}, {3, 3}, {1, 2}})
            Place(cell.x, cell.y, "Farm");
        Place(2, 1, "Mill");
        Stock(ResourceType::Parts) = 5;
        Stock(ResourceType::Food) = 1;
        Put(c.rule);
        EXPECT_EQ(CompleteTimes(std::ssize(c.raises)), c.raises);
        EXPECT_EQ(Stock(ResourceType::Parts), c.partsLeft);
        EXPECT_EQ(std::ssize(GameLogicUtility::GetAllFacility(Context())), c.facilitiesLeft);
    }
}

// The watcher at (2, 2) and a Mill at (1, 2) leave 23 Farms on the 25 cells. The Mill costs each
// range that contains it one hit: the row gives 3, the column 4 and the eight neighbours 7. The
// payout threshold is inclusive, as 10 passes and 11 does not.
TEST_F(RewardRules, WatchersHearOnlyListedFacilitiesInTheirRange) {
    const struct {
        Rule rule;
        int count;
        int payouts = 0;
    } cases[] = {
        {{EveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 23},
        {{LREveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 1},
        {{AroundEveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 3},
        {{Around8EveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 7},
        {{HorizontalEveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 3},
        {{VerticalEveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 4},
        {{HVEveryWorkCompleteByID, {"1", "1"}, {"Farm"}}, 7},
        {{EveryWorkCompleteByID_Rate, {"2", "100"}, {"Mill"}}, 2},
        {{EveryWorkCompleteByID_Rate, {"2", "0"}, {"Farm"}}, 0},
        {{EveryWorkCompleteByID_Reward, {"2", "10"}, {"Mill"}}, 2},
        {{EveryWorkCompleteByID_Reward, {"2", "11"}, {"Mill"}}, 0},
        {{RateParameterUp_Carryover, {"1", "0", "2"}}, 16},
        {{FacilityWorkEndRewardRate, {"1", "100"}, {"Farm"}}, 0, 23},
        {{Around8FacilityWorkEndRewardRate, {"1", "100"}, {"Farm"}}, 0, 7},
        {{LRAllFacilityWorkEndRewardRate, {"1", "100"}, {"Farm"}}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("case {}: {}", &c - cases, EnumName(c.rule.Type)));
        StartRun();
        const FacilityBase* watcher = Put(c.rule);
        Place(1, 2, "Mill");
        for (LandTile* tile : Context().Tiles) {
            if (!tile->Facility())
                tile->AddFacility("Farm", false);
            // The watcher does not complete by itself, so its own work count consists of payouts
            // that its rule set off.
            if (tile->Facility() != watcher)
                tile->ConstantRewardTask(10, false, false);
        }
        StepFrames(3);
        EXPECT_EQ(watcher->PermanentAbilityCount, c.count);
        EXPECT_EQ(watcher->StageRecord->workCount, c.payouts);
    }
}

// Three parts gained in one call count per unit, 2 x 3 = 6, while energy is not listed and adds
// nothing. The facility that lists Farm hears one removal of the two, and the other hears both.
TEST_F(RewardRules, GainsAndRemovalsEnhanceAndTheCountOutlivesALevelUp) {
    Put({EveryGetResourcePassive, {"2"}, {"Food", "Parts"}});
    const FacilityBase* listed = Put({EveryRemoveFacility, {"3"}, {"Farm"}}, 0, 0);
    const FacilityBase* all = Put({EveryRemoveFacilityAll, {"3"}}, 0, 1);
    ResourceUtility::GetResource(ResourceType::Parts, 3, Context(), true);
    ResourceUtility::GetResource(ResourceType::Energy, 3, Context(), true);
    for (const char* id : {"Farm", "Mill"})
        Place(4, 4, id)->OwnerTile()->RemoveFacility(true);
    EXPECT_EQ(listed->PermanentAbilityCount, 3);
    EXPECT_EQ(all->StageRecord->enhanceValue, 6);

    // Subscribed this late so that the single report is the one made by the level-up, which passes
    // on the stored 6.
    const Recorded reports(Context().OnUseFacilityAbilitySubject);
    Tile(2, 2)->LevelUpFacility(true);
    EXPECT_THAT(ValuesOf(reports, UseFacilityAbilityType::EnhanceCount), ElementsAre(6));
    EXPECT_EQ(Complete(), 6);
}

TEST_F(RewardRules, AHitSpendsTheCarriedAmount) {
    Put({RateParameterUp_Carryover, {"1", "100", "5"}});
    Place(1, 1, "Farm");
    Complete(1, 1);
    // The Farm's completion stores 5, the first hit pays 1 + 5, and the second is back to 1
    // because the store is empty.
    EXPECT_THAT(CompleteTimes(2), ElementsAre(6, 1));
}

// Boosted, the rule asks 4 parts and gives 18, so 7 parts pay for one raise and the 3 left are too
// few. Without the ground the cost is 2 again, and those 3 suffice.
TEST_F(RewardRules, ResourceBoostDoublesCostAndRaise) {
    Lay({SetTileParameter_ResourceBoost});
    Put({UseResourceParameterUp, {"9", "2"}, {"Parts"}});
    Stock(ResourceType::Parts) = 7;
    EXPECT_THAT(CompleteTimes(2), ElementsAre(18, 0));
    Tile(2, 2)->RemoveGround();
    EXPECT_EQ(Complete(), 9);
}

// Two Farms at 2 each allow 0 to 4, and the single one nearby allows 0 to 2. The status keeps the
// plain 10 and the text shows the greatest raise, since nothing is drawn until a payout. In 60
// draws from five values, the odds of missing a given end are about 0.8^60, or 1.5 in a million.
TEST_F(RewardRules, RandomRewardIsDrawnOnlyDuringAPayout) {
    Place(0, 0, "Farm");
    Place(1, 1, "Farm");
    for (const auto& [type, bound] :
         {std::pair{FacilityCountByIDRandomReward, 5}, {Around8FacilityCountByIDRandomReward, 3}}) {
        FacilityBase* facility = Put({type, {"1", "2"}, {"Farm"}});
        EXPECT_EQ(facility->Status().WorkReward, 10);
        EXPECT_EQ(facility->StatusCommonText, fmt::format("<color=#c7dbd7>(+{})</color>", bound - 1));
        const auto [least, greatest] = std::ranges::minmax(CompleteTimes(60));
        EXPECT_EQ(least, 0);
        EXPECT_EQ(greatest, bound - 1);
    }
}

// The text shows the gain over the row's own 20: (20 + 5 luck + 3 bonus) x 2 = 56, which is 36
// more. It vanishes when the gain is back to nothing.
TEST_F(RewardRules, ChanceTextFollowsLuckAndBonus) {
    const FacilityBase* facility = Put({RateParameterUp, {"1", "20"}});
    EXPECT_EQ(facility->StatusCommonText, "");
    Lay({TileLukUpAbility, {"5"}}, 1, 1);
    Put({FacilityTypeValue, {"3"}, {}, AbilityEffectType::None, AbilityTargetType::FacilityAll}, 0, 0);
    Lay({SetTileParameter_LucBoost});
    EXPECT_EQ(facility->StatusCommonText, "<color=#c7dbd7>(+36)</color>");
    Tile(0, 0)->RemoveFacility(true);
    Tile(1, 1)->RemoveGround();
    Tile(2, 2)->RemoveGround();
    EXPECT_EQ(facility->StatusCommonText, "");
}

// After 5000 completions the doubled value is far beyond an int, so it stops at the greatest one.
// The normal reward of 10 is added as a BigInteger and cannot overflow.
TEST_F(RewardRules, DoublingSaturates) {
    FacilityBase* facility = Put({Double, {"10", "99"}});
    facility->PermanentAbilityCount = 5000;
    EXPECT_EQ(facility->Status().WorkReward, BigInteger(std::numeric_limits<int>::max()) + 10);
}

} // namespace
} // namespace Torv::Testing
