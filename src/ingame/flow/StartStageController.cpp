/*
 * Runs the opening of a stage as one coroutine and signals its end, upon which the presenter
 * starts the model's clock. The steps are awaited one after another: message, workers with their
 * towns, characters, timer, then the board. The message text and the arrival of workers rest on
 * the same test, so the player is told of workers exactly when they are added.
 */
#include "ingame/flow/StartStageController.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "ingame/board/scenery/CharacterCountView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileBackGroundView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/EndlessEndUI.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/windows/MessageWindow.h"

namespace Torv::App::InGame::View {
namespace {

/// Whether the stage brings workers, who come with towns of their own except in the town without workers.
bool AddsWorkers(const StageStartArgs& args, const std::string& townID) {
    // Three new positions in any other town give true; the same three in RobotTown, or an empty
    // list anywhere, give false.
    return !args.AddCharacterPositions.empty() && townID != "RobotTown";
}

} // namespace

StartStageController::StartStageController(CharacterViewManager& characterManager, TimerView& timerView,
                                           StageInfoView& stageInfoView, MessageWindow& messageWindow,
                                           TileViewManager& tileManager, PlayModeButtonView& playModeButton,
                                           TileBackGroundView& tileBackGroundView,
                                           CharacterCountView& characterCountView, EndlessEndUI& endlessEndUI,
                                           RoundMoneyView& roundMoneyView)
    : m_tileManager(tileManager), m_characterManager(characterManager), m_timerView(timerView),
      m_stageInfoView(stageInfoView), m_messageWindow(messageWindow), m_playModeButton(playModeButton),
      m_tileBackGroundView(tileBackGroundView), m_characterCountView(characterCountView), m_endlessEndUI(endlessEndUI),
      m_roundMoneyView(roundMoneyView) {}

// Takes the town and the stage as arguments and does not read the run's data, so the same
// arguments describe the same stage whenever the text is built.
std::string StartStageController::StageMessage(const StageStartArgs& args, const std::string& townID, int stageLevel) {
    const std::string target = Core::ToCustomString(args.TargetAmount, 2);
    if (AddsWorkers(args, townID)) {
        const std::string workers =
            "#Character#" + App::TextUtility::MultiplierText(static_cast<float>(args.AddCharacterPositions.size()));
        // The fields are filled before the tags are converted, because the workers' text brings in
        // a tag of its own, #Character#. The other way round, that tag would appear as plain text.
        return TextUtility::ConvertTagText(
            FormatText(TextTable::GetUIText("StageStartAddCharacterText"), target, args.TimeLimit, workers));
    }
    // Stages count from 0, so only the first stage without new workers gets the first text. Here
    // the values hold no tags, and the format can be converted before it is filled.
    const char* key = stageLevel == 0 ? "StageStartTextFirst" : "StageStartText";
    return FormatText(TextUtility::ConvertTagText(TextTable::GetUIText(key)), target, args.TimeLimit);
}

Task<> StartStageController::StartStageTask(StageStartArgs args) {
    auto* playData = Data::PlayData::Instance();
    // The tiles' colliders stay off through the message, the arrivals and the timer's opening, and
    // come back just before the board's own start.
    m_tileManager.SetCollider(false);
    Log::Info("{}", args.TargetAmount.str());

    // Captures copies of everything it needs, so the text can be built later, while the coroutine
    // is suspended, without reading the run's data again.
    LiveText message = [args, town = playData->TownID, stage = playData->StageLevel] {
        return StageMessage(args, town, stage);
    };
    // The counter names the round that the message opens.
    m_stageInfoView.UpdateRoundText(playData->StageLevel);
    co_await m_messageWindow.ShowInOutTask(std::move(message), TextTable::Follow(TextTable::GetUIText, "ConfirmButton"),
                                           false, false);
    if (AddsWorkers(args, playData->TownID)) {
        // The counter finishes first; then the towns are added together, and the opening goes on
        // when the last of them is done.
        co_await m_characterCountView.AddCountTask(static_cast<int>(args.AddCharacterPositions.size()));
        std::vector<Task<>> towns;
        for (const int position : args.AddCharacterPositions)
            towns.push_back(m_tileBackGroundView.AddCityTask(position));
        co_await WhenAll(std::move(towns));
    }

    // With a level of 8 stages, StageLevel 0 to 7 are its own and hide the toggle; 8 is the first
    // endless stage and shows it.
    m_endlessEndUI.SetActive(playData->StageLevel >= Data::RunLevelStageCount());
    co_await m_characterManager.StageStartTask();
    co_await m_timerView.StageStartTask(args);
    m_tileManager.SetCollider(true);
    co_await m_tileManager.StageStartTask();
    m_roundMoneyView.StageStart();
    m_playModeButton.ForceStart();

    // Must stay last: the presenter answers it with the model's StartStage, so anything placed
    // after it would run with the stage already started.
    m_completedStartTaskSubject.OnNext();
}

} // namespace Torv::App::InGame::View
