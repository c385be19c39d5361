#pragma once

/// The layers of the persistent services. A scene's own layers stay below all of them.
namespace Torv::SortOrder {

inline constexpr int k_options = 10000;
inline constexpr int k_dialog = 11000;
inline constexpr int k_splash = 31000;
inline constexpr int k_wipe = 32000;

} // namespace Torv::SortOrder
