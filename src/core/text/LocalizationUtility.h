#pragma once

#include "engine/runtime/Task.h"

#include <string>

namespace Torv::App::LocalizationUtility {

/// Selects "ja", "en", "zh-CN" or "zh-TW"; completes when its tables are usable.
Task<> ChangeLocale(std::string code);

} // namespace Torv::App::LocalizationUtility
