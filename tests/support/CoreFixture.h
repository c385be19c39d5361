#pragma once

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/LocalGamesService.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/MasterData.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TempFolder.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// A runtime, the persistent services and a temporary save folder. The master data is active and empty: a test fills
/// `master` in code before anything holds a row, or replaces it with the real one through a `SettingLoader`.
/// Link torv_core to use it.
struct CoreServices {
    static constexpr std::string_view SavePassword = "TestPassword123";

    CoreServices() {
        for (const auto& [name, asset] : master.Assets())
            asset->Activate();
    }

    void StepFrames(int count, float deltaTime = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            runtime.Step(deltaTime);
    }

    TempFolder saveFolder;
    App::Settings::MasterData master;
    Runtime runtime;
    TimeScaleManager timeScale;
    App::InGame::Data::PlayData playData;
    App::UserData userData{saveFolder.Path(), SavePassword};
    LocalGamesService gamesService{userData.Store()};
    MobileLeaderboardManager leaderboards{gamesService};
};

class CoreFixture : public ::testing::Test, public CoreServices {};

} // namespace Torv::Testing
