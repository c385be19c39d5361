#pragma once

#include "engine/text/LiveText.h"

#include <string>

namespace Torv::App {

/// How the screens name a level, following the locale: "Level 2" for the town's second normal level, the title of a
/// special level, and the names of the tutorial and the challenge. A level missing from the master data shows its ID.
LiveText LevelName(const std::string& levelID, const std::string& townID);

} // namespace Torv::App
