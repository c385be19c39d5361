/*
 * Breaks a value in the middle of a run and checks that workers, draws and the stage clock carry
 * on while the fault goes to the log. The fixture is also the ability builder, so the abilities it
 * hands out share one flag with the test. A test starts its run while values still work,
 * subscribes its recorders, calls Break(true) and only then steps the time under a LogCapture.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

/// A plain value ability whose value throws while `isBroken` is set, as a formula with a name it does not know does.
class BreakableAbility : public PassiveAbility {
public:
    explicit BreakableAbility(std::shared_ptr<const bool> isBroken) : m_isBroken(std::move(isBroken)) {}

protected:
    float GetValueImple(IAbilityUser* user) override {
        // Read on each call, so a flag set after the ability was built still takes effect.
        if (*m_isBroken)
            throw std::invalid_argument("unknown name");
        return PassiveAbility::GetValueImple(user);
    }

private:
    std::shared_ptr<const bool> m_isBroken;
};

class BrokenValueTest : public LogicFixture, public IAbilityBuilder {
protected:
    // Set in the constructor, so the builder is in place before a test body starts a run.
    BrokenValueTest() { abilityBuilder = this; }

    AbilityBase* CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* tile, GameLogicContext& context,
                               bool isTest) override {
        return AbilityBase::Setup(std::make_unique<BreakableAbility>(isBroken), id, owner, tile, context, isTest);
    }

    void Break(bool broken) { *isBroken = broken; }

    std::shared_ptr<bool> isBroken = std::make_shared<bool>(false);
};

TEST_F(BrokenValueTest, AWorkerWhoseSpeedCannotBeWorkedOutWalksOnAtTheBaseSpeed) {
    // A single worker, so the recorded moves form one walk.
    master.Game.DefaultCharacterCount = 1;
    DefineAbility("Boots", AbilityType{}, AbilityEffectType::CharaMoveSpeedUp, AbilityTargetType::CharacterAll, {"10"});
    DefineItem("Boots", {"Boots"});
    StartRun();
    logic->AddItem("Boots");
    Recorded moves(logic->OnUpdateCharacter());
    Break(true);
    {
        const LogCapture log;
        StepSeconds(5.5f);
        // ElementsAre with one matcher demands exactly one error, although the speed is asked for
        // again at later steps.
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Ability Boots: unknown name"))) << "once, for every step";
    }
    std::vector<float> times;
    for (const auto& move : moves)
        if (move.UpdateType == CharacterUpdateType::MoveStart ||
            move.UpdateType == CharacterUpdateType::MoveStart_StageFirst)
            times.push_back(move.Time);
    // At one second a step, 5.5 seconds hold at least five starts.
    EXPECT_THAT(times, SizeIs(::testing::Ge(5)));
    EXPECT_THAT(times, Each(1.0f)) << "the base speed, without the boots";
}

// What a worker's arrival sets off (a facility's or an item's listener that reads a value) cannot end its walk: the
// publication contains each listener.
TEST_F(BrokenValueTest, AWorkerWhoseArrivalSetsOffABrokenValueWalksOn) {
    master.Game.DefaultCharacterCount = 1;
    StartRun();
    Recorded moves(logic->OnUpdateCharacter());
    SubscriptionBag listeners;
    // Every tile gets the listener, so the route the worker takes does not matter.
    for (LandTile* tile : Context().Tiles)
        tile->OnCharacterIn()
            .Subscribe([this](CharacterBase*) {
                if (*isBroken)
                    throw AbilityFault("Trap", "unknown name");
            })
            .AddTo(listeners);
    Break(true);
    {
        const LogCapture log;
        StepSeconds(5.5f);
        // Each also passes on an empty list, so this line proves that a listener threw at all.
        EXPECT_THAT(log.Errors(), Not(IsEmpty()));
        EXPECT_THAT(log.Errors(), Each(HasSubstr("Ability Trap: unknown name")));
    }
    int steps = 0;
    for (const auto& move : moves)
        steps += move.UpdateType == CharacterUpdateType::MoveStart ||
                 move.UpdateType == CharacterUpdateType::MoveStart_StageFirst;
    EXPECT_GE(steps, 5);
}

TEST_F(BrokenValueTest, TheStageClockOpensItsDrawAndEndsTheStageAroundABrokenValue) {
    DefineFacilities("F", 3);
    DefineAbility("Bonus", AbilityType{}, AbilityEffectType::WorkRewordUp, AbilityTargetType::SelfFacility, {"5"});
    DefineFacility("Mill", {"Bonus"});
    Stage(0).FacilityUpgradeCount = 1;
    StartRun();
    // Placed while values still work; only what the clock does afterwards meets the fault.
    Place(1, 1, "Mill");
    Recorded draws(logic->SendUpgradeFacilityInfo());
    Recorded ends(logic->OnStageEnd());
    Break(true);
    {
        const LogCapture log;
        StepFrames(2);
        ASSERT_THAT(draws, SizeIs(1));
        EXPECT_THAT(log.Errors(), Not(IsEmpty()));
        EXPECT_THAT(log.Errors(), Each(HasSubstr("Ability Bonus")));
    }
    // value() throws when the tile shows no facility, so a mill dropped from the draw fails here.
    const auto& mill = draws[0].CurrentTileDataList.At(1, 1).Facility.value();
    EXPECT_EQ(mill.ID, "Mill");
    EXPECT_EQ(mill.Status.Level, 1) << "what can be known of it";

    Break(false);
    logic->ExecuteUpgradeFacility({.IsSkip = true});
    // The skip has to close the draw first; 61 seconds then reach one stage end but not a second.
    StepSeconds(61);
    EXPECT_THAT(ends, SizeIs(1));
}

} // namespace
} // namespace Torv::Testing
