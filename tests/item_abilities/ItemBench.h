/*
 * Builds a small game model by hand for the item and facility ability tests. A test adds rows to
 * the master tables through the Define and Hold helpers, drives the model by publishing on the
 * stage subjects and tiles, and reads the results from the player data or from the recorded
 * ability events. Time passes only when a test steps frames, and random draws can be fixed one at
 * a time.
 */
#pragma once

#include "abilities/AbilityBuilder.h"
#include "engine/runtime/Palette.h"
#include "model/board/CharacterManager.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/RandomManager.h"
#include "model/rules/TokenUtility.h"
#include "support/CoreFixture.h"
#include <gmock/gmock.h>

namespace Torv::App::InGame::Model {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty 5 x 5 board with no clock and no workers. It knows the facilities "A", "B" and "C", which pay 10 per work
/// and have three levels.
struct ItemBench : Testing::CoreServices {
    using enum AbilityType;
    using enum AbilityEffectType;

    ItemBench() {
        // Live objects point into the tables, which must not move as tests add rows.
        constexpr std::size_t k_room = 64;
        master.Ability.AbilityDataList.reserve(k_room);
        master.Item.ItemDataList.reserve(k_room);
        master.Facility.FacilityDataList.reserve(k_room);
        // This table fills first, as each facility takes three rows: 64 rows hold 21 facilities,
        // of which "A", "B" and "C" are already three.
        master.FacilityLevel.FacilityDataList.reserve(k_room);
        for (const char* id : {"A", "B", "C"})
            DefineFacility(id);

        playData.StageRecordList.push_back(std::make_shared<StageRecordData>());
        RandomManager::Instance().ShuffleSeed();
        // The stage streams enter the context before the managers and tiles receive it, so nothing
        // set up from it can meet an unset stream.
        context.OnStagePreStartObservable = stagePreStart.AsStream();
        context.OnStageStartObservable = stageStart.AsStream();
        context.OnStageEndObservable = stageEnd.AsStream();
        context.CharacterManager = std::make_unique<CharacterManager>();
        context.DevelopmentLevelManager = std::make_unique<DevelopmentLevelManager>();
        context.DevelopmentLevelManager->Setup(context);
        context.ItemManager = std::make_unique<ItemManager>();
        context.ItemManager->Setup(context);
        context.Tiles.Build(5, 5, context);
        context.OnUseItemAbilitySubject.Subscribe([this](const auto& args) { reports.push_back(args); }).AddTo(bag);
        context.OnUseFacilityAbilitySubject.Subscribe([this](const auto& args) { marks.push_back(args); }).AddTo(bag);
    }

    // Runs while all members are still alive, so clearing the board and the items, and the one
    // frame stepped after that, can still reach the context and the subjects.
    ~ItemBench() {
        context.Tiles.Clear();
        context.ItemManager->Clear();
        runtime.Step();
    }

    // Numbers the ability by the rows already present, so IDs stay unique as long as rows are only
    // appended. The returned ID goes into a facility's or an item's ability list.
    std::string Define(AbilityType type, Texts values = {}, Texts names = {}, AbilityEffectType effect = Item_Coin,
                       AbilityTargetType target = AbilityTargetType::None, Texts targets = {}) {
        auto& rows = master.Ability.AbilityDataList;
        rows.push_back({fmt::format("Ability{}", rows.size()), type, values, names, effect, target, targets});
        return rows.back().ID;
    }

    void DefineFacility(const std::string& id, const Texts& abilities = {}) {
        master.Facility.FacilityDataList.push_back(
            {.ID = id, .IsWork = true, .IsReword = true, .CanAutoWork = true, .MaxLevel = 3, .Prefab = id});
        // All levels share the reward and the abilities, so a level-up by itself leaves the payout
        // at 10.
        for (int level = 1; level <= 3; ++level)
            master.FacilityLevel.FacilityDataList.push_back({.ID = id,
                                                             .FacilityID = id,
                                                             .Level = level,
                                                             .WorkTime = 1,
                                                             .WorkReward = 10,
                                                             .AbilityIDList = abilities});
    }

    /// Gives the player a new item with one ability.
    ItemBase& Hold(AbilityType type, Texts values = {}, Texts names = {}, AbilityEffectType effect = Item_Coin,
                   AbilityTargetType target = AbilityTargetType::None, Texts targets = {}) {
        // One ID serves as ability, item and prefab. It is new on each call, so holding the same
        // type twice gives two separate items.
        const std::string id = Define(type, values, names, effect, target, targets);
        master.Item.ItemDataList.push_back({.ID = id, .Prefab = id, .AbilityIDList = {id}});
        return *context.ItemManager->AddItem(id, false);
    }

    /// An item whose value multiplies the reward of every facility.
    ItemBase& HoldMultiplier(AbilityType type, Texts values, Texts names = {}) {
        return Hold(type, values, names, WorkRewordUp_Mul, AbilityTargetType::FacilityAll);
    }

    // Dereferences the lookup, so both coordinates must lie on the board, from 0 to 4.
    LandTile& Tile(int x, int y) { return *context.Tiles.At(x, y); }
    // The same id on an occupied tile raises the level, up to three; a different one replaces the
    // facility.
    FacilityBase& Place(int x, int y, const std::string& id) {
        Tile(x, y).AddFacility(id, false);
        return *Tile(x, y).Facility();
    }
    // Only announces a completion: the reward is a number for the listeners and is not paid out,
    // and the tile may be empty.
    void Complete(int x, int y, int reward = 10) { Tile(x, y).WorkCompletedSubject().OnNext({reward}); }
    void Gain(ResourceType type, int count) { ResourceUtility::GetResource(type, count, context, false); }
    void Use(ResourceType type, int count) { ResourceUtility::UseResource(type, count, context, false); }
    // Steps 20 frames per second, so 0.9 seconds are 18 frames.
    void Wait(float seconds) { StepFrames(RoundToInt(seconds * 20), 0.05f); }

    /// Makes the next draw out of 100 give `roll`.
    static void NextRoll(int roll) {
        // The generator's state is set to the middle of the wanted hundredth, which keeps rounding
        // away from its edges: 29 becomes 0.295 of the 32-bit range. It holds for one draw, as
        // drawing moves the state on. `roll` must be 0 to 99, because 100 would no longer fit the
        // cast.
        RandomManager::Instance().AbilityRandom.state = static_cast<std::uint32_t>((roll + 0.5) / 100 * 0x1p32);
    }

    /// What the facility would pay for a base of 100.
    static BigInteger Percent(FacilityBase& facility) { return facility.GetConstantReword(100); }
    static int Payouts(const FacilityBase& facility) { return facility.StageRecord->workCount; }
    bool HoldsNothing() const { return context.ItemManager->Items().empty(); }

    // Keeps the order of the reports, and clamps values too large for an int instead of wrapping
    // them.
    std::vector<int> Reported(UseItemAbilityType type) const {
        std::vector<int> values;
        for (const auto& report : reports)
            if (report.Type == type)
                values.push_back(Saturate(report.Value));
        return values;
    }
    std::vector<int> Countdowns() const { return Reported(UseItemAbilityType::CountDown); }

    // Declared before the context, which takes it by reference in its initializer.
    Model::AbilityBuilder builder;
    Subject<> stagePreStart;
    Subject<> stageStart;
    Subject<> stageEnd;
    GameLogicContext context{builder};
    std::vector<UseItemAbilityArgs> reports;
    std::vector<UseFacilityAbilityArgs> marks;
    // Declared last and so destroyed first: the recording lambdas are unsubscribed before the
    // vectors they write to are gone.
    SubscriptionBag bag;
};

// The bench is kept apart from the test class so that a plain TEST can create a fresh one for each
// case of a loop.
class ItemFixture : public testing::Test, public ItemBench {};

} // namespace Torv::App::InGame::Model
