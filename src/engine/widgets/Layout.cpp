/*
 * Sizes and places the children of rows, columns and grids. At the end of a frame a group arranges
 * itself unless an outer group does so, and lets its items arrange their own content before it
 * places them. TakeItems must come first, as it resets anchors and prunes the places that
 * PlaceItem compares against. Corners count right and down until PlaceItem turns them into
 * anchored positions.
 */
#include "engine/widgets/Layout.h"

namespace Torv {
namespace {

bool IsIgnored(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->ignore;
}

float FlexOf(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element ? element->flex : 0;
}

void ArrangeNode(Node& node) {
    auto* controller = node.Get<ILayoutController>();
    if (controller && dynamic_cast<Component&>(*controller).IsEnabled())
        controller->Arrange();
}

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    // Flexible items get a negative length when the others overfill the group; it becomes zero
    // here.
    size[axis] = std::max(0.0f, length);
    node.SetSize(size);
}

} // namespace

void FitNode(Node& node, Fit fit, Vec2 contentSize) {
    if (Fits(fit, Axis::Horizontal))
        SetLength(node, 0, contentSize.x);
    if (Fits(fit, Axis::Vertical))
        SetLength(node, 1, contentSize.y);
}

void RebuildLayout(Node& node) {
    ArrangeNode(node);
    for (Node* child : node.Children())
        if (child->IsActive())
            RebuildLayout(*child);
}

void LayoutGroup::LateUpdate() {
    const Node* parent = GetNode().Parent();
    const auto* outer = parent ? parent->Get<LayoutGroup>() : nullptr;
    // The outer group arranges this one itself, once it has set its size.
    const bool isArrangedByOuter = outer && outer->IsEnabled() && !IsIgnored(GetNode());
    if (!isArrangedByOuter)
        Arrange();
}

void LayoutGroup::ArrangeItem(Node& item) {
    ArrangeNode(item);
}

std::vector<Node*> LayoutGroup::TakeItems() {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](Node* item) { return !item->IsActive() || item->IsDestroyPending() || IsIgnored(*item); });
    std::map<std::uint64_t, Vec2> kept;
    for (Node* item : items) {
        // Moves a known place over; a new item gives an empty handle, whose insertion does
        // nothing. A child that was hidden during an arrangement and returns therefore counts as
        // new.
        kept.insert(m_places.extract(item->Id()));
        const Vec2 size = item->Size();
        item->SetAnchor({0, 1}).SetSize(size);
    }
    m_places = std::move(kept);
    return items;
}

Vec2 LayoutGroup::ContentCorner(Vec2 contentSize) const {
    // The alignment's y counts up but the corner counts down, hence 1 - y.
    return Vec2{padding.left, padding.top} + (InnerSize() - contentSize) * Vec2{alignment.x, 1 - alignment.y};
}

void LayoutGroup::PlaceItem(Node& item, Vec2 corner) {
    // An item of 100 x 40 with a centred pivot and its corner at (10, 20) goes to (10 + 50, -20 -
    // 20) = (60, -40).
    const Vec2 position = Vec2{corner.x, -corner.y} + item.Size() * (item.Pivot() - Vec2{0, 1});
    const auto [place, isNew] = m_places.try_emplace(item.Id(), position);
    // Compared with the place last given, not with where the node is now, so a tween's offset is
    // not overwritten.
    if (isNew || std::exchange(place->second, position) != position)
        item.SetAnchoredPosition(position);
}

void StackLayout::Arrange() {
    const int along = static_cast<int>(m_axis);
    const int across = 1 - along;
    const std::vector<Node*> items = TakeItems();

    Vec2 content{0, 0};
    content[along] = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    const auto measure = [&](Node& item) {
        // Set before the item arranges itself, so that a wrapping label finds its height at the
        // final width.
        if (stretch)
            SetLength(item, across, InnerSize()[across]);
        ArrangeItem(item);
        content[along] += item.Size()[along];
        content[across] = std::max(content[across], item.Size()[across]);
    };
    float totalFlex = 0;
    for (Node* item : items) {
        if (const float flex = FlexOf(*item); flex > 0)
            totalFlex += flex;
        else
            measure(*item);
    }
    // With 310 of inner length, two gaps of 10 and a fixed item of 90, 200 is left; flexes of 1
    // and 3 make it 50 and 150.
    const float spare = InnerSize()[along] - content[along];
    for (Node* item : items) {
        if (const float flex = FlexOf(*item); flex > 0) {
            SetLength(*item, along, spare * flex / totalFlex);
            measure(*item);
        }
    }
    // Fitted before any corner is computed, because ContentCorner reads the node's new size.
    FitNode(GetNode(), fit, content + padding.Total());

    float pen = ContentCorner(content)[along];
    for (Node* item : items) {
        Vec2 corner = ContentCorner(item->Size());
        corner[along] = pen;
        PlaceItem(*item, corner);
        pen += item->Size()[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Node*> items = TakeItems();
    const int count = static_cast<int>(items.size());
    const Vec2 step = cellSize + spacing;
    // The last cell needs no gap after it, so one gap is added: a width of 320 with cells of 100
    // and gaps of 10 gives 330.01 / 110, so 3. The 0.01 absorbs rounding.
    const float fitting = (InnerSize().x + spacing.x + 0.01f) / std::max(step.x, 1.0f);
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
    // Rounds up: 7 items at 3 per row make (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 content = count == 0 ? Vec2{0, 0} : Vec2(perRow, rows) * step - spacing;
    FitNode(GetNode(), fit, content + padding.Total());

    const Vec2 corner = ContentCorner(content);
    for (int i = 0; i < count; ++i) {
        items[i]->SetSize(cellSize);
        ArrangeItem(*items[i]);
        PlaceItem(*items[i], corner + Vec2(i % perRow, i / perRow) * step);
    }
}

} // namespace Torv
