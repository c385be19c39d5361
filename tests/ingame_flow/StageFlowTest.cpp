/*
 * Drives runs through starting, playing, quitting and ending stages, and compares what the HUD and
 * the messages show with the run's data. A message holds the flow until its button is tapped, so
 * the tests step the engine until the wanted moment and look before they answer. The texts of the
 * start message and of the token list are also checked directly, by calling their builders with
 * handmade arguments.
 */
#include "support/RunFixture.h"

#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "ingame/flow/EndStageController.h"
#include "ingame/flow/EndlessEndUI.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/StartStageController.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"

#include "model/events/StageEvents.h"
#include "support/ModelFixture.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame;
using namespace App::InGame::Data;

class StageFlowTest : public RunFixture {};

TEST_F(StageFlowTest, TheFirstStageStartsAndItsClockRuns) {
    LoadRun();
    WaitForStageStart();
    Recorded<UpdateTimeArgs> timer(Logic()->OnUpdateTimer());
    AnswerFor(2);
    // The clock counts down, so the first recorded limit is the larger one. The count is asserted
    // first because front and back need a recording that isn't empty.
    ASSERT_GE(timer.size(), 30u);
    EXPECT_GT(timer.front().TimeLimit, timer.back().TimeLimit);
    EXPECT_EQ(Play().StageLevel, 0);
}

TEST_F(StageFlowTest, EachRoundsMessageOpensOverItsRoundWhileTheTimerWaitsForTheMessage) {
    LoadRun();
    ASSERT_TRUE(GetEngine().StepUntil([&] { return IsShown(k_messageButton); }));
    const auto* level = App::Settings::LevelSetting::Instance()->GetLevelData("Level1");
    const int stages = App::Settings::StageSetting::Instance()->StageCount(level->StageIndex);
    const auto& timer = View<View::TimerView>();
    const auto& round = *View<View::StageInfoView>().GetParts().roundText;
    ASSERT_FALSE(Play().StageRecordList.empty());
    const auto target = Play().StageRecordList.back()->targetAmount;
    // A positive target gives the inequality below its meaning: a counter still at zero would
    // equal a target of zero.
    ASSERT_GT(target, 0);
    EXPECT_EQ(round.Text(), fmt::format("Round 1/{}", stages)) << "under \"Your first round!\"";
    EXPECT_NE(timer.GetParts().targetValue->Value(), target) << "the timer waits for the message";

    WaitForStageStart();
    EXPECT_EQ(round.Text(), fmt::format("Round 1/{}", stages));
    EXPECT_EQ(timer.GetParts().targetValue->Value(), target);

    // The next round's message, once the stage end and the shop have gone.
    const Label& text = *Find("MessageWindow/Window/Message/Panel/Text").Get<Label>();
    std::optional<std::string> nextRound;
    // Subscribed once the first stage is running, so the start it waits for is the second stage's.
    // The expected message is rebuilt from that start's own arguments.
    const Subscription starts = Logic()->OnStageStart().Subscribe([&](const StageStartArgs& args) {
        nextRound = View::StartStageController::StageMessage(args, Play().TownID, Play().StageLevel);
    });
    // Enough money to clear the stage, since a failure would end the run at the title and no
    // second round would come.
    Play().Money = BigInteger(1) << 40;
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            // Other messages use the same button, so the text tells this one apart. The check
            // comes before Answer, which would otherwise tap the message away, and nextRound is
            // tested before it is read.
            if (nextRound && IsShown(k_messageButton) && text.Text() == *nextRound)
                return true;
            Answer();
            return false;
        },
        120));
    EXPECT_EQ(Play().StageLevel, 1);
    EXPECT_EQ(round.Text(), fmt::format("Round 2/{}", stages)) << "under \"Next round!\"";
}

TEST_F(StageFlowTest, QuittingWhileTheFirstStageStartsNeverStartsThatStage) {
    // From the start message's tap until the stage starts, the start waits on one view's animation after another;
    // quitting at any of those moments tears the scene down with the start still waiting.
    int quits = 0;
    // Each pass is a new run that quits five frames later than the one before. The loop normally
    // leaves by the break, at the first delay long enough for the stage to have started.
    for (int frames = 0; frames < 600; frames += 5) {
        SCOPED_TRACE(frames);
        LoadRun();
        ASSERT_TRUE(GetEngine().StepUntil([&] { return IsShown(k_messageButton); }));
        GetEngine().StepSeconds(1);
        ASSERT_TRUE(TapIfShown(k_messageButton));
        GetEngine().Step(frames);
        if (Logic()->Context().IsStageStarted)
            break;
        // Attached just before the restart, so that whatever it records was started by the
        // teardown itself.
        Recorded<Unit> starts(Logic()->Context().OnStageStartObservable);
        Restart();
        EXPECT_TRUE(starts.empty()) << "the model started a stage while its scene was being torn down";
        ++quits;
    }
    // At least 21 quits means that the stage was still starting 100 frames after the tap, so the
    // loop did cover the waits and didn't break out early.
    EXPECT_GT(quits, 20);
}

TEST_F(StageFlowTest, AFailedStageEndsTheRunAtTheTitleWithAFailureInTheHistory) {
    LoadRun();
    WaitForStageStart();
    const auto end = PlayStage(false);
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->IsCleared);
    EXPECT_TRUE(pausedAtStageEnd);
    ASSERT_TRUE(IsOnTitle());
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u);
    EXPECT_FALSE(Saves().HistoryDataList.back().isClear);
    EXPECT_FALSE(Saves().InterruptionData.has_value());
    EXPECT_FALSE(Play().IsContinue);
}

struct StageMessageCase {
    const char* name;
    std::vector<int> addedWorkers;
    const char* townID;
    int stageLevel;
    const char* expectedKey; ///< Of the plain message; null when the workers are named.
};

class StageMessageTest : public RunFixture, public ::testing::WithParamInterface<StageMessageCase> {};

TEST_P(StageMessageTest, NamesTheTargetInShortFormTheTimeAndTheArrivingWorkers) {
    using View::StartStageController;
    const auto& param = GetParam();
    // The short form cuts and doesn't round: 123456 is 123.456 thousand, which gives 123.4K where
    // rounding would give 123.5K.
    const StageStartArgs args{.TargetAmount = 123456, .TimeLimit = 60, .AddCharacterPositions = param.addedWorkers};
    Saves().UseCustomNumberTextRp.SetValue(false);
    const std::string message = StartStageController::StageMessage(args, param.townID, param.stageLevel);
    if (param.expectedKey) {
        EXPECT_EQ(message,
                  View::FormatText(App::TextUtility::ConvertTagText(App::TextTable::GetUIText(param.expectedKey)),
                                   "123.4K", 60));
    } else {
        EXPECT_NE(message.find("123.4K"), std::string::npos) << message;
        EXPECT_NE(message.find(R"(<sprite name="Character">)"), std::string::npos) << message;
        // The number is how many workers arrive, two for the positions 3 and 5, not a position.
        EXPECT_NE(message.find("×2"), std::string::npos) << message;
    }
}

// The last two cases differ only in the town: the same two workers at the same level leave
// RobotTown's message plain and are named in OfficeTown's.
INSTANTIATE_TEST_SUITE_P(Stages, StageMessageTest,
                         ::testing::Values(StageMessageCase{"First", {}, "OfficeTown", 0, "StageStartTextFirst"},
                                           StageMessageCase{"Later", {}, "OfficeTown", 3, "StageStartText"},
                                           StageMessageCase{
                                               "RobotTownWorkers", {3, 5}, "RobotTown", 2, "StageStartText"},
                                           StageMessageCase{"Workers", {3, 5}, "OfficeTown", 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TokenLinesTest, ListShopMoneyThenRedrawsThenReplacesAndLeaveOutWhatIsNotGranted) {
    using View::EndStageController;
    // The order is fixed and isn't that of the token numbers: 6 of Token3, then 2 of Token1, then
    // 1 of Token2.
    EXPECT_EQ(EndStageController::TokenLines({.RelotteryTokenCount = 2, .ReplaceTokenCount = 1, .ShopMoneyCount = 6}),
              "#Token3#×[$6]    #Token1#×[$2]    #Token2#×[$1]");
    // Zero and negative counts are dropped along with their separators, so of 0, 3 and -1 only the
    // 3 is listed.
    EXPECT_EQ(EndStageController::TokenLines({.RelotteryTokenCount = 0, .ReplaceTokenCount = 3, .ShopMoneyCount = -1}),
              "#Token2#×[$3]");
    EXPECT_EQ(EndStageController::TokenLines({}), "");
}

TEST_F(StageFlowTest, TheEndlessToggleShowsFromTheFirstStageBeyondTheLevelAndFlipsTheRunsRequest) {
    LoadRun("OfficeTown", "Level1");
    WaitForStageStart();
    auto& toggle = View<View::EndlessEndUI>();
    const Node& root = *toggle.GetNode().Find("Root");
    // The root is checked before each stage is played, so it must still be hidden during the
    // tenth, the level's last, and show after that one's clear.
    for (int stage = 0; stage < 10; ++stage) {
        EXPECT_FALSE(root.IsActive()) << stage;
        ASSERT_TRUE(PlayStage(Outcome::Clear));
    }
    EXPECT_TRUE(root.IsActive());
    ASSERT_TRUE(TapIfShown("EndlessEndUI/Root/Button"));
    EXPECT_TRUE(Play().IsEndEndlessMode);
    ASSERT_TRUE(TapIfShown("EndlessEndUI/Root/Button"));
    EXPECT_FALSE(Play().IsEndEndlessMode);
    EXPECT_FALSE(toggle.IsOn());

    // Asked for, the end comes at the next clear, which counts as a success.
    ASSERT_TRUE(TapIfShown("EndlessEndUI/Root/Button"));
    // Without the request, a clear in endless mode would lead to another stage instead of the
    // title.
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    EXPECT_TRUE(IsOnTitle());
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u);
    EXPECT_TRUE(Saves().HistoryDataList.back().isClear);
}

} // namespace
} // namespace Torv::Testing
