#pragma once

#include "engine/runtime/Log.h"

#include <string>
#include <vector>

namespace Torv {

/// Collects the log while it lives; errors logged meanwhile do not fail the test.
class LogCapture {
public:
    LogCapture() = default;
    LogCapture(LogCapture&&) = delete;

    const std::vector<std::string>& Infos() const { return m_messages[0]; }
    const std::vector<std::string>& Warnings() const { return m_messages[1]; }
    const std::vector<std::string>& Errors() const { return m_messages[2]; }

private:
    std::vector<std::string> m_messages[3];
    Subscription m_redirect = Log::Redirect([this](Log::Level level, const std::string& message) {
        m_messages[static_cast<int>(level)].push_back(message);
    });
};

} // namespace Torv
