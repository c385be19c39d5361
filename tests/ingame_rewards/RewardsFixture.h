#pragma once

#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardRankingUIView.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/BackGroundView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The reward views of the in-game screen on a scene of their own, with the game's master data.
class RewardsFixture : public ::testing::Test, public GameSession {
protected:
    RewardsFixture() {
        GetEngine().Scenes().AddScene("Rewards", [](Node& root) { App::InGame::View::BuildRewardViews(root); });
        GetEngine().Scenes().LoadScene("Rewards");
        Wait(0.1f);
    }

    template <class T>
    T& View() {
        T* view = GetEngine().Scenes().Root().GetInChildren<T>();
        if (!view)
            throw std::runtime_error("The scene lacks a view");
        return *view;
    }

    /// Game time stands still; unscaled waits go on.
    void Pause() { Time::SetScale(0); }

    Lifetime life;
};

} // namespace Torv::Testing
