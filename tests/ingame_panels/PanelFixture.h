#pragma once

#include "ingame/panels/PanelViews.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The game's services over a scene that holds the choice, shop and status panels.
class PanelFixture : public ::testing::Test, public GameSession {
protected:
    PanelFixture() {
        GetEngine().Scenes().AddScene("Panels", [](Node& root) { App::InGame::View::BuildPanelViews(root); });
        GetEngine().Scenes().LoadScene("Panels");
        Wait(0.1f);
    }

    template <class T>
    T& View() {
        T* view = GetEngine().Scenes().Root().GetInChildren<T>();
        if (!view)
            throw std::logic_error("The scene lacks a view");
        return *view;
    }

    Lifetime life;
};

} // namespace Torv::Testing
