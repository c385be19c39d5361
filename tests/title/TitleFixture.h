#pragma once

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The real game on the title, with the in-game scene replaced by an empty one so that a run's start can be seen.
class TitleTest : public ::testing::Test {
protected:
    TitleTest() { Settle(); }

    App::UserData& Save() { return *App::UserData::Instance(); }
    App::InGame::Data::PlayData& Play() { return *App::InGame::Data::PlayData::Instance(); }

    /// Writes the save as it stands and launches again on it.
    void Relaunch() {
        Save().SaveUserData();
        Save().SaveRecordHistory();
        m_game.Restart();
        Settle();
    }

    void Settle() {
        m_game.GetEngine().Scenes().AddScene("InGame_Mobile", [](Node& root) { root.AddChild("InGameStub"); });
        m_game.Wait(2);
    }

    bool IsShown(std::string_view path) {
        Node* node = m_game.GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy();
    }

    bool HasStartedRun() { return m_game.GetEngine().Scenes().IsSceneLoaded("InGame_Mobile"); }

    /// A save past its first play, with every unlock announced.
    void Veteran() {
        Save().IsFirstPlay = false;
        auto& status = Save().StageClearStatus;
        for (bool* flag : {&status.IsUnlockOfficeTown, &status.IsUnlockResourceTown, &status.IsUnlockMerchantTown,
                           &status.IsUnlockRobotTown, &status.IsUnlockLuckyTown, &status.IsUnlockSpecial})
            *flag = true;
    }

    /// A snapshot that fits the master data.
    static App::InterruptionData Snapshot(bool isCleared) {
        App::InterruptionData snapshot;
        snapshot.townID = "ResourceTown";
        snapshot.levelID = "Level2";
        snapshot.currentRound = 3;
        snapshot.resourceCount = {0, 0, 0};
        snapshot.tokenCount = {0, 0, 0};
        snapshot.playRecordData.isNotCleard = !isCleared;
        return snapshot;
    }

    GameSession m_game;
};

} // namespace Torv::Testing
