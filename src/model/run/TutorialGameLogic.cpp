/*
 * Runs the tutorial as tasks laid over the ordinary game logic. Setup builds the run, prepares the
 * first stage and spawns three tasks that wait for tile events, while SetupStage and StartStage
 * spawn the dialogue of their own moment. The tasks and the overridden commands share two pieces
 * of state: the panel lock and the count of draws.
 */
#include "model/run/TutorialGameLogic.h"

#include "model/board/LandTile.h"
#include "model/rules/GameLogicUtility.h"

namespace Torv::App::InGame::Model {
namespace {

constexpr Vec2Int k_lessonTile{2, 2};

} // namespace

GameSetupArgs TutorialGameLogic::Setup() {
    if (!BuildEmptyRun())
        return {};
    SetupStage(false);
    AddTownItems();
    AddTestContent();
    TutorialSetup();
    return {};
}

// Each task waits for the first event of its kind and then ends, so it plays at most once per run.
// They wait independently, and the events may come in any order.
void TutorialGameLogic::TutorialSetup() {
    m_life.Spawn(TutorialDialogueTask6());
    m_life.Spawn(TutorialDialogueTask7());
    m_life.Spawn(TutorialDialogueTask9());
}

void TutorialGameLogic::SetupStage(bool) {
    if (!BeginStageSetup())
        return;
    AnnounceStage();
    const int stage = PlayData::Instance()->StageLevel;
    const BigInteger target = RegularTarget(stage);
    Log::Info("価格設定{0}", StageRow(stage).TargetAmount);
    if (stage > LastStageIndex())
        Log::Info("価格設定{0}", target);
    PlanStage(target);
    PublishStage();
    m_life.Spawn(TutorialDialogueTask2());
}

// A refused start spawns nothing. For an accepted one the clock is started by the task, not here.
void TutorialGameLogic::StartStage() {
    if (AcceptStageStart())
        m_life.Spawn(TutorialDialogueTask3());
}

void TutorialGameLogic::UpgradeFacility(int lotteryLevel) {
    PauseForDraw(lotteryLevel);
    // The counter is read before it is raised: 0, 1 and 2 take the fixed lists, and the fourth
    // draw onward goes to the lottery. The first lottery is handed the third fixed deal as the
    // previous one.
    switch (m_TutorialUpgradeNum++) {
    case 0:
        m_choiceFacilityData = ChoiceTutorialFacilityData(m_startFacilityIds, false);
        break;
    case 1:
        m_choiceFacilityData = ChoiceTutorialFacilityData(m_secondFacilityIds, false);
        break;
    case 2:
        m_choiceFacilityData = ChoiceTutorialFacilityData(m_thridFacilityIds, true);
        break;
    default:
        m_choiceFacilityData = GameLogicUtility::FacilityLottery(m_context, m_choiceFacilityData, false);
    }
    UpgradeFacilityArgs draw = DescribeDraw(m_choiceFacilityData);
    draw.LotteryLevel = lotteryLevel;
    // Stored before it is sent, so the current draw is already in place while subscribers react.
    m_currentUpgradeFacilityArgs = draw;
    m_context.SendUpgradeFacilityInfoSubject.OnNext(draw);
}

FacilityDeal TutorialGameLogic::ChoiceTutorialFacilityData(const std::vector<std::string>& lotteryIds,
                                                           bool isAllPlaced) {
    FacilityDeal deal;
    for (const std::string& id : lotteryIds) {
        // With isAllPlaced the whole board is passed on for the card's tiles. Otherwise the card
        // gets one tile and one test result at the same index. If the lesson tile is not found,
        // the card is left out.
        if (isAllPlaced)
            deal.push_back(GameLogicUtility::GetChoiceFacilityData(id, m_context.Tiles));
        else if (LandTile* tile = FindTile(k_lessonTile))
            deal.push_back(std::make_shared<ChoiceFacilityData>(
                ChoiceFacilityData{id, false, {k_lessonTile}, {tile->FacilityPlaceTest(id)}}));
    }
    return deal;
}

// A call made while the lock is on is dropped, not kept for later.
void TutorialGameLogic::UpdateTileInfoPanel(Vec2Int tileIndex) {
    if (!m_lockUpdateTileInfo)
        GameLogic::UpdateTileInfoPanel(tileIndex);
}

Task<UpdateTileArgs> TutorialGameLogic::FirstTileEvent(TileUpdateType type) {
    // The type is captured by value because the filter runs after this function has returned.
    return OnUpdateTile().Where([type](const UpdateTileArgs& args) { return args.UpdateType == type; }).First();
}

Task<> TutorialGameLogic::TutorialDialogueTask2() {
    const int stage = PlayData::Instance()->StageLevel;
    // Stage 0 plays Section2 and stage 1 plays Section13; later stages pass without a word.
    if (stage <= 1)
        co_await m_tutorialView.DelayPlayDialogueTask(stage == 0 ? "Section2" : "Section13", 1, false);
}

Task<> TutorialGameLogic::TutorialDialogueTask3() {
    // Announced before the dialogue, so subscribers learn of the start while the clock is still
    // waiting. Stages after the first go straight on to StartClock.
    m_onStageStartSubject.OnNext();
    if (PlayData::Instance()->StageLevel == 0)
        co_await m_tutorialView.PlayDialogueTask("Section3", false);
    StartClock();
    ReleaseStage();
}

Task<> TutorialGameLogic::TutorialDialogueTask6() {
    co_await FirstTileEvent(TileUpdateType::WorkStart);
    co_await m_tutorialView.PlayDialogueTask("Section6", true);
    // Must be unlocked before the wait below, or UpdateTileInfoPanel would go on dropping the
    // player's choice of tile. The dialogue stays up meanwhile, because it was started with a
    // manual end.
    m_lockUpdateTileInfo = false;
    // Opening the panel on a tile without a facility does not move the lesson on.
    co_await OnShowTileInfoPanel()
        .Where([](const ShowTileInfoPanelArgs& args) { return args.SelectTile.Facility.has_value(); })
        .First();
    // Locked again so that the chosen facility stays in the panel while the second dialogue
    // explains it; afterwards the lock stays off.
    m_lockUpdateTileInfo = true;
    co_await m_tutorialView.EndDialogueTask();
    co_await m_tutorialView.PlayDialogueTask("Section6_2", false);
    m_lockUpdateTileInfo = false;
}

Task<> TutorialGameLogic::TutorialDialogueTask7() {
    co_await FirstTileEvent(TileUpdateType::WorkEnd);
    co_await m_tutorialView.DelayPlayDialogueTask("Section7", 0.5f, false);
}

Task<> TutorialGameLogic::TutorialDialogueTask9() {
    co_await FirstTileEvent(TileUpdateType::Resource);
    co_await m_tutorialView.DelayPlayDialogueTask("Section9", 1, false);
}

} // namespace Torv::App::InGame::Model
