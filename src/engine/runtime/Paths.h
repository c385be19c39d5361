#pragma once

#include <filesystem>

namespace Torv {

/// The folder "assets" beside the running executable.
inline std::filesystem::path AssetRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

} // namespace Torv
