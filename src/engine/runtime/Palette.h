#pragma once

#include "engine/runtime/Geometry.h"

#include <string>

namespace Torv {

enum class PaletteEntry { Blue, Red, Orange, Yellow, Green, GrayTextColor, WhiteTextColor };

/// The named text colours. All but the white one reach a contrast of 4.5:1 on the cream panels.
namespace Palette {

Color Get(PaletteEntry entry);

/// Six upper-case hexadecimal digits, without alpha.
std::string ToHex(Color color);
std::string ToHex(PaletteEntry entry);

} // namespace Palette
} // namespace Torv
