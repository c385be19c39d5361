/*
 * Looks up the fixed text colours and writes colours as hexadecimal text.
 */
#include "engine/runtime/Palette.h"

#include "engine/runtime/Numeric.h"

namespace Torv::Palette {

Color Get(PaletteEntry entry) {
    // Indexed by PaletteEntry, so both orders must match.
    constexpr std::uint32_t k_colors[] = {0x1A5CB0, 0xB82424, 0xA34400, 0x7D5C00, 0x256B28, 0x665C54, 0xFFFFFF};
    return Color::FromRgb(k_colors[static_cast<int>(entry)]);
}

std::string ToHex(Color color) {
    // A channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ToHex(PaletteEntry entry) {
    return ToHex(Get(entry));
}

} // namespace Torv::Palette
