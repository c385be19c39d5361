#pragma once

namespace Torv {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

/// Exactly 0 at or before 0, and exactly 1 at or after 1.
float Evaluate(Ease ease, float progress);

} // namespace Torv
