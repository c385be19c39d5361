#include "RunFixture.h"

#include "model/events/StageEvents.h"
#include "support/ModelFixture.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame::Data;

class StageFlowTest : public RunFixture {};

TEST_F(StageFlowTest, TheFirstStageStartsAndItsClockRuns) {
    LoadRun();
    WaitForStageStart();
    Recorded<UpdateTimeArgs> timer(Logic()->OnUpdateTimer());
    GetEngine().StepUntil(
        [&] {
            Answer();
            return false;
        },
        2);
    ASSERT_GE(timer.size(), 30u);
    EXPECT_GT(timer.front().TimeLimit, timer.back().TimeLimit);
    EXPECT_EQ(Play().StageLevel, 0);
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

} // namespace
} // namespace Torv::Testing
