#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace Torv {

/// Its value indexes a `Vec2`.
enum class Axis { Horizontal, Vertical };

/// Which sides of a node take the size of its content.
enum class Fit { None = 0, Width = 1, Height = 2, Both = 3 };

inline bool Fits(Fit fit, Axis axis) {
    return (static_cast<int>(fit) >> static_cast<int>(axis) & 1) != 0;
}

void FitNode(Node& node, Fit fit, Vec2 contentSize);

struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Padding(float all = 0) : Padding(all, all) {}
    Padding(float horizontal, float vertical) : Padding(horizontal, vertical, horizontal, vertical) {}
    Padding(float left, float bottom, float right, float top) : left(left), bottom(bottom), right(right), top(top) {}

    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// A component that sizes its own node or places its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void Arrange() = 0;
};

/// Lays the subtree out now, for code that must measure it before the frame's end. Works on a hidden node too.
void RebuildLayout(Node& node);

/// How a layout group treats the node that carries this.
class LayoutElement : public Component {
public:
    /// Above zero, the node's length in a row or column is this share of the room that the others leave.
    float flex = 0;
    /// The group leaves the node alone, as a background or a badge needs.
    bool ignore = false;

    explicit LayoutElement(float flex = 0) : flex(flex) {}
};

/// Places the active children, in sibling order, at the end of each frame; nested groups settle in that same frame.
/// A child is only moved when its place changes, so it can be tweened away and back.
class LayoutGroup : public Component, public ILayoutController {
public:
    Padding padding;
    /// Where the content sits in spare room, as a fraction: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};
    Fit fit = Fit::None;

protected:
    void LateUpdate() override;

    /// The children to place. Forgets the places of those that left.
    std::vector<Node*> TakeItems();
    Vec2 InnerSize() const { return GetNode().Size() - padding.Total(); }
    /// The top-left corner for content of this size, counted right and down from the node's top-left corner.
    Vec2 ContentCorner(Vec2 contentSize) const;
    void PlaceItem(Node& item, Vec2 corner);
    /// Lets the item's own controller, if it has one, size it and place what it holds.
    static void ArrangeItem(Node& item);

private:
    std::map<std::uint64_t, Vec2> m_places;
};

/// Children side by side, each at its own size.
class StackLayout : public LayoutGroup {
public:
    float spacing;
    /// Children take the group's whole breadth: a column's width, a row's height.
    bool stretch = false;

    StackLayout(Axis axis, float spacing) : spacing(spacing), m_axis(axis) {}
    void Arrange() override;

private:
    Axis m_axis;
};

/// Left to right.
class RowLayout : public StackLayout {
public:
    explicit RowLayout(float spacing = 0) : StackLayout(Axis::Horizontal, spacing) {}
};

/// Top to bottom, starting at the top.
class ColumnLayout : public StackLayout {
public:
    explicit ColumnLayout(float spacing = 0) : StackLayout(Axis::Vertical, spacing) { alignment = {0.5f, 1}; }
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize;
    Vec2 spacing;
    /// Zero: as many as fit.
    int columns;

    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {0, 0}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {
        alignment = {0.5f, 1};
    }
    void Arrange() override;
};

} // namespace Torv
