/*
 * Drives the scenery views of a running board, from facilities and workers to state icons and
 * clouds, and checks the nodes they leave in the scene. A view's task is handed to `life.Spawn`,
 * its first effects are read straight away, and `Wait` then lets time pass before the next look.
 * Expectations right after a spawn rely on the task having run up to its first suspension by then.
 * Several waits fall between the ends of two animation steps, so a changed duration in a view can
 * break a test whose end state is still right. Workers are addressed by index, which shifts when
 * one is removed, so a worker that leaves is followed through a `Handle`.
 */
#include "RewardsFixture.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/TileSetting.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/board/scenery/GroundView.h"
#include "support/LogCapture.h"

namespace Torv {
namespace {

using namespace App::InGame::View;
using App::InGame::Data::AddCharacterArgs;
using App::InGame::Data::CharacterUpdateType;
using App::InGame::Data::UpdateCharacterArgs;
using App::InGame::Data::UpdateCharacterTemporarilyStateArgs;
using App::Settings::FacilitySetting;

using SceneryTest = Testing::RewardsFixture;

// Lets a test poll for the end of a task: the flag turns true only once the awaited task has
// finished, and stays as it was if the task throws. The flag is written through a raw pointer, so
// it must outlive the coroutine.
Task<> Watch(Task<> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

const App::Settings::TileSetting& Board() {
    return *App::Settings::TileSetting::Instance();
}

TEST_F(SceneryTest, AFacilityStandsOnTheStandOfItsLevelAndRarity) {
    FacilitySetting::FacilityData row;
    // Each case holds level, rarity, the work flag and the expected stand. Level 2 at rarity 1 and
    // rarity 4 at level 1 both give stand 2, so either one is enough; level 0 at rarity 2 still
    // gives stand 1. The work flag only adds the suffix.
    const std::tuple<int, int, bool, std::string> cases[] = {
        {1, 1, false, "FacilityStand1"},     {1, 4, false, "FacilityStand2"},     {2, 1, false, "FacilityStand2"},
        {0, 2, true, "FacilityStand1_Work"}, {3, 4, true, "FacilityStand2_Work"},
    };
    for (const auto& [level, rarity, isWork, stand] : cases) {
        // One row serves all cases, so both fields are written on every pass; otherwise a value
        // would carry over from the case before.
        row.Rarity = rarity;
        row.IsWork = isWork;
        EXPECT_EQ(FacilityView::StandAddress(row, level), "Sprite/Facility/Stand/" + stand + ".png");
    }
}

TEST_F(SceneryTest, AFacilityPunchesFromRestAndLeavesOnRealTime) {
    Node* node = AssetCatalogue::Instance().Instantiate(FacilitySetting::GetPrefabAddress());
    auto& facility = *node->Get<FacilityView>();
    const auto* row = FacilitySetting::Instance()->FindFacilityData("EnergyFactory");
    life.Spawn(facility.SetupTask(row, 2, FacilitySetting::GetSpriteAddress(*row)));
    EXPECT_EQ(facility.ID, "EnergyFactory");
    ASSERT_NE(facility.FacilityLevelData, nullptr);
    EXPECT_EQ(facility.FacilityLevelData->Level, 2);

    // Punches start 0.05 s apart, so a longer one is cut into by the next. If a punch took the
    // current scale as its rest, the error would stay behind and the final scale would not be
    // exactly {1, 1}.
    for (int i = 0; i < 3; ++i) {
        life.Spawn(facility.DoStagingTask());
        Wait(0.05f);
    }
    Wait(0.3f);
    EXPECT_EQ(facility.FacilityTrans().Scale(), (Vec2{1, 1}));

    facility.SetEnhanceCountText(3);
    EXPECT_TRUE(facility.EnhanceText().GetNode().IsActive());
    EXPECT_EQ(facility.EnhanceText().Text(), "3");
    // Zero hides the text instead of showing "0".
    facility.SetEnhanceCountText(0);
    EXPECT_FALSE(facility.EnhanceText().GetNode().IsActive());
    facility.SetCountdown(12000);
    EXPECT_EQ(facility.CountdownText().Text(), "12000");

    Pause();
    // The handle is what can be read after the removal: it turns false once the node is destroyed,
    // when `node` and `facility` already dangle.
    const Handle<Node> handle(node);
    bool isGone = false;
    life.Spawn(Watch(facility.RemoveTask(), &isGone));
    // The two waits bracket the removal, which must still run after 0.5 s and be over by 0.7 s,
    // although the game is paused.
    Wait(0.5f);
    EXPECT_FALSE(isGone);
    Wait(0.2f);
    EXPECT_TRUE(isGone);
    EXPECT_FALSE(handle);
}

TEST_F(SceneryTest, WorkersWalkInGrowWorkAndFadeAtTheStageEnd) {
    auto& workers = View<CharacterViewManager>();
    for (int slot = 0; slot < 2; ++slot)
        life.Spawn(workers.AddCharacterTask(AddCharacterArgs{slot, false}));
    // An assertion that stops the test, because `Character(0)` is dereferenced next.
    ASSERT_EQ(workers.CharacterCount(), 2);
    CharacterView& worker = *workers.Character(0);
    const Vec2Int start = Board().StartCharacterPostionIndex[0];
    const Vec2Int first = Board().FirstCharacterPostionIndex[0];
    EXPECT_EQ(worker.GetNode().WorldPosition(), CharacterView::CalcPos(start));
    // A new worker has scale zero; its first move has to grow it while it walks.
    EXPECT_EQ(worker.GetNode().Scale(), (Vec2{0, 0}));

    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::MoveStart_StageFirst, 0.5f, start, first}));
    EXPECT_TRUE(worker.GetNode().IsActive());
    EXPECT_TRUE(worker.Animation().IsPlaying("MoveUp"));
    // Halfway through the 0.5 s walk the scale must lie strictly between its ends, which tells
    // growing from jumping. The next wait brings the total to 0.55 s, just past the end.
    Wait(0.25f);
    EXPECT_GT(worker.GetNode().Scale().x, 0.1f);
    EXPECT_LT(worker.GetNode().Scale().x, 1);
    Wait(0.3f);
    EXPECT_EQ(worker.GetNode().Scale(), (Vec2{1, 1}));
    EXPECT_EQ(worker.GetNode().WorldPosition(), CharacterView::CalcPos(first));

    // A second move begins where the first would have ended.
    const Vec2Int right{first.x + 1, first.y};
    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::MoveStart, 1, first, right}));
    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::MoveStart, 1, right, first}));
    EXPECT_TRUE(worker.Animation().IsPlaying("MoveLeft"));
    // Enough for one move of 1 s but not for two in a row. Had the second been queued behind the
    // first, the worker would still be near `right` at this point.
    Wait(1.1f);
    EXPECT_EQ(worker.GetNode().WorldPosition(), CharacterView::CalcPos(first));

    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::WorkStart, 0, first, first}));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(worker.GetNode().Scale().x, worker.m_workSize);
    EXPECT_TRUE(worker.Animation().IsPlaying(CharacterView::k_workClip));
    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::WorkEnd, 0, first, first}));
    Wait(0.3f);
    EXPECT_FLOAT_EQ(worker.GetNode().Scale().x, 1);

    Pause(); // the fade goes on
    bool isEnded = false;
    life.Spawn(Watch(workers.StageEndTask(), &isEnded));
    // Derived from the worker's own fade time, so the test follows a changed setting; the 0.1 s is
    // margin.
    Wait(worker.m_stageEndFadeTime + 0.1f);
    EXPECT_TRUE(isEnded);
    EXPECT_FALSE(worker.GetNode().IsActive());
    EXPECT_FALSE(worker.HasStageToken());
}

TEST_F(SceneryTest, ALeavingWorkerWalksHomeTileByTile) {
    auto& workers = View<CharacterViewManager>();
    auto& count = *GetEngine().Scenes().Root().GetInChildren<CharacterCountView>();
    count.SetCount(2);
    // Two workers join but only the one added with `true` raises the counter, so it goes from 2 to
    // 3.
    life.Spawn(workers.AddCharacterTask(AddCharacterArgs{0, true}));
    life.Spawn(workers.AddCharacterTask(AddCharacterArgs{1, false}));
    // Taken before the removal, after which index 0 belongs to the other worker.
    const Handle<CharacterView> leaving(workers.Character(0));
    EXPECT_EQ(count.current, 3);
    const Vec2Int first = Board().FirstCharacterPostionIndex[0];
    const Vec2Int away{first.x + 2, first.y - 2}; // two columns right of its first cell and two rows above
    // No move has grown this worker, so its scale is set by hand.
    leaving->GetNode().SetScale(1);

    bool isGone = false;
    life.Spawn(Watch(workers.UpdateCharacterTask({0, CharacterUpdateType::Remove, 0, away, away}), &isGone));
    EXPECT_EQ(workers.CharacterCount(), 1); // the other worker now has index 0
    // Two tiles left, two tiles down to its first cell, then one step home: five steps of 0.25 s.
    Wait(0.25f * 2 + 0.1f);
    // At 0.6 s the two steps left have ended at 0.5 s and the first step down is under way: the
    // column already fits while the clip is `MoveDown`.
    EXPECT_EQ(leaving->GetNode().WorldPosition().x, CharacterView::CalcPos(first).x);
    EXPECT_TRUE(leaving->Animation().IsPlaying("MoveDown"));
    // Brings the total to 1.15 s, short of the 1.25 s that five steps take; the next wait reaches
    // 1.35 s, past it.
    Wait(0.25f * 3 - 0.2f);
    EXPECT_FALSE(isGone);
    Wait(0.2f);
    EXPECT_TRUE(isGone);
    EXPECT_FALSE(leaving);
    Wait(0.4f);
    EXPECT_EQ(count.current, 2);
    EXPECT_EQ(count.Text().Text(), "2");

    // After the stage's end a leaving worker does not walk.
    life.Spawn(workers.StageEndTask());
    Wait(1);
    const Handle<CharacterView> other(workers.Character(0));
    life.Spawn(workers.UpdateCharacterTask({0, CharacterUpdateType::Remove, 0, away, away}));
    // A single engine step has to be enough here, against the 1.25 s the same removal took during
    // the stage.
    GetEngine().Step();
    EXPECT_FALSE(other);
}

TEST_F(SceneryTest, TheFirstEightWorkersNeverShareAFigure) {
    auto& workers = View<CharacterViewManager>();
    LogCapture log;
    // Start slots repeat after four workers, so the slot cannot be what keeps the figures apart.
    // The ninth worker comes after the eight distinct figures and must still be created and logged
    // like the others.
    for (int i = 0; i < 9; ++i)
        life.Spawn(workers.AddCharacterTask(AddCharacterArgs{i % 4, false}));
    EXPECT_TRUE(workers.TemplatePool().empty());
    // Collects texture addresses, so two workers sharing a picture would leave fewer than eight
    // entries.
    std::set<const Texture*> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.insert(workers.Character(i)->Sprite().GetSprite().texture.get());
    EXPECT_EQ(pictures.size(), 8u);
    EXPECT_NE(workers.Character(8), nullptr);
    EXPECT_EQ(std::ranges::count(log.Infos(), std::string("キャラ追加")), 9);
}

TEST_F(SceneryTest, StateIconsLastForTheirStage) {
    auto& workers = View<CharacterViewManager>();
    life.Spawn(workers.AddCharacterTask(AddCharacterArgs{0, false}));
    CharacterView& worker = *workers.Character(0);
    UpdateCharacterTemporarilyStateArgs state{41, true, 0, 0,
                                              App::InGame::Data::CharacterTemporarilyStateType::Skill_Up};
    life.Spawn(workers.UpdateTemporarilyStateTask(state));
    // Icons are counted by state ID: showing 41 twice and 42 once makes two icons, not three. The
    // hide that follows carries ID 42 and takes away only that one.
    life.Spawn(workers.UpdateTemporarilyStateTask(state));
    state.ID = 42;
    life.Spawn(workers.UpdateTemporarilyStateTask(state));
    EXPECT_EQ(worker.StateIconCount(), 2u);
    state.IsShow = false;
    life.Spawn(workers.UpdateTemporarilyStateTask(state));
    EXPECT_EQ(worker.StateIconCount(), 1u);
    state.CharacterIndex = 5; // no such worker
    life.Spawn(workers.UpdateTemporarilyStateTask(state));

    life.Spawn(workers.StageEndTask());
    Wait(1);
    EXPECT_EQ(worker.StateIconCount(), 0u);
    state = {43, true, 0, 0, {}};
    life.Spawn(workers.UpdateTemporarilyStateTask(state)); // no stage runs
    EXPECT_EQ(worker.StateIconCount(), 0u);
    life.Spawn(workers.StageStartTask());
    // Starting a stage puts the worker back to how it was when added, inactive and at scale zero.
    // It accepts a state icon even so, since what counts is the running stage and not whether the
    // worker is visible.
    EXPECT_FALSE(worker.GetNode().IsActive());
    EXPECT_EQ(worker.GetNode().Scale(), (Vec2{0, 0}));
    life.Spawn(workers.UpdateTemporarilyStateTask(state));
    EXPECT_EQ(worker.StateIconCount(), 1u);
}

TEST_F(SceneryTest, EachShowOfAStateOwnsItsIconUntilItsOwnHide) {
    auto& workers = View<CharacterViewManager>();
    life.Spawn(workers.AddCharacterTask(AddCharacterArgs{0, false}));
    CharacterView& worker = *workers.Character(0);
    const UpdateCharacterTemporarilyStateArgs shown{41, true, 0, 0,
                                                    App::InGame::Data::CharacterTemporarilyStateType::Skill_Up};
    UpdateCharacterTemporarilyStateArgs hidden = shown;
    hidden.IsShow = false;
    // While the first icon is still being made, the state is hidden and shown again.
    std::vector<Handle<Node>> icons;
    // The callback runs while an icon is being created, which places the nested hide and show
    // inside the first show. The size check limits this to the first icon; without it each new
    // icon would start another round.
    AssetCatalogue::Instance().AddTemplate(CharacterView::k_iconTemplate, [&](Node& icon) {
        icons.emplace_back(&icon);
        if (icons.size() == 1) {
            life.Spawn(workers.UpdateTemporarilyStateTask(hidden));
            life.Spawn(workers.UpdateTemporarilyStateTask(shown));
        }
    });

    life.Spawn(workers.UpdateTemporarilyStateTask(shown));
    // One icon comes from the outer show and one from the nested show. The test stops here on any
    // other count, because both entries are indexed below.
    ASSERT_EQ(icons.size(), 2u);
    Wait(1);
    EXPECT_FALSE(icons[0]) << "the first show was hidden before its icon arrived";
    ASSERT_TRUE(icons[1]);
    EXPECT_TRUE(icons[1]->IsActive());
    EXPECT_EQ(worker.StateIconCount(), 1u);

    life.Spawn(workers.UpdateTemporarilyStateTask(hidden));
    Wait(1);
    // With the first icon long gone, this hide must find the second one, which shows that the
    // early hide did not use up the state's ID.
    EXPECT_FALSE(icons[1]);
    EXPECT_EQ(worker.StateIconCount(), 0u);
}

TEST_F(SceneryTest, CloudsDriftByTheGameSpeedAndWrap) {
    auto& backdrop = View<BackGroundView>();
    const auto& clouds = backdrop.CurrentCloudList();
    ASSERT_FALSE(clouds.empty());
    EXPECT_TRUE(clouds[0]->GetNode().IsActiveInHierarchy());
    Node& cloud = clouds[0]->GetNode();
    auto& timeScale = *TimeScaleManager::Instance();
    const float speed = backdrop.m_cloudSpeedList[0];
    // At scale 0 the cloud must stand still and at scale 2 move left by twice its speed. The step
    // is taken per call, even with 0 as the argument.
    for (const float scale : {0.0f, 2.0f}) {
        const auto entry = timeScale.AddTimeScale(scale);
        const float x = cloud.WorldPosition().x;
        backdrop.UpdateBG(0);
        EXPECT_FLOAT_EQ(cloud.WorldPosition().x, x - speed * scale);
        // Takes the scale off again, so that neither the next pass nor the wrap check below runs
        // under it.
        timeScale.RemoveCurrentTimeScale();
    }
    // Starts 0.1 short of the loop position, so a single step has to carry the cloud past it. It
    // then lands exactly on the return position, with no overshoot added.
    cloud.SetWorldPosition({backdrop.m_cloudLoopPos + 0.1f, cloud.WorldPosition().y});
    backdrop.UpdateBG(0);
    EXPECT_EQ(cloud.WorldPosition().x, backdrop.m_cloudResponePos);
}

} // namespace
} // namespace Torv
