#pragma once

#include "engine/runtime/Log.h"

#include <string>

namespace Torv::App::InGame::View {

/// Fills the positional fields ({0}, {1}, ...) of a localised text. A text that does not fit its fields is logged
/// and shown as it stands, so that a translation's typo never stops a run.
template <class... Args>
std::string FormatText(const std::string& format, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& error) {
        Log::Warning("{}: {}", format, error.what());
        return format;
    }
}

} // namespace Torv::App::InGame::View
