#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using DevelopmentLevelTest = BoardFixture;

TEST_F(DevelopmentLevelTest, RowsFollowTheLevelLastInFirstOut) {
    master.DevelopmentLevel.SetData({
        {"OfficeTown", 2, "", DefineAbility(Effect::CharaSkillUp, "1", Target::CharacterAll)},
        {"OfficeTown", 5, "", DefineAbility(Effect::CharaSkillUp, "10", Target::CharacterAll)},
        {"LuckyTown", 3, "", DefineAbility(Effect::CharaSkillUp, "100", Target::CharacterAll)},
    });
    CharacterBase& worker = AddCharacter();
    const auto& updates = Record(context.OnUpdateDevelopmentLevelSubject);
    context.DevelopmentLevelManager->AddDevelopmentLevel(0);
    EXPECT_THAT(updates, IsEmpty());

    const struct {
        int change;
        bool isOn, isOff;
        int rows, skill;
    } steps[] = {{3, true, false, 1, 11},
                 {2, true, false, 2, 21},
                 {-1, false, true, 1, 11},
                 {-2, false, false, 1, 11},
                 {-1, false, true, 0, 10}};
    for (const auto& step : steps) {
        context.DevelopmentLevelManager->AddDevelopmentLevel(step.change);
        EXPECT_EQ(updates.back().IsActivateAbility, step.isOn);
        EXPECT_EQ(updates.back().IsDeactivateAbility, step.isOff);
        EXPECT_EQ(updates.back().ActivateAblityCount, step.rows);
        EXPECT_EQ(worker.GetSkill_StatusValue(), step.skill);
        EXPECT_EQ(playData.PlayRecordData.developmentLevel, playData.DevelopmentLevel);
    }
}

} // namespace
} // namespace Torv::App::InGame::Model
