#pragma once

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/LocalGamesService.h"
#include "engine/widgets/Label.h"
#include "ingame/InGameScene.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/shop/ShopView.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/run/GameLogic.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The real game, launched and then sent straight into a run of the level that a test chooses. A test plays it by
/// tapping what a player would tap; a few shortcuts set the run's money.
class RunFixture : public ::testing::Test, public GameSession {
protected:
    using StageEndArgs = App::InGame::Data::StageEndArgs;

    enum class Outcome {
        Clear,    ///< Money enough for any target.
        Fail,     ///< No money at all.
        AsPlayed, ///< What the board earns.
    };

    static constexpr std::string_view k_shopClose = "Shop/Root/Window/Buttons/Skip";
    static constexpr std::string_view k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
    static constexpr std::string_view k_messageSecondButton = "MessageWindow/Window/Message/Panel/Buttons/Button2";
    static constexpr std::string_view k_resultRetry = "GameResult/Result/Window/Buttons/Retry";
    static constexpr std::string_view k_resultTitle = "GameResult/Result/Window/Buttons/Title";
    static constexpr std::string_view k_drawSkip = "FacilitySelect/Root/Buttons/Skip";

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
    App::InGame::Model::GameLogic* Logic() {
        auto* scene = Scene();
        return scene ? static_cast<App::InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
    }
    template <class T>
    T& View() {
        T* view = GetEngine().Scenes().FindComponent<T>();
        if (!view)
            throw std::runtime_error("the view is not in the scene");
        return *view;
    }

    bool IsPaused() { return TimeScaleManager::Instance()->IsStop(); }
    bool IsOnTitle() { return GetEngine().Scenes().IsSceneLoaded("Title_Mobile"); }
    bool IsRunning() { return Logic() && Logic()->Context().IsStageStarted && !IsPaused(); }
    bool IsShown(std::string_view path) {
        Node* node = GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy();
    }

    /// Taps the node when it is there and takes the tap.
    bool TapIfShown(std::string_view path) {
        return IsShown(path) && GetEngine().Tap(*GetEngine().Scenes().Find(path));
    }

    /// Taps what a player in a hurry would: the message's button, a draw's skip, the shop's close, the result's
    /// choice.
    void Answer() {
        if ((endlessAnswer == 1 && TapIfShown(k_messageSecondButton)) || TapIfShown(k_messageButton) ||
            TapIfShown(k_drawSkip))
            return;
        if (IsShown(k_shopClose)) {
            if (!shopChecked) {
                shopChecked = true;
                if (onShop)
                    onShop();
            }
            TapIfShown(k_shopClose);
            return;
        }
        TapIfShown(retry ? k_resultRetry : k_resultTitle);
    }

    /// Steps for a while, answering what asks the player meanwhile.
    void AnswerFor(float seconds) {
        GetEngine().StepUntil(
            [&] {
                Answer();
                return false;
            },
            seconds);
    }

    /// Steps until the stage clock runs, answering what asks the player on the way.
    void WaitForStageStart(float maxSeconds = 30) {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (IsRunning())
                    return true;
                Answer();
                return false;
            },
            maxSeconds));
    }

    /// Plays the running stage to its end and steps until the next stage runs or the run has left the scene.
    /// Gives what the model published at the end.
    std::optional<StageEndArgs> PlayStage(Outcome outcome) {
        std::optional<StageEndArgs> end;
        const Subscription subscription = Logic()->OnStageEnd().Subscribe([&](const StageEndArgs& args) {
            end = args;
            pausedAtStageEnd = IsPaused();
        });
        if (outcome != Outcome::AsPlayed)
            Play().Money = outcome == Outcome::Clear ? BigInteger(1) << 40 : BigInteger(0);
        if (!GetEngine().StepUntil(
                [&] {
                    if (end)
                        return true;
                    Answer();
                    return false;
                },
                120))
            return std::nullopt;
        shopChecked = false;
        GetEngine().StepUntil(
            [&] {
                if (IsOnTitle() || IsRunning())
                    return true;
                Answer();
                return false;
            },
            60);
        return end;
    }
    std::optional<StageEndArgs> PlayStage(bool isCleared) {
        return PlayStage(isCleared ? Outcome::Clear : Outcome::Fail);
    }

    /// The scores that the games service keeps for a leaderboard, best first.
    std::vector<std::int64_t> Scores(std::string_view leaderboardID) {
        LocalGamesService service(Saves().Store());
        service.Authenticate([](bool) {});
        return service.Scores(leaderboardID);
    }

    /// Whether the counters, the item bar and the cells show what the model holds. The money counter shows only
    /// what landed on it, so a test that set the money leaves it out.
    void ExpectViewsAgreeWithModel(bool withMoney = true) {
        using namespace App::InGame;
        if (withMoney)
            EXPECT_EQ(View<View::MoneyView>().CurrentValue(), Play().Money);
        for (int type = 0; type < Data::TokenTypeCount; ++type)
            EXPECT_EQ(View<View::TokenView>().Count(static_cast<Data::TokenType>(type)),
                      Play().TokenCount[static_cast<std::size_t>(type)])
                << "token " << type;
        for (int type = 0; type < Data::ResourceTypeCount; ++type)
            EXPECT_EQ(View<View::ResourceView>().Count(static_cast<Data::ResourceType>(type)),
                      Play().ResourceCount[static_cast<std::size_t>(type)])
                << "resource " << type;
        EXPECT_EQ(View<ItemViewManager>().ItemCount(), std::ssize(Logic()->Context().ItemManager->Items()));
        const auto& tiles = Logic()->Context().Tiles;
        for (int x = 0; x < tiles.Width(); ++x)
            for (int y = 0; y < tiles.Height(); ++y) {
                const auto* model = tiles.At(x, y)->Facility();
                const auto* view = View<View::TileViewManager>().GetTile(x, y);
                ASSERT_TRUE(view);
                EXPECT_EQ(view->HasFacility(), model != nullptr) << x << ", " << y;
            }
    }

    /// Whether the game was paused when the model published the last stage end that PlayStage saw.
    bool pausedAtStageEnd = false;
    /// The answer to the level clear's question: 0 goes endless, 1 ends the run.
    int endlessAnswer = 0;
    /// Whether the result window is answered with a retry.
    bool retry = false;
    /// Runs when a stage end's shop has opened, before it is closed.
    std::function<void()> onShop;
    bool shopChecked = false;
};

} // namespace Torv::Testing
