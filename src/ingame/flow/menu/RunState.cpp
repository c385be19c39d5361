#include "ingame/flow/menu/RunState.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "engine/scene/SceneManager.h"
#include "ingame/InGameScene.h"
#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {

bool IsRunOpen() {
    const auto* scene = SceneManager::Instance().Root().GetInChildren<InGameScene>();
    return scene && scene->IsRunOpen();
}

bool OpenRunWindow(bool& isOpen, TileViewManager& tiles) {
    const auto* playData = Data::PlayData::Instance();
    if ((playData && playData->IsTuorial) || isOpen || !IsRunOpen())
        return false;
    isOpen = true;
    TimeScaleManager::Instance()->AddTimeScale(0);
    tiles.SetColliderTemporary(false);
    return true;
}

void CloseRunWindow(bool& isOpen, TileViewManager& tiles) {
    tiles.ResetCollider();
    TimeScaleManager::Instance()->RemoveCurrentTimeScale();
    isOpen = false;
}

} // namespace Torv::App::InGame::View
