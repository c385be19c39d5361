/*
 * Puts a single rule on a small board, completes its facility a set number of times, and compares
 * stocks, tokens and cells with worked-out results. Unless told otherwise the rule stands at (2,
 * 2), so neighbours and ranges are counted from there. Table-driven tests call StartRun for each
 * case when stocks or the board must start afresh. Many effects are carried out some frames after
 * the completion, which is why StepFrames comes before the expectations.
 */
#include "AbilityFixture.h"

namespace Torv::Testing {
namespace {

using ::testing::ElementsAre;
using ProductionRules = AbilityFixture;

// GetResourceWorkCount with 2, 3, 0 gives 2 energy on every third completion, so 7 completions
// give 4, and the 0 means no limit; with 5 as the limit the facility is gone after the fifth.
// ResourceExchange turns 5 parts into 6 food in two trades and then stalls on the last part. A
// rule that cannot pay, such as GachaStation asking 6 of 5 parts, changes nothing.
TEST_F(ProductionRules, CompletionsChangeStocksTokensAndTheBoard) {
    const struct {
        Rule rule;
        int completions;
        ResourceCounts stock; ///< Energy, parts, food; the run starts with 5 parts.
        // "itself" stands for the ID that Put returns, which is not known when the table is
        // written. An empty string means that the cell ends up empty.
        std::string becomes = "itself";
        // Generation stops where free cells run out: three completions of
        // GenerateFacilityRate_Down ask for 6 Farms and get 3, and the limited rule asks for 30
        // and fills the 24 cells around its own.
        int farms = 0;
    } cases[] = {
        {{GetResourceRate, {"2", "100"}, {"Food"}}, 2, {0, 5, 4}},
        {{GetResourceRate, {"2", "0"}, {"Food"}}, 2, {0, 5, 0}},
        {{GetResourceWorkCount, {"2", "3", "0"}, {"Energy"}}, 7, {4, 5, 0}},
        {{GetResourceWorkCount, {"2", "3", "5"}, {"Energy"}}, 5, {2, 5, 0}, ""},
        {{GetResourceAroundFacilityWorkCount, {"2", "1"}, {"Energy"}}, 2, {0, 5, 0}},
        {{ResourceExchange, {"2", "3"}, {"Parts", "Food"}}, 4, {0, 1, 6}},
        {{ResourceExchangeLimit, {"2", "3", "3"}, {"Parts", "Food"}}, 4, {0, 1, 6}},
        {{ResourceExchangeLimit, {"1", "3", "2"}, {"Parts", "Food"}}, 2, {0, 3, 6}, ""},
        {{GachaStation, {"9", "6"}}, 1, {0, 5, 0}},
        {{FacilityRemoveWorkCount, {"3"}}, 2, {0, 5, 0}},
        {{FacilityRemoveWorkCount, {"3"}}, 3, {0, 5, 0}, ""},
        {{FacilityRemoveRate, {"100"}}, 1, {0, 5, 0}, ""},
        {{ChangeFacilityRate, {"100"}, {"Mill"}}, 1, {0, 5, 0}, "Mill"},
        {{ChangeFacilityResource, {"4"}, {"Mill", "Parts"}}, 1, {0, 1, 0}, "Mill"},
        {{ChangeFacilityResource, {"-3"}, {"Mill", "Parts"}}, 1, {0, 4, 0}, "Mill"},
        {{ChangeFacilityResource, {"6"}, {"Mill", "Parts"}}, 1, {0, 5, 0}},
        {{ChangeFacilityCount, {"3"}, {"Mill"}}, 2, {0, 5, 0}},
        {{ChangeFacilityCount, {"3"}, {"Mill"}}, 3, {0, 5, 0}, "Mill"},
        {{ChangeFacilityRate_StageStart, {"100"}, {"Mill"}}, 1, {0, 5, 0}},
        {{ChangeRandomFacility}, 1, {0, 5, 0}, "Mill"},
        {{ChangeExistFacility}, 4, {0, 5, 0}},
        {{FacilityLevelup, {"2"}, {"Parts"}}, 1, {0, 3, 0}, ""},
        {{GenerateFacilityRate_Down, {"100", "2"}, {"Farm"}}, 3, {0, 5, 0}, "itself", 3},
        {{GenerateFacilityRate_All, {"100", "2"}, {"Farm"}}, 3, {0, 5, 0}, "itself", 6},
        {{GenerateFacilityUseResource, {"2", "3"}, {"Parts", "Farm"}}, 3, {0, 1, 0}, "itself", 6},
        {{GenerateFacilityUseResource_Limit, {"2", "30"}, {"Parts", "Farm"}}, 1, {0, 3, 0}, "", 24},
    };
    // Keeps Farm out of the random change, whose expected outcome is Mill.
    master.FacilityGroup.RandomChangeIgnoreFacilityGroup = {"Farm"};
    for (const auto& c : cases) {
        // The pointer difference is the index of the case, needed because several cases share a
        // type.
        SCOPED_TRACE(fmt::format("case {}: {}", &c - cases, EnumName(c.rule.Type)));
        StartRun();
        Stock(ResourceType::Parts) = 5;
        const std::string id = Put(c.rule)->ID();
        CompleteTimes(c.completions);
        StepFrames(2);
        EXPECT_EQ(playData.ResourceCount, c.stock);
        EXPECT_EQ(IdAt(2, 2), c.becomes == "itself" ? id : c.becomes);
        EXPECT_EQ(CountOf("Farm"), c.farms);
    }
}

// The boost touches just the first three rules. UseResourceParameterUp pays 4 instead of 2,
// leaving 5 of 9 parts, and GenerateFacilityUseResource doubles both its cost and its Farms. The
// other rows show the plain amounts, for example an exchange of 2 parts for 3 food.
TEST_F(ProductionRules, AResourceBoostDoublesOnlyWhatEachRuleSays) {
    const struct {
        Rule rule;
        ResourceCounts stock; ///< Energy, parts, food, from 9 parts.
        int farms = 0;
    } cases[] = {
        {{UseResourceParameterUp, {"9", "2"}, {"Parts"}}, {0, 5, 0}},
        {{EveryUseResourcePassive, {"3", "2"}, {"Parts"}}, {0, 5, 0}},
        {{GenerateFacilityUseResource, {"2", "1"}, {"Parts", "Farm"}}, {0, 5, 0}, 2},
        {{GetResourceRate, {"2", "100"}, {"Food"}}, {0, 9, 2}},
        {{GetResourceWorkCount, {"2", "1", "0"}, {"Energy"}}, {2, 9, 0}},
        {{ResourceExchange, {"2", "3"}, {"Parts", "Food"}}, {0, 7, 3}},
        {{ChangeFacilityResource, {"4"}, {"Mill", "Parts"}}, {0, 5, 0}},
        {{FacilityLevelup, {"2"}, {"Parts"}}, {0, 7, 0}},
        {{GenerateFacilityRate_All, {"100", "1"}, {"Farm"}}, {0, 9, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.rule.Type));
        StartRun();
        // StartRun clears the board, so the boosting ground has to be laid again for each case.
        Lay({SetTileParameter_ResourceBoost});
        Stock(ResourceType::Parts) = 9;
        Put(c.rule);
        Complete();
        StepFrames(2);
        EXPECT_EQ(playData.ResourceCount, c.stock);
        EXPECT_EQ(CountOf("Farm"), c.farms);
    }
}

// The countdown starts at 2, drops to 1 and 0 as the Farm completes, and returns to 2 once the
// reward is paid. The recorder is subscribed before Put so that it hears the first 2.
TEST_F(ProductionRules, NeighboursDriveTheCountdownAndLeftoversAddOne) {
    const Recorded reports(Context().OnUseFacilityAbilitySubject);
    Put({GetResourceAroundFacilityWorkCount, {"1", "2", "0"}, {"Food"}});
    ApplyItem("Leftovers")->Value = 100;
    Place(2, 1, "Farm");
    Complete(2, 1);
    Complete(2, 1);
    EXPECT_THAT(ValuesOf(reports, UseFacilityAbilityType::Countdown), ElementsAre(2, 1, 0, 2));
    // One unit from the rule and one more from Leftovers.
    EXPECT_EQ(Stock(ResourceType::Food), 2);
}

TEST_F(ProductionRules, RandomGrantsAddUp) {
    Put({GetResouceRateUp, {"100"}, {"Energy"}}, 0, 0);
    Put({GetResourceRateRandom, {"1", "0"}});
    CompleteTimes(200);
    const auto [energy, parts, food] = playData.ResourceCount;
    // Each of the 200 completions grants exactly one unit, so the sum is certain even though the
    // split is random.
    EXPECT_EQ(energy + parts + food, 200);
    EXPECT_LT(parts, std::min(energy, food));

    playData.ResourceCount = {0, 2, 0};
    playData.TokenCount = {};
    Put({GachaStation, {"40", "2"}});
    Complete();
    const auto [draws, moves, coins] = playData.TokenCount;
    // The 40 prizes are spread over energy, food and the three tokens. Parts end at 0, which shows
    // both that the 2 were paid and that none came back as a prize.
    EXPECT_EQ(Stock(ResourceType::Energy) + Stock(ResourceType::Food) + draws + moves + coins, 40);
    EXPECT_EQ(Stock(ResourceType::Parts), 0);
    EXPECT_EQ(IdAt(2, 2), "");
}

TEST_F(ProductionRules, AWaitingExchangeSurvivesALevelUpButNotARemoval) {
    Stock(ResourceType::Parts) = 5;
    Put({ResourceExchange, {"1", "1"}, {"Parts", "Food"}});
    Complete();
    Tile(2, 2)->LevelUpFacility(true);
    Complete();
    Tile(2, 2)->RemoveFacility(true);
    StepFrames(3);
    // One trade out of two went through. Had the level-up dropped the first, the stock would be 0,
    // 5, 0; had the removal let the second pass, it would be 0, 3, 2.
    EXPECT_EQ(playData.ResourceCount, (ResourceCounts{0, 4, 1}));
}

// The value of 1 set on each facility raises food and ShopMoney from 2 to 3. A level-up that also
// paid out would double these counts. The money is the 7 for the removal plus the 10 that the last
// facility earns by completing.
TEST_F(ProductionRules, RemovalPaysOutButALevelUpDoesNot) {
    playData.TokenCount = {};
    const Recorded items(Context().OnAddItemSubject);
    for (const Rule& rule : {Rule{GetResourceDestroyFacility, {"2"}, {"Food"}},
                             {GetToken_Destory, {"2", "99"}, {"ShopMoney"}},
                             {GetItem},
                             {FacilityRemoveReward, {"7"}}}) {
        Put(rule)->AbilityTypeValue.SetValue(1);
        Tile(2, 2)->LevelUpFacility(true);
        Tile(2, 2)->RemoveFacility(true);
    }
    Put({GetToken_WorkEnd, {"2", "100"}, {"FacilityReplace"}});
    Complete();
    EXPECT_EQ(Stock(ResourceType::Food), 3);
    EXPECT_EQ(playData.TokenCount, (TokenCounts{0, 2, 3}));
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(playData.Money, 17);
}

// Two completions come before the level-up and do not count towards the limit of 3 afterwards, so
// the facility goes on the fifth completion and not on the third. Nine parts cover all the trades.
TEST_F(ProductionRules, ALevelUpStartsTheRemovalCountAgain) {
    for (const Rule& rule :
         {Rule{FacilityRemoveWorkCount, {"3"}}, Rule{ResourceExchangeLimit, {"1", "1", "3"}, {"Parts", "Food"}}}) {
        SCOPED_TRACE(EnumName(rule.Type));
        Stock(ResourceType::Parts) = 9;
        const std::string id = Put(rule)->ID();
        for (int completion = 1; completion <= 5; ++completion) {
            if (completion == 3)
                Tile(2, 2)->LevelUpFacility(true);
            Complete();
            StepFrames(2);
            EXPECT_EQ(IdAt(2, 2), completion < 5 ? id : "") << completion;
        }
    }
}

// The item is in the player's possession during both rounds and is attached to the facility only
// in the second. Merely owning it must therefore make no difference.
TEST_F(ProductionRules, OnlyAPipeGivenToTheFacilityMakesItsRandomChangeRare) {
    master.Game.RandomChengeRarityWeight = {0, 100, 0, 1, 0};
    DefineFacility("Castle").Rarity = 3;
    DefineItem("GoldenPipe");
    ItemBase* pipe = logic->AddItem("GoldenPipe");
    for (const bool isGiven : {false, true}) {
        SCOPED_TRACE(isGiven);
        Put({ChangeRandomFacility});
        if (isGiven)
            Tile(2, 2)->Facility()->AbilityItems.emplace_back(pipe);
        Complete();
        EXPECT_EQ(IdAt(2, 2) == "Castle", isGiven);
    }
}

TEST_F(ProductionRules, NoRuleHeedsTheWorkerlessParameter) {
    master.Game.DefaultCharacterCount = 2;
    DefineAbility("Workerless", Item_CharacterNone, AbilityEffectType::None, AbilityTargetType::None);
    DefineItem("Whistle", {"Workerless"});
    StartRun();
    logic->AddItem("Whistle");
    // Confirms that the parameter really is set; otherwise the count below would prove nothing.
    ASSERT_EQ(playData.CharacterNone, 1);
    Put({AddCharacter});
    NextStage();
    // Two workers from the start and one from AddCharacter.
    EXPECT_EQ(std::ssize(Context().CharacterManager->Characters()), 3);
}

TEST_F(ProductionRules, RemovedFacilitiesComeBack) {
    Lay({RegenerateFacility_Self, {"100"}}, 0, 0);
    Put({RegenerateFacility_UpDown, {"100"}});
    Place(0, 0, "Mill")->OwnerTile()->RemoveFacility(true);
    // A removal at (2, 1) refills (2, 3), the cell across from it. The Farm gets there first, and
    // the Mill that goes next must not push it out.
    for (const char* id : {"Farm", "Mill"})
        Place(2, 1, id)->OwnerTile()->RemoveFacility(true);
    EXPECT_EQ(IdAt(0, 0), "Mill");
    EXPECT_EQ(IdAt(2, 3), "Farm");
}

// Both rules act when the stage begins, and the 2 parts just cover the second one's cost. The
// first test in the table above this one shows that a mere completion does not set off
// ChangeFacilityRate_StageStart.
TEST_F(ProductionRules, StageStartChanges) {
    Stock(ResourceType::Parts) = 2;
    Put({ChangeFacilityRate_StageStart, {"50"}, {"Mill"}}, 0, 0)->AbilityTypeValue.SetValue(1);
    Put({ChangeFacilityResource_StageStart, {"2"}, {"Mill", "Parts"}});
    playData.Money = 1000;
    NextStage();
    EXPECT_EQ(CountOf("Mill"), 2);
}

TEST_F(ProductionRules, ImmediateChangePaysOnceEvenWhenThePaymentIsRefunded) {
    Put({ChangeFacilityResource_Immediate, {"2"}, {"Mill", "Parts"}});
    int payments = 0;
    // Giving the parts back from inside the payment tempts the rule to pay again while it is still
    // changing. The cap at 5 ends the recursion, so that a repeated payment gives a wrong count
    // instead of an endless loop.
    const auto refund = Context().OnUseResourceSubject.Subscribe([&] {
        if (++payments < 5)
            ResourceUtility::GetResource(ResourceType::Parts, 2, Context(), true);
    });
    ResourceUtility::GetResource(ResourceType::Parts, 2, Context(), false);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(IdAt(2, 2), "Mill");
}

TEST_F(ProductionRules, ItemsWidenGenerationAndTurnAChangeIntoACopy) {
    Put({GenerateFacilityRate_Down, {"100", "20"}, {"Farm"}});
    ApplyItem("Collar");
    Complete();
    // The rule asks for 20 Farms, and with the item all 8 surrounding cells are open to it.
    EXPECT_EQ(CountOf("Farm"), 8);

    Place(0, 0, "Mill")->PermanentAbilityCount = 7;
    // Put runs while the list is being built, so the facility stands before the item is applied.
    // With Farm and the facility's own ID excluded, the Mill at (0, 0) is the one left to copy,
    // and its count of 7 has to come along.
    master.FacilityGroup.RandomChangeIgnoreFacilityGroup = {"Farm", Put({ChangeExistFacility})->ID()};
    ApplyItem("CamouflageCloak");
    Complete();
    EXPECT_EQ(IdAt(2, 2), "Mill");
    EXPECT_EQ(Tile(2, 2)->Facility()->PermanentAbilityCount, 7);
}

// Cases share one run, and each reads a parameter of its own. The upgrade count is the exception
// to the rule: it stays at 1 after the removal.
TEST_F(ProductionRules, ParametersHoldWhileTheirAbilityDoes) {
    const struct {
        Rule rule;
        std::function<int()> read;
        int held;
        int left = 0;
    } cases[] = {
        {{SetTileParameter_PriorityRemove}, [&] { return Tile(2, 2)->IsPriorityRemove; }, 1},
        {{SetTileParameter_PriorityGenerate}, [&] { return Tile(2, 2)->IsPriorityGenerate; }, 1},
        {{SetTileParameter_ProhibitedWork}, [&] { return Tile(2, 2)->IsProhibitedWork; }, 1},
        {{Dev_TokenUP, {"2"}, {"ShopMoney"}}, [&] { return playData.TokenRewardUPCount[2]; }, 2},
        {{RarityRateUp, {"5"}}, [&] { return playData.RarityRateUpValue2; }, 5},
        {{GetResouceRateUp, {"5"}, {"Parts"}}, [&] { return playData.GetResourceRateUPList[1]->Value(); }, 5},
        {{AddCharacter}, [&] { return std::ssize(Context().CharacterManager->Characters()); }, 1},
        {{AddFacilityUpgradeCount}, [&] { return playData.AddFacilityUpgradeCount; }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.rule.Type));
        Put(c.rule);
        EXPECT_EQ(c.read(), c.held);
        Tile(2, 2)->RemoveFacility(true);
        EXPECT_EQ(c.read(), c.left);
    }
}

} // namespace
} // namespace Torv::Testing
