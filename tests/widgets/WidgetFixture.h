#pragma once

#include "engine/platform/Engine.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// A headless engine whose root holds the widgets under test. Positions are in screen space.
class WidgetFixture : public ::testing::Test {
protected:
    /// A node with its bottom-left corner at that point of the screen.
    Node& AddBox(Vec2 corner, Vec2 size, Node* parent = nullptr) {
        return (parent ? *parent : root).AddChild().Place({0, 0}, corner, size);
    }

    /// Where a node lies, counted right and down from the top-left corner of another, as layouts count.
    static Rect Within(const Node& outer, const Node& node) {
        const Rect box = node.WorldRect();
        const Rect frame = outer.WorldRect();
        return {box.x - frame.x, frame.Max().y - box.Max().y, box.width, box.height};
    }

    static Vec2 CentreOf(const Node& node) { return node.LocalToScreen(node.LocalRect().Center()); }

    Engine engine{{.isHeadless = true, .seed = 1}};
    Node& root = engine.Scenes().Root();
    PointerRouter& pointer = engine.Scenes().Pointer();
};

inline ::testing::AssertionResult Near(Rect actual, Rect expected) {
    const auto close = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    if (close(actual.x, expected.x) && close(actual.y, expected.y) && close(actual.width, expected.width) &&
        close(actual.height, expected.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "is {" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << "}";
}

} // namespace Torv::Testing
