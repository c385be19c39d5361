#include "ingame/flow/menu/RunState.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "engine/scene/SceneManager.h"
#include "ingame/InGameScene.h"
#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {

bool IsRunOpen() {
    // Asked in every frame by the HUD's buttons: the scene is looked up once for as long as it lives.
    static Handle<InGameScene> scene;
    if (!scene)
        scene = SceneManager::Instance().Root().GetInChildren<InGameScene>();
    return scene && scene->IsRunOpen();
}

bool CanOpenRunWindow(bool isOpen) {
    const auto* playData = Data::PlayData::Instance();
    return !(playData && playData->IsTuorial) && !isOpen && IsRunOpen();
}

bool OpenRunWindow(bool& isOpen, TileViewManager& tiles) {
    if (!CanOpenRunWindow(isOpen))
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
