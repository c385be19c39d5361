#pragma once

#include "engine/runtime/Task.h"

namespace Torv::App::InGame::View {

class RewordEffectManager;

RewordEffectManager* FindEffectManager();

/// The signed change of the development level, popped up in place at its counter.
Task<> ShowLevelChangeTask(RewordEffectManager* effects, int difference);

} // namespace Torv::App::InGame::View
