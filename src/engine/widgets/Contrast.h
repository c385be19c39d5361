#pragma once

#include "engine/runtime/Geometry.h"

namespace Torv {

inline constexpr float k_readableContrast = 4.5f;

/// The ratio of the two colours' relative luminances, from 1 to 21. Alpha is ignored.
float Contrast(Color a, Color b);

/// The colour itself when it is readable on the backdrop, else the nearest lighter or darker shade that is.
Color ReadableOn(Color color, Color backdrop);

} // namespace Torv
