#pragma once

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/cards/MouseOverInfo.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/flow/windows/WindowViews.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The HUD and the windows over an empty in-game screen, on the real persistent services.
class HudFixture : public ::testing::Test, public GameSession {
protected:
    HudFixture() {
        GetEngine().Scenes().AddScene("Hud", [this](Node& root) {
            Node& canvas = root.AddChild("Canvas").Stretch();
            App::InGame::View::BuildBoardViews(canvas);
            // The counters whose values the HUD watches and on which flights land.
            Node& money = canvas.AddChild("Money").SetSize({300, 80});
            money.Add<App::InGame::View::MoneyView>(money.Add<Label>());
            canvas.AddChild("RewardFlights").Add<App::InGame::View::RewordEffectManager>();
            hud.emplace(App::InGame::View::BuildHudViews(canvas));
            windows.emplace(App::InGame::View::BuildWindowViews(canvas));
            App::InGame::View::AddMouseOverInfo(canvas);
        });
        GetEngine().Scenes().LoadScene("Hud");
        Wait(0.1f);
    }

    static App::InGame::Data::PlayData& Play() { return *App::InGame::Data::PlayData::Instance(); }

    /// Runs the task on the fixture's life and gives a flag that turns true once it has finished.
    template <class T>
    std::shared_ptr<std::optional<T>> Start(Task<T> task) {
        auto result = std::make_shared<std::optional<T>>();
        life.Spawn(Capture(std::move(task), result));
        return result;
    }

    std::shared_ptr<bool> Start(Task<> task) {
        auto done = std::make_shared<bool>(false);
        life.Spawn(Flag(std::move(task), done));
        return done;
    }

    std::optional<App::InGame::View::HudViews> hud;
    std::optional<App::InGame::View::WindowViews> windows;
    Lifetime life;

private:
    template <class T>
    static Task<> Capture(Task<T> task, std::shared_ptr<std::optional<T>> result) {
        result->emplace(co_await std::move(task));
    }
    static Task<> Flag(Task<> task, std::shared_ptr<bool> done) {
        co_await std::move(task);
        *done = true;
    }
};

} // namespace Torv::Testing
