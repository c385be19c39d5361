#include "ingame/panels/gauge/DevelopmentEffect.h"

namespace Torv::App::InGame::View {

RewordEffectManager* FindEffectManager() {
    return nullptr;
}

Task<> ShowLevelChangeTask(RewordEffectManager*, int) {
    return {};
}

} // namespace Torv::App::InGame::View
