/*
 * Moves the development level up and down and checks which bonus rows are active after each
 * change. A row is on while the level is at or above its threshold, and its effect is read from a
 * character's skill value. The level carries over from step to step, so the order of the table
 * matters.
 */
#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using DevelopmentLevelTest = BoardFixture;

constexpr int k_max = std::numeric_limits<int>::max();
constexpr int k_min = std::numeric_limits<int>::min();

TEST_F(DevelopmentLevelTest, RowsFollowTheLevelLastInFirstOut) {
    // The bonuses 1, 10 and 100 show up in separate digits of the skill, whose base is 10. The row
    // of the other town never counts.
    master.DevelopmentLevel.SetData({
        {"OfficeTown", 2, "", DefineAbility(Effect::CharaSkillUp, "1", Target::CharacterAll)},
        {"OfficeTown", 5, "", DefineAbility(Effect::CharaSkillUp, "10", Target::CharacterAll)},
        {"LuckyTown", 3, "", DefineAbility(Effect::CharaSkillUp, "100", Target::CharacterAll)},
    });
    CharacterBase& worker = AddCharacter();
    const auto& updates = Record(context.OnUpdateDevelopmentLevelSubject);
    context.DevelopmentLevelManager->AddDevelopmentLevel(0);
    // A change of zero publishes nothing.
    EXPECT_THAT(updates, IsEmpty());

    // Level 2 keeps its row because the threshold itself counts; level 1 loses it. At the limits,
    // 1 + k_max stays at k_max, and k_max + k_min is -1 without clamping.
    const struct {
        int change;
        bool isOn, isOff;
        int rows, skill, level;
    } steps[] = {{3, true, false, 1, 11, 3},
                 {2, true, false, 2, 21, 5},
                 {-1, false, true, 1, 11, 4},
                 {-2, false, false, 1, 11, 2},
                 {-1, false, true, 0, 10, 1},
                 // Changes of any size pass each row once, at once, and the level stops at the limits of an int.
                 {k_max, true, false, 2, 21, k_max},
                 {k_max, false, false, 2, 21, k_max},
                 {k_min, false, true, 0, 10, -1},
                 {k_min, false, false, 0, 10, k_min},
                 {k_max, false, false, 0, 10, -1},
                 {6, true, false, 2, 21, 5}};
    for (const auto& step : steps) {
        context.DevelopmentLevelManager->AddDevelopmentLevel(step.change);
        EXPECT_EQ(updates.back().IsActivateAbility, step.isOn);
        EXPECT_EQ(updates.back().IsDeactivateAbility, step.isOff);
        EXPECT_EQ(updates.back().ActivateAblityCount, step.rows);
        EXPECT_EQ(worker.GetSkill_StatusValue(), step.skill);
        EXPECT_EQ(playData.DevelopmentLevel, step.level);
        EXPECT_EQ(playData.PlayRecordData.developmentLevel, playData.DevelopmentLevel);
    }
}

} // namespace
} // namespace Torv::App::InGame::Model
