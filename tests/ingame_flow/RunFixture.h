#pragma once

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/LocalGamesService.h"
#include "ingame/InGameScene.h"
#include "model/IGameLogic.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The real game, launched and then sent straight into a run of the level that a test chooses.
class RunFixture : public ::testing::Test, public GameSession {
protected:
    App::InGame::Data::PlayData& Play() { return *App::InGame::Data::PlayData::Instance(); }
    App::UserData& Saves() { return *App::UserData::Instance(); }

    /// Loads the in-game scene and steps until its first stage is set up.
    void LoadRun(const std::string& townID = "OfficeTown", const std::string& levelID = "Level1") {
        Play().TownID = townID;
        Play().GameLevelID = levelID;
        Play().IsTuorial = false;
        GetEngine().Scenes().LoadScene("InGame_Mobile");
        ASSERT_TRUE(GetEngine().StepUntil([&] { return Logic() != nullptr; }));
    }

    App::InGame::InGameScene* Scene() { return GetEngine().Scenes().FindComponent<App::InGame::InGameScene>(); }
    App::InGame::Model::IGameLogic* Logic() {
        auto* scene = Scene();
        return scene ? scene->GameLogic() : nullptr;
    }

    bool IsPaused() { return TimeScaleManager::Instance()->IsStop(); }
    bool IsOnTitle() { return GetEngine().Scenes().IsSceneLoaded("Title_Mobile"); }

    /// Steps until the stage clock runs, answering what asks the player on the way.
    void WaitForStageStart(float maxSeconds = 30) {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (Logic() && !IsPaused())
                    return true;
                Answer();
                return false;
            },
            maxSeconds));
    }

    /// Taps what a player in a hurry would: the message's button, the shop's close, the result's choice.
    void Answer() {
        if ((endlessAnswer == 1 && TapIfShown(k_messageSecondButton)) || TapIfShown(k_messageButton) ||
            TapIfShown(k_shopClose))
            return;
        TapIfShown(retry ? k_resultRetry : k_resultTitle);
    }

    /// Plays the running stage to its end, with money enough for any target or with none, and steps until the
    /// next stage runs or the run has left the scene. Gives what the model published at the end.
    std::optional<App::InGame::Data::StageEndArgs> PlayStage(bool isCleared) {
        std::optional<App::InGame::Data::StageEndArgs> end;
        const Subscription subscription =
            Logic()->OnStageEnd().Subscribe([&](const App::InGame::Data::StageEndArgs& args) { end = args; });
        Play().Money = isCleared ? BigInteger(1) << 40 : BigInteger(0);
        if (!GetEngine().StepUntil([&] { return end.has_value(); }, 120))
            return std::nullopt;
        pausedAtStageEnd = IsPaused();
        GetEngine().StepUntil(
            [&] {
                if (IsOnTitle() || (Logic() && !IsPaused()))
                    return true;
                Answer();
                return false;
            },
            60);
        return end;
    }

    /// Taps the node when it is there and takes the tap.
    bool TapIfShown(std::string_view path) {
        Node* node = GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy() && GetEngine().Tap(*node);
    }

    static constexpr std::string_view k_shopClose = "Shop/Root/Window/Buttons/Skip";
    static constexpr std::string_view k_messageSecondButton = "MessageWindow/Window/Message/Panel/Buttons/Button2";
    static constexpr std::string_view k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
    static constexpr std::string_view k_resultRetry = "GameResult/Result/Window/Buttons/Retry";
    static constexpr std::string_view k_resultTitle = "GameResult/Result/Window/Buttons/Title";

    /// The answer to the level clear's question: 0 goes endless, 1 ends the run.
    int endlessAnswer = 0;
    /// Whether the result window is answered with a retry.
    bool retry = false;

    /// The scores that the games service keeps for a leaderboard, best first.
    std::vector<std::int64_t> Scores(std::string_view leaderboardID) {
        LocalGamesService service(Saves().Store());
        service.Authenticate([](bool) {});
        return service.Scores(leaderboardID);
    }

    /// Whether the game was paused when the last stage that PlayStage played had ended.
    bool pausedAtStageEnd = false;
};

} // namespace Torv::Testing
