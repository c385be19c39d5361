/*
 * Generates one row per AbilityType value and runs them all through the table of kinds, the row
 * check, placement previews and long random games. DefineEveryKind swaps generated rows into the
 * master tables and has to run before StartRun; the ID lists it fills then tell the tests what
 * they may place, lay or hand out. Choices come from a seeded generator, so a failing seed can be
 * replayed. Two smaller tests feed in bad rows on purpose and compare the resulting messages in
 * order.
 */
#include "AbilityFixture.h"
#include "abilities/AbilityCheck.h"
#include "support/LogCapture.h"

namespace Torv::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AllKinds : public AbilityFixture {
public:
    // Casts the indices of the enum's name table, so it is right only while the enumerators run
    // from 0 without gaps. The result ascends, which lets it be compared with a sorted list.
    static std::vector<AbilityType> Types() {
        std::vector<AbilityType> types;
        for (std::size_t i = 0; i < EnumNames<AbilityType>::Values.size(); ++i)
            types.push_back(static_cast<AbilityType>(i));
        return types;
    }

    // Yields 0 to count - 1, which Any relies on for indexing, so count must be at least 1.
    int Pick(int count) { return m_random.NextInt(count); }

    /// One random but well-formed row of every kind, with an owner that suits it. Facility IDs are "F0", "F1" and so
    /// on.
    void DefineEveryKind(std::uint32_t seed) {
        // The running game goes first, so that none is alive while its tables are emptied and
        // refilled.
        logic.reset();
        // The unsigned product wraps around, so that neighbouring seeds such as 1 and 2 start from
        // very different states.
        m_random = XorShiftRandom::FromSeed(seed * 2654435761u);
        runtime.RandomSource().seed(seed);
        master.Ability.AbilityDataList.clear();
        // Resizing keeps the leading rows, while abilities and grounds start from nothing. A
        // second call therefore does not pile new rows on the old ones.
        master.Facility.FacilityDataList.resize(2);
        master.FacilityLevel.FacilityDataList.resize(6);
        master.Ground.GroundDataList.clear();
        master.Item.ItemDataList.resize(3);
        facilities = grounds = items = {};

        Texts facilityRules;
        for (const AbilityType type : Types()) {
            const std::string id(EnumName(type));
            const RowShape& shape = AbilityBuilder::FindKind(type)->Shape;
            const bool isItem = shape.Owner == OwnerNeed::Item;
            auto target = static_cast<AbilityTargetType>(Pick(isItem ? 5 : 17));
            // A kind that works on facilities only cannot aim at workers, and the check at the end
            // would reject the row.
            if (shape.IsForFacilitiesOnly && target == AbilityTargetType::CharacterAll)
                target = AbilityTargetType::FacilityAll;
            auto& row = DefineAbility(
                id, type, static_cast<AbilityEffectType>(isItem && Pick(2) ? 21 + Pick(8) : 1 + Pick(20)), target);
            row.TargetValues = {Name(NameKind::Facility)};
            // Three times in four the value is 1, 2 or 3; otherwise it is 60, which brings large
            // amounts and long times into play.
            for (std::size_t i = 0; i < shape.Values.size(); ++i)
                row.TypeValues.push_back(std::to_string(Pick(4) ? 1 + Pick(3) : 60));
            for (const NameKind name : shape.Names)
                row.TypeTargetValues.push_back(Name(name));
            // A kind with an open-ended list of names gets one name beyond its fixed ones.
            if (shape.MoreNames != NameKind::Unread)
                row.TypeTargetValues.push_back(Name(shape.MoreNames));

            // Each item kind gets an item that shares its ID. It never enters facilityRules, so no
            // facility below can draw it.
            if (isItem) {
                items.push_back(DefineItem(id, {id}).ID);
                continue;
            }
            facilityRules.push_back(id);
            if (shape.Owner != OwnerNeed::Facility)
                grounds.push_back(DefineGround(id, {id}).ID);
        }
        // This waits until the loop above is done because the second, random rule is drawn from
        // the complete list. The ID is formatted before the push, so numbering starts at F0.
        for (const auto& id : facilityRules)
            facilities.push_back(
                DefineFacility(fmt::format("F{}", facilities.size()), {id, Any(facilityRules)}, 10, 1).ID);
        // A fatal assertion only leaves this function, so a caller that must stop as well has to
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_THAT(CheckAbilities(), ElementsAre());
    }

    // Returns a copy because the list is often a temporary, as in Name. The list must not be
    // empty.
    std::string Any(const Texts& ids) { return ids[Pick(std::ssize(ids))]; }
    Vec2Int AnyCell() { return {Pick(5), Pick(5)}; }

    // Does nothing when the drawn cell refuses the facility, so a call is an attempt and not a
    // promise.
    void PlaceAnywhere(const std::string& id) {
        if (const Vec2Int cell = AnyCell(); Context().Tiles.At(cell)->IsPlaceableFacility(id))
            Place(cell.x, cell.y, id);
    }

    /// Everything that a preview must leave alone.
    std::string Fingerprint() {
        // The generator's state is part of the text, so even a preview that merely draws a random
        // number shows up as a change.
        auto text =
            fmt::format("{} {} {} {} {} {} {} {} {}", playData.Money, fmt::join(playData.ResourceCount, ","),
                        fmt::join(playData.TokenCount, ","), fmt::join(playData.TokenRewardUPCount, ","),
                        playData.AddFacilityUpgradeCount, playData.RarityRateUpValue2, playData.DevelopmentLevel,
                        Context().CharacterManager->Characters().size(), RandomManager::Instance().AbilityRandom.state);
        for (const LandTile* tile : Context().Tiles) {
            text += fmt::format("|{} {} {} {} {} {}", tile->AddLuck, tile->IsResourceBoost, tile->IsLucBoost,
                                tile->IsProhibitedWork, tile->IsPriorityRemove, tile->IsPriorityGenerate);
            if (const FacilityBase* facility = tile->Facility())
                text += fmt::format(" {} {} {}", facility->ID(), facility->PermanentAbilityCount,
                                    facility->AbilityTypeValue.Value());
        }
        return text;
    }

    Texts facilities, grounds, items;

protected:
    // Tests add facilities while a run is in progress. With room reserved, level rows already in
    // the vector are not moved until it outgrows 1024.
    void SetUp() override { master.FacilityLevel.FacilityDataList.reserve(1024); }

private:
    // Facility numbers are drawn before those facilities exist. They need to be defined by the
    // time DefineEveryKind calls the check, which reports unknown facility names.
    std::string Name(NameKind kind) {
        switch (kind) {
        case NameKind::Resource:
            return Any({"Energy", "Parts", "Food"});
        case NameKind::Token:
            return Any({"FacilityRelottery", "FacilityReplace", "ShopMoney"});
        case NameKind::Item:
            return "MeltedDryIce";
        case NameKind::Ability:
            return Any({"Passive", "ConstantReward", "AddCharacter", "FacilityRemoveRate"});
        default:
            return Pick(2) ? "Farm" : fmt::format("F{}", Pick(100));
        }
    }

    XorShiftRandom m_random;
};

// Comparing sorted lists catches both mistakes: a kind listed twice makes the list too long, and
// one left out makes it too short.
TEST_F(AllKinds, EveryTypeHasExactlyOneLineInTheTable) {
    std::vector<AbilityType> listed;
    for (const auto& table : {FacilityAbilityKinds(), ItemAbilityKinds()}) {
        for (const auto& kind : table)
            listed.push_back(kind.Type);
    }
    std::ranges::sort(listed);
    EXPECT_EQ(listed, Types());
}

// The two unusable abilities are logged in the order listed, and the Passive still counts: 10 + 4
// = 14. The item's Double fails in the same way without stopping the run.
TEST_F(AllKinds, AnAbilityThatCannotBeBuiltSparesTheOthers) {
    DefineAbility("Odd", static_cast<AbilityType>(999), {}, {});
    DefineFacility("Mixed", {"Missing", "Odd", Define({Passive, {"4"}})});
    DefineItem("Charm", {Define({Double, {"1", "1"}})});
    const LogCapture log;
    EXPECT_EQ(Place(0, 0, "Mixed")->Status().WorkReward, 14);
    logic->AddItem("Charm");
    EXPECT_THAT(log.Errors(), ElementsAre("アビリティMissingが見つかりませんでした",
                                          "アビリティのタイプ999が見つかりませんでした", HasSubstr("Double")));
}

// Faults within a row come first, in order of definition, and those that depend on the owner
// follow. The first value of ConstantReward may be a fraction, while the same "1.5" is refused for
// Passive. Only Define advances the number after #, so Round uses none up.
TEST_F(AllKinds, TheCheckNamesEachBadRow) {
    Define({ConstantReward, {"1.5"}});
    Define({Passive, {"1.5"}});
    Define({ChangeFacilityResource, {"1"}, {"Castle", "Gold"}});
    DefineAbility("Round", Item_EveryRoundParameterUp_WorkCount, AbilityEffectType::WorkRewordUp_Mul,
                  AbilityTargetType::CharacterAll)
        .TypeValues = {"5"};
    DefineItem("Charm", {"Missing", "Round", Define({Passive, {"1"}, {}, {}, AbilityTargetType::LeftAll})});
    EXPECT_THAT(CheckAbilities(),
                ElementsAre("Ability ConstantReward#1: TypeValues[1] is missing",
                            "Ability Passive#2: TypeValues[0] \"1.5\" is not an integer",
                            "Ability ChangeFacilityResource#3: TypeTargetValues[0] \"Castle\" is not a facility",
                            "Ability ChangeFacilityResource#3: TypeTargetValues[1] \"Gold\" is not a resource",
                            "Ability Round: Item_EveryRoundParameterUp_WorkCount has no value for workers, so it "
                            "cannot target CharacterAll",
                            HasSubstr("ConstantReward#1: ConstantReward needs a facility as its owner"),
                            "Ability Missing: no such row (listed by Charm)",
                            "Ability Passive#4: LeftAll needs a facility or a ground as its owner (listed by Charm)"));
}

TEST_F(AllKinds, APreviewLeavesTheRunAsItWas) {
    DefineEveryKind(1);
    StartRun();
    Place(2, 1, "Farm");
    Place(1, 2, "Farm");
    // Stocks above zero let a preview that wrongly pays a cost show up in the fingerprint.
    playData.ResourceCount = {9, 9, 9};
    const std::string before = Fingerprint();
    // Subscribed after the Farms are placed, so that whatever is recorded comes from a preview.
    const Recorded reports(Context().OnUseFacilityAbilitySubject);
    const Recorded workers(Context().OnAddCharacterSubject);
    Texts previewed = facilities;
    for (const auto& id : items)
        previewed.push_back(DefineFacility(id, {id}).ID);
    for (const auto& id : previewed) {
        // Item kinds log errors when a facility carries them. The capture takes in those expected
        // messages.
        const LogCapture itemKindsOnAFacility;
        // One preview is on a free cell with Farms beside it, the other on a cell that a Farm
        // already occupies.
        Tile(2, 2)->FacilityPlaceTest(id);
        Tile(2, 1)->FacilityPlaceTest(id);
        StepFrames(2);
        ASSERT_EQ(Fingerprint(), before) << id;
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(workers.empty());
}

/// A handful of fixed seeds, each a case of its own, so that they run side by side. These fail through the sanitizers,
/// and through any error or task exception in the log.
class RandomKinds : public AllKinds, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomKinds, RunOnARandomBoardClean) {
    master.Game.DefaultCharacterCount = 2;
    DefineStages(std::vector<int>(20, 0));
    // Without the wrapper, a failed row check would return from DefineEveryKind and the game would
    // still be played on bad rows.
    ASSERT_NO_FATAL_FAILURE(DefineEveryKind(GetParam()));
    playData.IsContinue = false;
    StartRun();
    for (int turn = 1; turn <= 150; ++turn) {
        playData.ResourceCount[Pick(3)] += 3;
        const Vec2Int cell = AnyCell();
        const Vec2Int other = AnyCell();
        // Looked up anew each turn, because StartRun may have been called at the end of the
        // previous one.
        LandTile* tile = Context().Tiles.At(cell);
        // Actions 0 to 3 place a facility, which keeps the board filling up. A draw of 5, 6 or 7
        // whose extra condition does not hold falls through to the last branch and becomes a
        // preview, like 9.
        const int action = Pick(10);
        if (action < 4)
            PlaceAnywhere(Any(facilities));
        else if (action == 4)
            tile->AddGround(Any(grounds));
        else if (action == 5 && turn % 2 == 0)
            logic->AddItem(Any(items));
        else if (action == 6 && tile->Facility())
            PlaceAnywhere(tile->Facility()->ID());
        else if (action == 7 && tile->Facility() && cell != other)
            logic->ReplaceFacility({cell, other});
        else if (action == 8)
            tile->RemoveFacility(true);
        else if (const auto id = Any(facilities); tile->IsPlaceableFacility(id))
            tile->FacilityPlaceTest(id);
        Context().Tiles.At(other)->WorkForceEndTask(1, false);
        StepFrames(4, 0.1f);

        if (turn % 25 == 0)
            NextStage();
        // On turns 50, 100 and 150 the stage advances first, then the run restarts from the play
        // data as a continued game.
        if (turn % 50 == 0) {
            playData.IsContinue = true;
            StartRun();
        }
    }
    // Guards against a game that passes merely because nothing in it ever worked.
    EXPECT_GT(playData.PlayRecordData.totalWorkCount, 0);
}

// Seed 108 once climbed to the highest development level, which was then taken one level at a time.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomKinds, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 108),
                         [](const auto& seed) { return std::to_string(seed.param); });

} // namespace
} // namespace Torv::Testing
