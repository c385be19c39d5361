/*
 * Passes a signed level difference from the development gauge to the reward effects, and finishes
 * without showing anything when the scene has no effect manager.
 */
#include "ingame/panels/gauge/DevelopmentEffect.h"

#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/panels/draw/TokenSpending.h"

namespace Torv::App::InGame::View {

RewordEffectManager* FindEffectManager() {
    return FindRewordEffectManager();
}

Task<> ShowLevelChangeTask(RewordEffectManager* effects, int difference) {
    if (effects)
        co_await effects->GetRewordEffectTask_Spot(BigInteger(difference), TrailEffectType::DevelopmentLevel, 0.7f);
}

} // namespace Torv::App::InGame::View
