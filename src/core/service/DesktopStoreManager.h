#pragma once

namespace Torv {

/// No desktop store is connected, so features that need one stay hidden.
struct DesktopStoreManager {
    static constexpr bool Initialized() { return false; }
};

} // namespace Torv
