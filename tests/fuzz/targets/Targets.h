#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Torv::Fuzz {

/// One input to one target. A fault aborts the process: a sanitizer's report, an uncaught exception or a broken
/// promise of the code under test.
using Run = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    Run run;
};

/// The save files as they lie on disk, read at launch and shown by Continue and the history window.
void SaveBytes(const std::uint8_t* data, std::size_t size);
/// The same, with the input as the decrypted text of both save files.
void SaveJson(const std::uint8_t* data, std::size_t size);
/// One table of the master data or of the interface texts, then the whole master data built from it.
void Tables(const std::uint8_t* data, std::size_t size);
/// Rich text parsed and laid out in a box.
void RichText(const std::uint8_t* data, std::size_t size);

inline constexpr Target k_targets[] = {
    {"save_bytes", SaveBytes},
    {"save_json", SaveJson},
    {"tables", Tables},
    {"rich_text", RichText},
};

/// Aborts, naming the broken promise, when `condition` is false.
void Require(bool condition, std::string_view promise);

} // namespace Torv::Fuzz
