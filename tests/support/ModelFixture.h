#pragma once

#include "model/ability/PassiveAbility.h"
#include "model/board/CharacterManager.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/RandomManager.h"
#include "model/rules/TokenUtility.h"
#include "model/run/GameLogic.h"
#include "support/CoreFixture.h"

namespace Torv::Testing {

using namespace App::InGame::Model;

/// Builds every row as a PassiveAbility, so the model can be tested without the ability classes.
class PassiveAbilityBuilder : public IAbilityBuilder {
public:
    AbilityBase* CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* ownerTile,
                               GameLogicContext& context, bool isTest) override {
        return AbilityBase::Setup(std::make_unique<PassiveAbility>(), id, owner, ownerTile, context, isTest);
    }
};

/// Keeps what a stream publishes.
template <class T>
struct Recorded : std::vector<T> {
    explicit Recorded(const Stream<T>& stream)
        : subscription(stream.Subscribe([this](const T& value) { this->push_back(value); })) {}
    explicit Recorded(const Subject<T>& subject) : Recorded(subject.AsStream()) {}
    Recorded(Recorded&&) = delete;

    Subscription subscription;
};

/// A run on a 5 x 5 board in "OfficeTown", level "Level1": three stages of 60 s with a target of 100, and no draws,
/// workers, facilities or shop goods but the fallback items. A test adds rows with the Define functions or through
/// `master`, then calls SetupRun or StartRun. Rows may be added later too; they never move. Link torv_model to use it.
class ModelFixture : public CoreFixture {
public:
    ModelFixture() {
        runtime.RandomSource().seed(1);
        ReserveRows(master.Facility.FacilityDataList, master.FacilityLevel.FacilityDataList,
                    master.Ability.AbilityDataList, master.Item.ItemDataList, master.Ground.GroundDataList,
                    master.Special.SpecialDataList, master.DevelopmentLevel.DevelopmentLevelDataList);

        master.Tile.TileWidth = master.Tile.TileHeight = 5;
        master.Tile.StartCharacterPostionIndex = {{-1, 0}, {5, 4}};
        master.Tile.FirstCharacterPostionIndex = {{0, 0}, {4, 4}};

        const std::vector<int> always(WeightedStageCount, 100);
        const std::vector<int> never(WeightedStageCount, 0);
        master.Game.GameSpeedList = {1, 1, 2, 4};
        master.Game.RarityWeight1 = master.Shop.ItemRarityWeight1 = always;
        master.Game.RarityWeight2 = master.Game.RarityWeight3 = master.Game.RarityWeight4 = never;
        master.Shop.ItemRarityWeight2 = master.Shop.ItemRarityWeight3 = never;
        master.Game.RandomChengeRarityWeight = master.Shop.CapsuleRarityWeight = {0, 100, 0, 0, 0};
        master.Game.RandomItemRarityWeight = {0, 100, 0, 0};
        master.Game.SpecialLotteryRate = {100, 0};

        master.Town.TownDataList.emplace_back().ID = "OfficeTown";
        auto& level = master.Level.LevelDataList.emplace_back();
        level.ID = "Level1";
        level.Type = GameLevelType::Normal;
        DefineStages({100, 100, 100});
        for (const char* id : {"BrokenGoldBall", "BrokenGoldPickaxe", "MeltedDryIce"})
            DefineItem(id).Type = ItemType::Initial;
    }

    /// A working, paying facility of rarity 1 with three levels. Level n pays n x reward and gives n development
    /// points.
    FacilitySetting::FacilityData& DefineFacility(const std::string& id,
                                                  const std::vector<std::string>& abilityIDs = {}, int reward = 10,
                                                  float workTime = 2) {
        auto& row = master.Facility.FacilityDataList.emplace_back();
        row.ID = row.Prefab = id;
        row.IsWork = row.IsReword = row.CanAutoWork = true;
        row.MaxLevel = 3;
        row.Rarity = 1;
        row.Weight = 100;
        for (int level = 1; level <= row.MaxLevel; ++level) {
            auto& levelRow = master.FacilityLevel.FacilityDataList.emplace_back();
            levelRow.ID = id + std::to_string(level);
            levelRow.FacilityID = id;
            levelRow.Level = levelRow.DevelopmentLevel = level;
            levelRow.WorkTime = workTime;
            levelRow.WorkReward = reward * level;
            levelRow.AbilityIDList = abilityIDs;
        }
        return row;
    }

    AbilitySetting::AbilityData& DefineAbility(const std::string& id, AbilityType type, AbilityEffectType effect,
                                               AbilityTargetType target, std::vector<std::string> typeValues = {},
                                               std::vector<std::string> typeTargetValues = {}) {
        auto& row = master.Ability.AbilityDataList.emplace_back();
        row.ID = id;
        row.Type = type;
        row.EffectType = effect;
        row.TargetType = target;
        row.TypeValues = std::move(typeValues);
        row.TypeTargetValues = std::move(typeTargetValues);
        return row;
    }

    ItemSetting::ItemData& DefineItem(const std::string& id, std::vector<std::string> abilityIDs = {}) {
        return master.Item.ItemDataList.emplace_back(ItemSetting::ItemData{
            .ID = id, .Price = 5, .Rarity = 1, .Prefab = id, .AbilityIDList = std::move(abilityIDs)});
    }

    GroundSetting::GroundData& DefineGround(const std::string& id, std::vector<std::string> abilityIDs = {}) {
        return master.Ground.GroundDataList.emplace_back(GroundSetting::GroundData{
            .ID = id, .Price = 3, .Rarity = 1, .Prefab = id, .AbilityIDList = std::move(abilityIDs)});
    }

    /// Replaces the level's stages with one of 60 s per target.
    void DefineStages(const std::vector<int>& targets) {
        auto& rows = master.Stage.StageDataList;
        rows.assign(targets.size(), {});
        for (int stage = 0; stage < std::ssize(rows); ++stage) {
            rows[stage].Stage = stage;
            rows[stage].TargetAmount = targets[stage];
            rows[stage].TimeLimit = 60;
        }
    }

    /// Ends the previous run, if any, and makes one that is not set up yet, so that a test can subscribe first.
    GameLogic& CreateRun() {
        logic.reset();
        timeScale.ResetTimescale();
        logic = std::make_unique<GameLogic>(*abilityBuilder);
        return *logic;
    }

    /// A run whose first stage is set up and still paused.
    void SetupRun() { CreateRun().Setup(); }

    void StartRun() {
        SetupRun();
        logic->StartStage();
    }

    void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds * 60)); }

    /// Ends the running stage now, and waits until it is settled.
    void EndStage() {
        const Task<> end = logic->StageEndTask();
        while (!end.IsDone())
            StepFrames(1);
    }

    void NextStage() {
        EndStage();
        logic->SetupStage(true);
        logic->StartStage();
    }

    GameLogicContext& Context() { return logic->Context(); }
    LandTile* Tile(int x, int y) { return Context().Tiles.At(x, y); }

    /// Places as the player would, and returns what stands on the tile afterwards.
    FacilityBase* Place(int x, int y, const std::string& id) {
        logic->AddFacility(x, y, id);
        return Tile(x, y)->Facility();
    }

    PassiveAbilityBuilder passiveAbilityBuilder;
    /// Point this at another builder before the run is made.
    IAbilityBuilder* abilityBuilder = &passiveAbilityBuilder;
    std::unique_ptr<GameLogic> logic;

protected:
    /// The run ends while whatever a derived fixture lent it still exists.
    void TearDown() override { logic.reset(); }

private:
    template <class... Tables>
    static void ReserveRows(Tables&... tables) {
        (tables.reserve(512), ...);
    }
};

} // namespace Torv::Testing
