#pragma once

#include "core/run/PlayData.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"

#include "Gallery.h"

namespace Torv {

/// Fills the top strip as a run of `levelID` at its first round would, for screens built without a run behind them.
inline void ShowStageHeader(Gallery& gallery, Lifetime& life, const std::string& levelID, const BigInteger& target) {
    using namespace App::InGame::View;
    App::InGame::Data::PlayData::Instance()->GameLevelID = levelID;
    auto& root = gallery.GetEngine().Scenes().Root();
    auto& info = *root.GetInChildren<StageInfoView>();
    life.Spawn(info.SetupTask());
    gallery.Wait(0.1f);
    root.GetInChildren<TimerView>()->ShowStage(target);
}

} // namespace Torv
