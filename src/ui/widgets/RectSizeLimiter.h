#pragma once

#include "engine/widgets/Layout.h"

namespace Torv {

/// Keeps its node between two sizes. A limit of zero or less is no limit.
class RectSizeLimiter : public Component, public ILayoutController {
public:
    Vec2 maxSize{0, 0};
    Vec2 minSize{0, 0};

    void Arrange() override {
        Vec2 size = GetNode().Size();
        for (const int axis : {0, 1}) {
            if (maxSize[axis] > 0)
                size[axis] = std::min(size[axis], maxSize[axis]);
            if (minSize[axis] > 0)
                size[axis] = std::max(size[axis], minSize[axis]);
        }
        GetNode().SetSize(size);
    }

protected:
    void LateUpdate() override { Arrange(); }
};

} // namespace Torv
