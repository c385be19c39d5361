#include "ingame/flow/menu/RunState.h"

#include "engine/scene/SceneManager.h"
#include "ingame/InGameScene.h"

namespace Torv::App::InGame::View {

bool IsRunOpen() {
    const auto* scene = SceneManager::Instance().Root().GetInChildren<InGameScene>();
    return scene && scene->IsRunOpen();
}

} // namespace Torv::App::InGame::View
