/*
 * Photographs the HUD and the windows shown over a stage for the "hud" tour, in the real in-game
 * scene. StartRun loads a level and gets its first stage running, and Play lets it go on for a
 * while. The tour then stops time and opens the windows itself, as tasks held by one Lifetime,
 * with a wait before each window's shot so that it can settle. Both the tasks and the stop are
 * ended before a second run, on the challenge level, takes the last picture.
 */
#include "Gallery.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "ingame/InGameLayout.h"
#include "ingame/InGameScene.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/flow/EndStageController.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/windows/GameClearWindow.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/flow/windows/UpdateRankingView.h"
#include "model/run/GameLogic.h"

namespace Torv {
namespace {

namespace TextTable = App::TextTable;
using namespace App::InGame::Data;
using namespace App::InGame::View;
using App::InGame::SceneView;

constexpr const char* k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
constexpr const char* k_drawSkip = "FacilitySelect/Root/Buttons/Skip";

/// As the game hands them to the message window: following the locale.
LiveText Converted(const char* key) {
    // The text is followed rather than looked up once, so a window that is open when Shoot
    // switches the language can change with it.
    return App::TextUtility::LiveTagText(TextTable::Follow(TextTable::GetUIText, key));
}

LiveText Text(const char* key) {
    return TextTable::Follow(TextTable::GetUIText, key);
}

bool IsShown(Gallery& gallery, const char* path) {
    const Node* node = gallery.GetEngine().Scenes().Find(path);
    // A node that is missing and one hidden by itself or by a parent both count as not shown, so
    // callers may ask before the scene has built the path.
    return node && node->IsActiveInHierarchy();
}

/// Lets the stage run, skipping its draws.
void Play(Gallery& gallery, float seconds) {
    // The condition is never met, so this steps for the whole of `seconds`. It is there for its
    // side effect: a draw that comes up is skipped wherever it falls in that time.
    gallery.GetEngine().StepUntil(
        [&] {
            if (IsShown(gallery, k_drawSkip))
                gallery.Tap(k_drawSkip);
            return false;
        },
        seconds);
}

/// Starts a run of the level in the real scene and plays into its first stage, skipping its draws.
void StartRun(Gallery& gallery, const std::string& levelID) {
    auto& play = *PlayData::Instance();
    // Set before the scene is loaded, so that the run starts in this town and level.
    play.TownID = "OfficeTown";
    play.GameLevelID = levelID;
    gallery.GetEngine().Scenes().LoadScene("InGame_Mobile");
    const auto logic = [&gallery] {
        auto* scene = gallery.GetEngine().Scenes().FindComponent<App::InGame::InGameScene>();
        // Null while there is no in-game scene or no logic in it yet, so the result is tested
        // before use. It is looked up anew at each call, since it may appear only after some
        // steps.
        return scene ? static_cast<App::InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
    };
    if (!gallery.GetEngine().StepUntil([&] { return IsShown(gallery, k_messageButton); }, 30))
        throw std::runtime_error("the stage's message never came");
    // Lets the message window settle before its button is tapped.
    gallery.Wait(0.6f);
    gallery.Tap(k_messageButton);
    const bool isRunning = gallery.GetEngine().StepUntil(
        [&] {
            if (IsShown(gallery, k_drawSkip))
                gallery.Tap(k_drawSkip);
            // A started stage is not enough: time must be running too, or the caller's Play would
            // step a stage that stands still. Draws that come up meanwhile are skipped, as in
            // Play.
            return logic() && logic()->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
        },
        30);
    if (!isRunning)
        throw std::runtime_error("the stage never started");
}

const Tour k_tour("hud", [](Gallery& gallery) {
    StartRun(gallery, "Level5");
    Play(gallery, 6);
    // Everything below is shown over a stopped stage.
    TimeScaleManager::Instance()->AddTimeScale(0);
    auto& tokens = SceneView<TokenView>();
    tokens.AddCount(TokenType::FacilityRelottery, 2);
    tokens.AddCount(TokenType::FacilityReplace, 1);
    tokens.AddCount(TokenType::ShopMoney, 12);
    gallery.Wait(0.5f);
    gallery.Shoot("hud");
    // The icon's local origin is converted to a point on the screen, and the pointer is moved away
    // again after the shot.
    gallery.GetEngine().Hover(SceneView<StageInfoView>().GetParts().icon->GetNode().LocalToScreen({0, 0}));
    gallery.Shoot("hud-level-rules");
    gallery.GetEngine().Hover({4, 4});

    Lifetime life;
    auto& message = SceneView<MessageWindow>();
    // Spawned rather than waited for to its end, as the window stays open for an answer. The tour
    // closes it itself with HideTask.
    life.Spawn(message.ShowTask(Converted("Special2"), Text("ConfirmButton"), true, true));
    gallery.Wait(1);
    gallery.Shoot("message-portrait");
    life.Spawn(message.HideTask(true));
    gallery.Wait(1);
    const std::string rewards =
        EndStageController::TokenLines({.RelotteryTokenCount = 2, .ReplaceTokenCount = 1, .ShopMoneyCount = 16});
    life.Spawn(message.ShowTask(
        [rewards] {
            // The sentence is looked up at each call, so it follows the language. The reward lines
            // are captured by value, because the callable can be used after this statement is
            // over.
            return App::TextUtility::ConvertTagText(FormatText(TextTable::GetUIText("StageRewordText"), rewards));
        },
        Text("ConfirmButton"), false, false));
    gallery.Wait(1);
    gallery.Shoot("message-rewards");
    life.Spawn(message.HideTask(true));
    gallery.Wait(1);
    life.Spawn(message.ShowTask(Converted("ContinueDestructionText"), Text("YesText"), Text("NoText"), false, true));
    gallery.Wait(0.6f);
    gallery.Shoot("message-two-buttons");
    // The question before the endless rounds, answered by going on or by the end button.
    life.Spawn(message.ShowTask_EndlessMode(Converted("GameClearText_Normal"), Text("InfiniteMode")));
    gallery.Wait(1);
    gallery.Shoot("message-endless");
    gallery.Tap("MessageWindow/Map");
    gallery.Shoot("message-board-view");
    // Leaves the view of the board and returns to the window, whose End button is tapped next.
    gallery.Tap("MessageWindow/Return");
    gallery.Tap("MessageWindow/End");
    life.Spawn(message.HideTask(true));
    gallery.Wait(1);

    life.Spawn(SceneView<GameResultView>().ShowTask(true));
    gallery.Wait(0.6f);
    gallery.Shoot("result-best");
    gallery.Tap("GameResult/Retry");
    gallery.Wait(0.6f);

    auto& clear = SceneView<GameClearWindow>();
    life.Spawn(clear.ShowTask());
    gallery.Wait(0.6f);
    gallery.Shoot("game-clear");
    gallery.Tap("GameClear/Confirm");
    life.Spawn(clear.HideTask());
    gallery.Wait(0.6f);

    life.Spawn(SceneView<UpdateRankingView>().ShowTask(2, 4815162));
    gallery.Wait(5);
    gallery.Shoot("new-record");
    // Ends what the windows still have running before time goes on and the next run loads its
    // scene.
    life.End();
    // Takes back the zero time scale added above. StartRun waits for time not to be stopped and
    // throws after 30 seconds if that does not happen.
    TimeScaleManager::Instance()->RemoveCurrentTimeScale();

    // The challenge level has no name and no last stage.
    StartRun(gallery, "Challenge");
    Play(gallery, 3);
    gallery.Shoot("hud-challenge");
});

} // namespace
} // namespace Torv
