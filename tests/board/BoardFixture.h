/*
 * Gives each board test a small playable world: hand-written master rows, a game context with its
 * managers, and helpers to define, place and observe things. The fixture is also the ability
 * builder of its context, so abilities requested through the context are made by its CreateAbility
 * as ScriptedAbility objects. Tests first define rows and scripts, then create facilities, items
 * or characters from them, and move time on by stepping frames. The stage starts and ends only
 * when a test calls for it.
 */
#pragma once

#include "model/ability/PassiveAbility.h"
#include "model/board/CharacterManager.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/RandomManager.h"
#include "support/CoreFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv::App::InGame::Model {

using testing::ElementsAre;
using testing::IsEmpty;
using Effect = AbilityEffectType;
using Target = AbilityTargetType;

/// A passive ability that takes decimal values and runs a test's code as its set-up, and as its value when it has one.
class ScriptedAbility : public PassiveAbility {
public:
    using Script = std::function<void(LandTile* tile, SubscriptionBag& subscriptions)>;
    using Value = std::function<float()>;

    // Both functions may be empty; the ability then has no set-up of its own and reads its value
    // from its data row.
    explicit ScriptedAbility(Script script, Value value = {})
        : m_script(std::move(script)), m_value(std::move(value)) {}

protected:
    void SetupImpl(LandTile* tile, GameLogicContext&) override {
        // Previews set abilities up with the test flag, and a script must not act on the board for
        // them. The ability's own bag is passed along for the script's subscriptions.
        if (m_script && !m_isTest)
            m_script(tile, m_disposables);
    }
    // A given function is called anew at each read, in previews too, so it may change its answer
    // or throw.
    float GetValueImple(IAbilityUser*) override { return m_value ? m_value() : FloatValue(0); }

private:
    Script m_script;
    Value m_value;
};

/// A 5 x 5 board with its managers and no stage clock. Facilities have three levels, take 3 seconds, pay 10 times
/// their level and give as many development points as their level.
class BoardFixture : public Testing::CoreFixture, public IAbilityBuilder {
protected:
    // Limit of rows per table in one test. A vector that outgrows its reserved space moves its
    // elements, and pointers to them would dangle. The level table gets three times as much
    // because DefineFacility adds three rows.
    static constexpr std::size_t k_maxRows = 64;

    BoardFixture() {
        // Live objects point into these tables, and tests add rows as they go.
        master.Ability.AbilityDataList.reserve(k_maxRows);
        master.Facility.FacilityDataList.reserve(k_maxRows);
        master.FacilityLevel.FacilityDataList.reserve(3 * k_maxRows);
        master.Item.ItemDataList.reserve(k_maxRows);
        // Characters wait one step left of the board, at (-1, 0), and enter it at (0, 0).
        master.Tile.StartCharacterPostionIndex = {{-1, 0}};
        master.Tile.FirstCharacterPostionIndex = {{0, 0}};
        DefineFacility("Farm");
        DefineFacility("Shop");
        playData.StageRecordList.push_back(std::make_shared<StageRecordData>());
        // Random draws differ between runs; a test that depends on one sets the state of that
        // generator itself.
        RandomManager::Instance().ShuffleSeed();

        // The stage streams go into the context before the managers are set up with it, so a Setup
        // that subscribes finds them in place.
        context.OnStageStartObservable = m_stageStart;
        context.OnStageTimerEndObservable = m_timerEnd;
        context.OnStageEndObservable = m_stageEnd;
        context.CharacterManager = std::make_unique<CharacterManager>();
        context.CharacterManager->Setup(context);
        context.DevelopmentLevelManager = std::make_unique<DevelopmentLevelManager>();
        context.DevelopmentLevelManager->Setup(context);
        context.Tiles.Build(5, 5, context);
        context.ItemManager = std::make_unique<ItemManager>();
        context.ItemManager->Setup(context);
    }

    // Looks up the script and the value by ability ID and hands over copies, so both must be
    // registered before the ability is created. An ID without them gets empty functions, as
    // operator[] inserts a default entry. The context parameter is ignored in favour of the
    // fixture's own.
    AbilityBase* CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* tile, GameLogicContext&,
                               bool isTest) override {
        return AbilityBase::Setup(std::make_unique<ScriptedAbility>(scripts[id], values[id]), id, owner, tile, context,
                                  isTest);
    }

    std::string DefineAbility(Effect effect, std::string value, Target target = Target::SelfFacility,
                              std::vector<std::string> targetIDs = {}) {
        auto& rows = master.Ability.AbilityDataList;
        // The ID comes from the row count. Rows are not removed, so it stays unique.
        rows.push_back({.ID = fmt::format("Ability{}", rows.size()),
                        .TypeValues = {std::move(value)},
                        .EffectType = effect,
                        .TargetType = target,
                        .TargetValues = std::move(targetIDs)});
        return rows.back().ID;
    }

    // Defines an ability without an effect or target, so that whatever happens comes from the
    // script.
    std::string DefineScript(ScriptedAbility::Script script) {
        const std::string id = DefineAbility(Effect::None, "0", Target::None);
        scripts[id] = std::move(script);
        return id;
    }

    // All three levels share the same abilities. The returned row can still be adjusted, for
    // example its Type or IsStable, and should be before the facility is placed.
    FacilitySetting::FacilityData& DefineFacility(const std::string& id, std::vector<std::string> abilities = {}) {
        for (int level = 1; level <= 3; ++level) {
            master.FacilityLevel.FacilityDataList.push_back({.FacilityID = id,
                                                             .Level = level,
                                                             .WorkTime = 3,
                                                             .WorkReward = 10 * level,
                                                             .DevelopmentLevel = level,
                                                             .AbilityIDList = abilities});
        }
        master.Facility.FacilityDataList.push_back(
            {.ID = id, .IsWork = true, .IsReword = true, .CanAutoWork = true, .MaxLevel = 3, .Prefab = id});
        return master.Facility.FacilityDataList.back();
    }

    ItemBase* GiveItem(std::vector<std::string> abilities) {
        auto& rows = master.Item.ItemDataList;
        rows.push_back({.ID = fmt::format("Item{}", rows.size()), .AbilityIDList = std::move(abilities)});
        return context.ItemManager->AddItem(rows.back().ID, true);
    }

    // Coordinates must be on the board, 0 to 4 each, as the result of At is dereferenced.
    LandTile& Tile(int x, int y) { return *context.Tiles.At(x, y); }
    // Returns null when no new facility arises, for example when the same one is already there and
    // gains a level instead.
    FacilityBase* Place(const std::string& id, int x = 2, int y = 2) { return Tile(x, y).AddFacility(id, false); }

    // Returns the last character in the list, so it needs a town where AddCharacter does add one.
    CharacterBase& AddCharacter() {
        context.CharacterManager->AddCharacter(0, false);
        return *context.CharacterManager->Characters().back();
    }

    // Subscribers to the start still see IsStageStarted as false; in EndStage the flag is already
    // down when the two end signals go out.
    void StartStage() {
        m_stageStart.OnNext();
        context.IsStageStarted = true;
    }

    void EndStage() {
        context.IsStageStarted = false;
        m_timerEnd.OnNext();
        m_stageEnd.OnNext();
    }

    // Time runs at 60 frames a second: 0.05 seconds are 3 frames.
    void Run(float seconds) { StepFrames(RoundToInt(seconds * 60)); }

    /// Appends `name` to `trace` at every publication.
    void Trace(auto&& stream, std::string name) {
        stream.Subscribe([this, name] { trace.push_back(name); }).AddTo(subscriptions);
    }

    // Collects the values published from now on. The callback shares ownership of the vector, so
    // the returned reference stays valid while the subscription is held in `subscriptions`.
    template <class T>
    const std::vector<T>& Record(Subject<T>& subject) {
        const auto values = std::make_shared<std::vector<T>>();
        subject.Subscribe([values](const T& value) { values->push_back(value); }).AddTo(subscriptions);
        return *values;
    }

    std::map<std::string, ScriptedAbility::Script> scripts;
    std::map<std::string, ScriptedAbility::Value> values;
    std::vector<std::string> trace;
    GameLogicContext context{*this};
    // Declared after `trace` and `context`, so it is destroyed before them; the callbacks kept
    // here write to `trace`.
    SubscriptionBag subscriptions;

private:
    Subject<> m_stageStart;
    Subject<> m_timerEnd;
    Subject<> m_stageEnd;
};

} // namespace Torv::App::InGame::Model
