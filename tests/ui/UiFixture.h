/*
 * Gives each UI test a game session of its own, with helpers to change the scene and add sized
 * nodes.
 */
#pragma once

#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The persistent services over an empty scene.
class UiFixture : public ::testing::Test, public GameSession {
protected:
    UiFixture() { ChangeScene(); }

    void ChangeScene() {
        GetEngine().Scenes().AddScene("Empty", [](Node&) {});
        GetEngine().Scenes().LoadScene("Empty");
        Wait(1);
    }

    Node& AddNode(std::string name = {}) {
        return GetEngine().Scenes().Root().AddChild(std::move(name)).SetSize({200, 100});
    }

    // Destroyed before the base classes, so while the session still exists.
    Lifetime life;
};

} // namespace Torv::Testing
