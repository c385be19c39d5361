/*
 * Registers the "menu" tour, which plays a real run into its second stage and then shoots the
 * pause menu, the records window, the how-to-play pages, the stage reward panel and the item
 * choice. RunOn carries the play: it steps the engine until the stage clock runs and taps away
 * whatever message, draw or shop stands in front. StartRun has to come first, because the later
 * steps need a loaded run that has a first stage to page back to. A run that does not load or
 * start in time throws, which ends the tour for that locale.
 */
#include "Gallery.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "ingame/InGameLayout.h"
#include "ingame/InGameScene.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/RecordWindowView.h"
#include "ingame/flow/menu/TutorialView.h"
#include "ingame/panels/rewards/ItemSelectView.h"
#include "ingame/panels/rewards/StageRewardView.h"
#include "model/run/GameLogic.h"

namespace Torv {
namespace {

using namespace App::InGame::Data;
using namespace App::InGame::View;
using App::InGame::SceneView;

constexpr const char* k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
constexpr const char* k_drawSkip = "FacilitySelect/Root/Buttons/Skip";
constexpr const char* k_shopSkip = "Shop/Root/Window/Buttons/Skip";

bool IsShown(Gallery& gallery, const char* path) {
    const Node* node = gallery.GetEngine().Scenes().Find(path);
    return node && node->IsActiveInHierarchy();
}

// Null until the scene has an InGameScene and that has its logic, which is what StartRun waits
// for. The cast is unchecked and relies on the scene's logic being of this class.
App::InGame::Model::GameLogic* Logic(Gallery& gallery) {
    auto* scene = gallery.GetEngine().Scenes().FindComponent<App::InGame::InGameScene>();
    return scene ? static_cast<App::InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
}

bool IsRunning(Gallery& gallery) {
    auto* logic = Logic(gallery);
    return logic && logic->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
}

/// Steps until the stage clock runs in a stage from `stage` on, answering the messages, draws and shop on the way.
void RunOn(Gallery& gallery, int stage = 0, float seconds = 60) {
    const bool isRunning = gallery.GetEngine().StepUntil(
        [&] {
            // Stages count from zero, so 1 asks for the second stage, and a later one passes too.
            // The error text below adds one for the reader.
            if (PlayData::Instance()->StageLevel >= stage && IsRunning(gallery))
                return true;
            for (const char* path : {k_messageButton, k_drawSkip, k_shopSkip})
                if (IsShown(gallery, path)) {
                    // One tap for each poll, on the first shown path in the order of the list. The
                    // next poll looks afresh, since a tap can change what is shown.
                    gallery.GetEngine().Tap(*gallery.GetEngine().Scenes().Find(path));
                    break;
                }
            return false;
        },
        seconds);
    if (!isRunning)
        throw std::runtime_error(fmt::format("stage {} never started", stage + 1));
}

/// A run in its second stage, with a few facilities that earned in the first.
void StartRun(Gallery& gallery) {
    auto& play = *PlayData::Instance();
    play.TownID = "OfficeTown";
    play.GameLevelID = "Level1";
    play.IsTuorial = false;
    gallery.GetEngine().Scenes().LoadScene("InGame_Mobile");
    if (!gallery.GetEngine().StepUntil([&] { return Logic(gallery) != nullptr; }, 10))
        throw std::runtime_error("the run never loaded");
    RunOn(gallery);
    // Six cells as two groups of three, alternating: cell 4 gives (1, 1) and, being even, a
    // Windmill.
    for (int cell = 0; cell < 6; ++cell)
        Logic(gallery)->AddFacility(cell / 3, cell % 3, cell % 2 ? "ChickenFactory" : "Windmill");
    gallery.Wait(3);
    play.Money = BigInteger(1) << 30;
    RunOn(gallery, 1, 180);
    gallery.Wait(2);
    // Something may have come up during the wait. If the clock is still running, this returns
    // without a tap.
    RunOn(gallery);
}

const Tour k_tour("menu", [](Gallery& gallery) {
    StartRun(gallery);
    gallery.Tap("MenuButton");
    gallery.Wait(0.5f);
    gallery.Shoot("menu-pause");
    gallery.Tap("MainMenu/Root/Panel/Buttons/Close");
    gallery.Wait(0.5f);
    RunOn(gallery);

    gallery.Tap("RecordsButton");
    gallery.Wait(1);
    gallery.Shoot("menu-records-stage");
    gallery.Tap("RecordWindow/Root/Window/StagePage/Prev");
    gallery.Wait(0.5f);
    gallery.Shoot("menu-records-first-stage");
    gallery.Tap("RecordWindow/Root/Window/Tabs/Run");
    gallery.Wait(0.3f);
    gallery.Shoot("menu-records-run");
    gallery.Tap("RecordWindow/Root/Window/Close");
    gallery.Wait(0.5f);

    // No flow opens the how-to-play pages; they are shown as they look when called.
    TimeScaleManager::Instance()->AddTimeScale(0);
    // Holds the spawned tasks until the tour ends, so that the walk can tap and shoot the panels
    // while their tasks are still waiting for an answer.
    Lifetime life;
    auto& pages = SceneView<TutorialView>();
    life.Spawn(pages.OpenTask());
    gallery.Wait(0.5f);
    gallery.Shoot("menu-how-to-play-first");
    // The first page is already open, so three pages take two taps.
    for (std::size_t i = 1; i < pages.GetParts().pages.size(); ++i)
        gallery.Tap("HowToPlay/Root/Panel/Next");
    gallery.Wait(0.3f);
    gallery.Shoot("menu-how-to-play-last");
    gallery.Tap("HowToPlay/Root/Panel/Close");
    gallery.Wait(0.5f);

    // Nor the stage reward panel.
    life.Spawn([](Task<RewardType> choice) -> Task<> {
        (void)co_await std::move(choice);
    }(SceneView<StageRewardView>().SelectRewardTask()));
    gallery.Wait(0.2f);
    gallery.Shoot("menu-stage-reward");
    gallery.Tap("StageReward/Root/Panel/Buttons/AddChara");
    gallery.Wait(0.2f);

    // Nor the item choice.
    std::vector<std::shared_ptr<ChoiceItemData>> deal;
    for (const char* id : {"SolarCell", "PowerMeter", "CopperWire"})
        deal.push_back(std::make_shared<ChoiceItemData>(ChoiceItemData{id}));
    // The wrapper drops the result, as the tour has no use for it. The task is a parameter and not
    // a capture, so it lives in the coroutine's own frame after the temporary lambda is gone.
    life.Spawn([](Task<int> choice) -> Task<> {
        (void)co_await std::move(choice);
    }(SceneView<ItemSelectView>().SelectItemAsync(std::move(deal), 2, false)));
    gallery.Wait(1.5f);
    gallery.Shoot("menu-item-select");
});

} // namespace
} // namespace Torv
