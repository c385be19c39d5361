#include "VeteranSave.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/GameSetting.h"
#include "core/settings/TownSetting.h"
#include "ingame/InGameScene.h"
#include "model/run/GameLogic.h"

namespace Torv::Testing {
namespace {

using App::InGame::Data::PlayData;

/// What the runs answer, first found first: the level clear's question is answered by ending the run.
constexpr std::string_view k_answers[] = {
    "MessageWindow/Window/Message/Panel/Buttons/Button2",
    "MessageWindow/Window/Message/Panel/Buttons/Button",
    "FacilitySelect/Root/Buttons/Skip",
    "Shop/Root/Window/Buttons/Skip",
    "GameResult/Result/Window/Buttons/Title",
};
constexpr int k_deepRunStage = 7;
constexpr float k_longestRunSeconds = 3600;

bool IsRunning(SceneManager& scenes) {
    auto* scene = scenes.FindComponent<App::InGame::InGameScene>();
    auto* logic = scene ? static_cast<App::InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
    return logic && logic->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
}

/// Taps the first answer that is shown and takes the tap, else a window's close button, such as the first play's
/// guide.
void Answer(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    for (const std::string_view path : k_answers)
        if (const Node* node = scenes.Find(path); node && node->IsActiveInHierarchy() && engine.Tap(*node))
            return;
    const auto close = [&](const auto& self, const Node& node) -> bool {
        if (!node.IsActive())
            return false;
        if (node.Name() == "Close" && engine.Tap(node))
            return true;
        for (const Node* child : node.Children())
            if (self(self, *child))
                return true;
        return false;
    };
    close(close, scenes.Root());
}

/// A run of the level in the town from its first stage, played to its end, or left once it runs the given stage.
void PlayRun(GameSession& game, const std::string& townID, const std::string& levelID,
             std::optional<int> leaveAt = std::nullopt) {
    Engine& engine = game.GetEngine();
    PlayData& play = *PlayData::Instance();
    play.TownID = townID;
    play.GameLevelID = levelID;
    play.IsTuorial = false;
    play.IsContinue = false;
    play.PreviousGameSpeed = static_cast<int>(App::Settings::GameSetting::Instance()->GameSpeedList.size()) - 1;
    engine.Scenes().LoadScene("InGame_Mobile");
    if (!engine.StepUntil([&] { return engine.Scenes().FindComponent<App::InGame::InGameScene>() != nullptr; }))
        throw std::runtime_error("The run's scene did not load");
    const bool isOver = engine.StepUntil(
        [&] {
            if (engine.Scenes().IsSceneLoaded("Title_Mobile"))
                return true;
            if (IsRunning(engine.Scenes())) {
                if (leaveAt && play.StageLevel >= *leaveAt)
                    return true;
                play.Money = std::max(play.Money, BigInteger(1) << 40);
                return false;
            }
            Answer(engine);
            return false;
        },
        k_longestRunSeconds);
    if (!isOver)
        throw std::runtime_error(fmt::format("The run of {} in {} did not come to its end", levelID, townID));
}

} // namespace

void PlayVeteranSave(GameSession& game, int towns) {
    // A veteran has been through the tutorial, whose end marks the first play as over.
    auto& userData = *App::UserData::Instance();
    userData.IsFirstPlay = false;
    userData.SaveUserData();
    const bool isFirstCleared = towns != 0;
    for (const auto& town : App::Settings::TownSetting::Instance()->TownDataList) {
        if (towns-- == 0)
            break;
        PlayRun(game, town.ID, "Level1");
    }
    // The deepest level that the clears have opened.
    PlayRun(game, "OfficeTown", isFirstCleared ? "Level2" : "Level1", k_deepRunStage);
    game.Restart();
}

} // namespace Torv::Testing
