/*
 * Sends each message to one place: the newest redirecting sink if there is one, otherwise the
 * console. The level threshold applies to the console alone, so sinks receive everything. Errors
 * are counted before that choice.
 */
#include "engine/runtime/Log.h"

#include <list>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Torv::Log {
namespace {

// A list, because each subscription keeps an iterator to its own sink, which must stay valid while
// others come and go in any order.
std::list<std::function<void(Level, const std::string&)>> s_sinks;
std::size_t s_errorCount = 0;
Level s_consoleLevel = Level::Info;

void WriteToConsole(Level level, const std::string& message) {
    static const auto console = spdlog::stderr_color_st("torv");
    // Indexed by Level, so the order must match its enumerators.
    constexpr spdlog::level::level_enum k_levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console->log(k_levels[static_cast<int>(level)], spdlog::string_view_t(message));
}

} // namespace

void Write(Level level, const std::string& message) {
    if (level == Level::Error)
        ++s_errorCount;
    if (!s_sinks.empty())
        s_sinks.back()(level, message);
    else if (level >= s_consoleLevel)
        WriteToConsole(level, message);
}

std::string Describe(const std::exception_ptr& exception) {
    // An exception_ptr can only be inspected by throwing it again; it must not be null here.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

void Exception(const std::exception_ptr& exception) {
    Error("Unhandled exception: {}", Describe(exception));
}

void SetConsoleLevel(Level level) {
    s_consoleLevel = level;
}

Subscription Redirect(std::function<void(Level, const std::string&)> sink) {
    const auto position = s_sinks.insert(s_sinks.end(), std::move(sink));
    return Subscription([position] { s_sinks.erase(position); });
}

std::size_t ErrorCount() {
    return s_errorCount;
}

} // namespace Torv::Log
