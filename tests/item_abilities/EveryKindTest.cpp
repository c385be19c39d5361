/*
 * Runs the game logic on the shipped content to show that every kind of ability is used, that
 * previews leave no trace and that random play holds together. A shared fixture builds the logic,
 * advances it frame by frame and answers each facility draw with a skip, while the play data
 * outlives the logic so that a run can be resumed. The preview test compares a text snapshot of
 * the state before and after. The random test plays stages while moving, merging and removing
 * things, with one seed per case.
 */
#include "abilities/AbilityBuilder.h"
#include "core/settings/SettingLoader.h"
#include "engine/runtime/Paths.h"
#include "engine/runtime/Random.h"
#include "model/board/CharacterManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/RandomManager.h"
#include "model/run/GameLogic.h"
#include "support/CoreFixture.h"
#include <fmt/ranges.h>
#include <set>

namespace Torv::App::InGame::Model {
namespace {

// The upper bound is exclusive, so each row can be picked; the rows must not be empty.
template <class Rows>
const std::string& AnyID(const Rows& rows) {
    return rows[Random::Range(0, static_cast<int>(rows.size()))].ID;
}

/// A real run on the shipped content, whose rows use every kind of ability. Draws are skipped.
class ShippedRun : public Testing::CoreFixture {
protected:
    ShippedRun() { m_loader.LoadSettings(AssetRoot() / "data"); }
    // Members are destroyed in reverse order, so m_builder would go before the logic that was made
    // with it. End drops the logic first.
    ~ShippedRun() override { End(); }

    // Works for a new run and a resumed one, since playData is kept between the two. The continue
    // flag and the subscriptions must be in place before Setup, which may already read the one and
    // fire the others.
    void Begin(bool isContinue) {
        End();
        playData.IsContinue = isContinue;
        logic = std::make_unique<GameLogic>(m_builder);
        logic->SendUpgradeFacilityInfo().Subscribe([this] { m_isDrawOpen = true; }).AddTo(m_bag);
        logic->OnStageEnd().Subscribe([this] { isStageOver = true; }).AddTo(m_bag);
        logic->Setup();
    }

    // Can be called with no logic at all, as the first Begin does. The draw flag is cleared so
    // that the next logic is not asked to answer a draw of the last one.
    void End() {
        logic.reset();
        m_isDrawOpen = false;
        timeScale.ResetTimescale();
        runtime.Step();
    }

    void Step() {
        runtime.Step(Runtime::k_maxDeltaTime);
        // The draw is answered here and not in the callback. The flag is cleared before the
        // answer, so a draw opened by the answer itself is kept for the next step.
        if (std::exchange(m_isDrawOpen, false))
            logic->ExecuteUpgradeFacility({.IsSkip = true});
    }

    GameLogicContext& Context() { return logic->Context(); }
    // Coordinates run from 0 to 4, and two calls may return the same tile.
    LandTile& AnyTile() { return *Context().Tiles.At(Random::Range(0, 5), Random::Range(0, 5)); }
    static const auto& Facilities() { return FacilitySetting::Instance()->FacilityDataList; }
    static const auto& Items() { return ItemSetting::Instance()->ItemDataList; }
    static const auto& Grounds() { return GroundSetting::Instance()->GroundDataList; }

    // Does nothing when the tile refuses the facility, so random callers need not check.
    static void Place(LandTile& tile, const std::string& id) {
        if (tile.IsPlaceableFacility(id))
            tile.AddFacility(id, false);
    }

    /// Everything that a preview must leave alone.
    std::string Describe() {
        const PlayData& p = playData;
        std::string text = fmt::format(
            "money {} stock {} {} workers {} seed {} parameters {} {}\n", p.Money, p.ResourceCount, p.TokenCount,
            Context().CharacterManager->Characters().size(), RandomManager::Instance().AbilityRandom.state,
            std::array{p.DevelopmentLevel, p.NextRareFacilityCount, p.AddFacilityUpgradeCount, p.RarityRateUpValue2,
                       p.RarityRateUpValue3, p.ShopPriceDown, p.ShopFreeLottery, p.FacilityFreeLottery,
                       p.GetResourceRateUPList[0]->Value(), p.GetResourceRateUPList[1]->Value(),
                       p.GetResourceRateUPList[2]->Value()},
            p.TokenRewardUPCount);
        for (const auto& worker : Context().CharacterManager->Characters())
            text += fmt::format("worker {} {} {}\n", worker->GetSkill_StatusValue(), worker->GetMoveSpeed_StatusValue(),
                                worker->ActiveRewardUpAbilityList().size());
        for (const auto& item : Context().ItemManager->Items())
            text += fmt::format("{} {} {}\n", item->ID(), item->PermanentAbilityCount, item->PermanentAbilityCount2);
        for (const LandTile* t : Context().Tiles) {
            text += fmt::format("tile {} {}\n", t->AddLuck,
                                std::array{t->IsWorking(), t->IsPriorityRemove, t->IsPriorityGenerate,
                                           t->IsProhibitedWork, t->IsResourceBoost, t->IsLucBoost});
            if (const FacilityBase* f = t->Facility())
                text += fmt::format("{} {} {} {} {} {} {}\n", f->ID(), f->CurrentLevel(), f->PermanentAbilityCount,
                                    f->PermanentAbilityCount2, f->PermanentAbilityTimer, f->RemoveCount,
                                    f->AbilityTypeValue.Value());
        }
        return text;
    }

    std::unique_ptr<GameLogic> logic;
    bool isStageOver = false;

private:
    SettingLoader m_loader;
    AbilityBuilder m_builder;
    SubscriptionBag m_bag;
    bool m_isDrawOpen = false;
};

TEST_F(ShippedRun, TheContentUsesEveryKind) {
    std::set<AbilityType> used;
    for (const auto& row : AbilitySetting::Instance()->AbilityDataList)
        used.insert(row.Type);
    // The set holds each type once, so equal sizes mean that no kind is without a row.
    EXPECT_EQ(used.size(), EnumNames<AbilityType>::Values.size());
}

TEST_F(ShippedRun, APreviewChangesNothing) {
    Begin(false);
    logic->StartStage();
    // Every item is held at once, so that their effects also meet the previews.
    for (const auto& item : Items())
        logic->AddItem(item.ID);
    // A change that is undone with the preview leaves no trace in the state, but the views would still hear of it.
    int events = 0;
    // Declared after the counter, so the subscriptions end before the counter they write to.
    SubscriptionBag listeners;
    const auto countEvents = [&](const auto&... streams) {
        (streams.Subscribe([&] { ++events; }).AddTo(listeners), ...);
    };
    countEvents(logic->OnAddCharacter(), logic->OnUpdateCharacter(), logic->OnUpdateCharacterTemporarilyState(),
                logic->OnUpdateTile(), logic->OnUseFacilityAbility(), logic->OnUseItemAbility(),
                logic->OnUpdateDevelopmentLevel());

    LandTile& tile = *Context().Tiles.At(2, 2);
    for (const auto& facility : Facilities()) {
        // The neighbourhood changes as the test goes, so that every kind also stands beside previews.
        Place(AnyTile(), facility.ID);
        AnyTile().AddGround(AnyID(Grounds()));
        // The random tile above may have been this one, so it is cleared last; each facility then
        // starts from an empty tile.
        tile.RemoveFacility(false);
        // Each pass previews a level and then really adds the facility to reach it: level 1 on the
        // empty tile, level 2 on top of level 1, and so on up to the maximum.
        for (int level = 1; level <= facility.MaxLevel && tile.IsPlaceableFacility(facility.ID); ++level) {
            playData.ResourceCount = {50, 50, 50};
            const std::string before = Describe();
            // Reset on each pass, because the real placement and the steps raise events as well.
            events = 0;
            tile.FacilityPlaceTest(facility.ID);
            ASSERT_EQ(events, 0) << facility.ID << " at level " << level;
            ASSERT_EQ(Describe(), before) << facility.ID << " at level " << level;
            tile.AddFacility(facility.ID, false);
        }
        Step();
    }
}

/// These fail through the sanitizers, and through any error or task exception in the log.
class RandomBoard : public ShippedRun, public testing::WithParamInterface<int> {
protected:
    void Meddle() {
        LandTile& tile = AnyTile();
        LandTile& other = AnyTile();
        // Values 7 to 9 all reach the default, so three in ten moves place a facility and each
        // other case gets one in ten.
        switch (Random::Range(0, 10)) {
        case 0:
            return logic->ReplaceFacility({tile.Position, ReplaceFacilityArgs::k_RemoveFacility});
        case 1:
            return logic->ReplaceFacility({tile.Position, ReplaceFacilityArgs::k_RemoveGround});
        case 2:
            // A twin, for a merge.
            if (tile.Facility())
                Place(other, tile.Facility()->ID());
            [[fallthrough]];
        case 3:
            // Both picks can be the same tile, and then nothing is moved.
            if (&tile != &other)
                logic->ReplaceFacility({tile.Position, other.Position});
            return;
        case 4:
            tile.AddGround(AnyID(Grounds()));
            return;
        case 5:
            return ResourceUtility::GetResource(static_cast<ResourceType>(Random::Range(0, 3)), 10, Context(), false);
        case 6:
            return tile.WorkForceEndTask(2, false);
        default:
            return Place(tile, AnyID(Facilities()));
        }
    }

    // Items are added before one is removed, so there is something to pick from.
    void ExchangeItems() {
        for (int i = 0; i < 8; ++i)
            logic->AddItem(AnyID(Items()));
        const auto& held = Context().ItemManager->Items();
        Context().ItemManager->RemoveItem(held[Random::Range(0, static_cast<int>(held.size()))].get());
    }

    void PlayStage() {
        // Cleared before the start, or the signal of the previous stage would end the loop at
        // once.
        isStageOver = false;
        logic->StartStage();
        for (int frame = 0; !isStageOver; ++frame) {
            // A failed ASSERT only leaves this function, which is why the caller wraps it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(frame, 5000) << "the stage never ends";
            // Meddles on frames 0, 4, 8 and so on, before the step, so each change is run at once.
            if (frame % 4 == 0)
                Meddle();
            Step();
            ASSERT_GE(std::ranges::min(playData.ResourceCount), 0);
        }
    }
};

TEST_P(RandomBoard, RunsCleanThroughMovesMergesRemovalsAndResumes) {
    // Seeded before anything is drawn, so that a failing case can be repeated by its number.
    runtime.RandomSource().seed(GetParam());
    const auto& towns = TownSetting::Instance()->TownDataList;
    // The remainder keeps the index in range: with 4 towns, seed 6 would play town 2.
    playData.TownID = towns[GetParam() % towns.size()].ID;
    Begin(false);
    for (LandTile* tile : Context().Tiles)
        Place(*tile, AnyID(Facilities()));

    for (int stage = 0; stage < 3; ++stage) {
        ExchangeItems();
        ASSERT_NO_FATAL_FAILURE(PlayStage());
        logic->SetupStage(true);
        // After stages 0 and 2 the logic is rebuilt from the play data, while stage 2 follows
        // stage 1 in the same logic, so both ways on are covered.
        if (stage % 2 == 0)
            Begin(true);
    }
    // Three stages played must count as three, so a resume may neither repeat nor skip one.
    EXPECT_EQ(playData.StageLevel, 3);
    EXPECT_GT(playData.PlayRecordData.totalWorkCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoard, testing::Range(0, 10));

} // namespace
} // namespace Torv::App::InGame::Model
