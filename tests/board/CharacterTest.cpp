/*
 * Lets characters walk and work for a stretch of simulated time and checks the updates they
 * publish. At base speed a step takes one second, which sets the run times chosen here. Most tests
 * change the start position, speed, level or facilities first, then start the stage and compare
 * the route or the sequence of updates.
 */
#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using CharacterTest = BoardFixture;

// Reduces the updates to the tiles headed for. The comparison relies on the enum's order: the
// first move of a stage, MoveStart_StageFirst, must sort no later than MoveStart to be included.
std::vector<Vec2Int> Route(const std::vector<UpdateCharacterArgs>& updates) {
    std::vector<Vec2Int> route;
    for (const auto& update : updates) {
        if (update.UpdateType <= CharacterUpdateType::MoveStart)
            route.push_back(update.EndPosition);
    }
    return route;
}

TEST_F(CharacterTest, PercentRaisesAddUp) {
    master.Game.BaseCharacterStatusValue = 100;
    CharacterBase& early = AddCharacter();
    GiveItem({DefineAbility(Effect::CharaSkillUp_Mul, "20", Target::CharacterAll),
              DefineAbility(Effect::CharaSkillUp_Mul, "30", Target::CharacterAll)});
    // 20 and 30 percent are summed to 50, giving 1.5; multiplied in turn they would give 1.56.
    EXPECT_EQ(early.GetSkillValue(), 1.5f);
    GiveItem({DefineAbility(Effect::CharaSkillUp, "5", Target::CharacterAll)});
    // The flat raise comes after the percentage: 100 * 1.5 + 5 = 155. This character joins after
    // the items, so they must reach latecomers too.
    EXPECT_EQ(AddCharacter().GetSkill_StatusValue(), 155);
    EXPECT_EQ(early.MoveSpeed_CalcValue(), 1.0f);
}

TEST_F(CharacterTest, SetOutInTurnWorkTogetherAndStopWithTheStage) {
    Place("Farm", 0, 0);
    CharacterBase& first = AddCharacter();
    AddCharacter();
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    StartStage();
    Run(0.05f);
    // After 3 frames only the first character has set out; the second follows later.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].UpdateType, CharacterUpdateType::MoveStart_StageFirst);
    EXPECT_EQ(updates[0].StartPosition, (Vec2Int{-1, 0}));
    Run(1.5f);
    EXPECT_TRUE(first.IsWorking());
    Run(1.5f);
    // One worker alone would need 1 second to walk and 3 to work, so a payout by 3.05 seconds
    // shows that two of them shorten the work. They still earn a single reward of 10.
    EXPECT_EQ(playData.Money, 10);
    ASSERT_EQ(updates.size(), 8u);
    EXPECT_EQ(updates[4].UpdateType, CharacterUpdateType::WorkEnd);
    EXPECT_EQ(updates[6].CharacterIndex, 1);

    EndStage();
    Run(5);
    EXPECT_EQ(updates.size(), 8u);
}

TEST_F(CharacterTest, ApproachesItsTargetDiagonally) {
    Place("Farm", 3, 1);
    AddCharacter();
    // A generator at 0 always picks the first candidate: down before right.
    RandomManager::Instance().CharacterMoveRandom.state = 0;
    master.Tile.StartCharacterPostionIndex = {{0, 1}};
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    StartStage();
    Run(5);
    // From (0, 0) the farm is 3 columns and 1 row away. The longer distance is reduced first, to x
    // = 2; there both are 1, and the draw chooses down.
    EXPECT_THAT(Route(updates), ElementsAre(Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{2, 0}, Vec2Int{2, 1}, Vec2Int{3, 1}));
}

TEST_F(CharacterTest, ForcedDirectionIsKeptUntilItCanBeTaken) {
    auto& arrow = DefineFacility("Arrow");
    arrow.Type = FacilityType::ForceMoveLeft;
    arrow.IsWork = false;
    Place("Arrow", 0, 0);
    master.Tile.StartCharacterPostionIndex = {{0, 1}};
    AddCharacter();
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    StartStage();
    Run(2.5f);
    // The arrow asks for left at (0, 0), where the board ends, so the character goes right. On (1,
    // 0) the remembered direction can be taken and leads back.
    EXPECT_THAT(Route(updates), ElementsAre(Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{0, 0}));
}

TEST_F(CharacterTest, CirclesTheBorderOnItsSpecialLevel) {
    playData.GameLevelID = "Special4";
    AddCharacter();
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    StartStage();
    Run(18);
    const auto route = Route(updates);
    // Entry 0 is the arrival at (0, 0). A side of five tiles takes four steps, so every fourth
    // entry is a corner.
    EXPECT_THAT((std::array{route.at(4), route.at(8), route.at(12), route.at(16)}),
                ElementsAre(Vec2Int{4, 0}, Vec2Int{4, 4}, Vec2Int{0, 4}, Vec2Int{0, 0}));
}

TEST_F(CharacterTest, WaitsInPlaceWithoutSpeed) {
    // The item takes 10 off a base speed of 1, which leaves nothing to move with.
    ItemBase* anchor = GiveItem({DefineAbility(Effect::CharaMoveSpeedUp, "-10", Target::CharacterAll)});
    StartStage();
    AddCharacter();
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    Run(2);
    EXPECT_THAT(updates, IsEmpty());
    context.ItemManager->RemoveItem(anchor);
    StepFrames(1);
    // One frame after the item is gone the character sets out by itself, with the step time of the
    // restored speed.
    EXPECT_EQ(updates.at(0).Time, 1.0f);
}

TEST_F(CharacterTest, ARemovedWorkerFinishesItsCycleUnseen) {
    Place("Farm", 0, 0);
    AddCharacter();
    StartStage();
    Run(2);
    const auto& updates = Record(context.OnUpdateCharacterSubject);
    // At 2 seconds the character is in the middle of its work. The payout still arrives, but
    // Remove is the last update published for it.
    context.CharacterManager->RemoveCharacterWorkEnd(0);
    Run(5);
    EXPECT_EQ(playData.Money, 10);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].UpdateType, CharacterUpdateType::Remove);

    // In this town adding a character has no effect. The manager is called directly because the
    // fixture's AddCharacter would read the back of an empty list.
    playData.TownID = "RobotTown";
    context.CharacterManager->AddCharacter(0, true);
    EXPECT_THAT(context.CharacterManager->Characters(), IsEmpty());
}

} // namespace
} // namespace Torv::App::InGame::Model
