#pragma once

#include "model/ModelFwd.h"
#include "model/events/ShopEvents.h"

namespace Torv::App::InGame::Model::SpecialLogicUtility {

/// False for an unknown ID, for a row whose values do not parse (logged as an error) and for a capsule that has no
/// facility to give; such a purchase is refused.
bool CanExecuteSpecial(const std::string& id);

/// Carries out a special for which CanExecuteSpecial holds, and reports what it did.
ExecuteSpecialData ExecuteSpecial(GameLogicContext& context, const std::string& id);

} // namespace Torv::App::InGame::Model::SpecialLogicUtility
