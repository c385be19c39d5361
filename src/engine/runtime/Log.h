#pragma once

#include "engine/runtime/Subscription.h"

#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>

namespace Torv::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// What the exception says of itself.
std::string Describe(const std::exception_ptr& exception);

/// Logs an exception that nobody is left to handle, as an error.
void Exception(const std::exception_ptr& exception);

/// Messages below this level stay off the console.
void SetConsoleLevel(Level level);

/// While the subscription lives, messages go to the newest such sink instead of the console.
Subscription Redirect(std::function<void(Level, const std::string&)> sink);

/// Errors logged since the process began, redirected or not.
std::size_t ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Torv::Log
