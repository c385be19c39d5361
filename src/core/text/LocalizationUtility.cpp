/*
 * Wraps the locale selection in a coroutine that awaits nothing before finishing.
 */
#include "core/text/LocalizationUtility.h"

#include "engine/text/Localization.h"

namespace Torv::App::LocalizationUtility {

Task<> ChangeLocale(std::string code) {
    Localization::Select(code);
    co_return;
}

} // namespace Torv::App::LocalizationUtility
