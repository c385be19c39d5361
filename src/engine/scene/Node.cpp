/*
 * Keeps the scene tree and works out where its nodes lie. Placement is stored relative to the
 * parent and computed on demand by walking up, so moving a parent needs no update below it.
 * Changes to the tree move a shared version counter, and changes of activity are passed down to
 * the components. Destruction takes two steps: `Destroy` queues the node with the scene manager,
 * and `Finish` later runs the hooks and marks the subtree destroyed.
 */
#include "engine/scene/Node.h"

#include "engine/scene/SceneManager.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

namespace Torv {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node& Node::AddChild(std::string name) {
    Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(name)));
    child.m_parent = this;
    TreeChanged();
    // A child added under a destroyed node, say by a destroy hook, starts out destroyed too.
    if (IsDestroyed())
        child.MarkDestroyed();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        // A match on the first part of the path does not settle the search: if the rest is not
        // found below that child, the whole path is tried deeper down and then on the next
        // sibling. A first "Shop" without "Close" therefore does not hide a second one that has
        // it.
        if (child->m_name == path.substr(0, slash))
            if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                return found;
        if (Node* found = child->Find(path))
            return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, bool keepWorldPlacement) {
    if (IsDestroyed())
        return;
    if (!m_parent || parent.IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", m_name, parent.m_name));
    // Both depend on the old parent, so they must be read before `Detach`.
    const Transform world = WorldTransform();
    const Vec2 size = Size();
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    TreeChanged();

    if (const auto toParent = parent.WorldTransform().Inverse(); toParent && keepWorldPlacement) {
        const Transform local = *toParent * world;
        // A mirrored node stays mirrored, rather than becoming a turned one.
        const float mirror = m_scale.x < 0 ? -1.0f : 1.0f;
        const Vec2 right = local.xAxis * mirror;
        // A node with zero horizontal scale has no direction to measure, so it keeps its rotation.
        // The vertical scale is the y axis measured along the turned up direction: at 90 degrees
        // that direction is (-1, 0), so a y axis of (-2, 0) gives 2. Any skew is lost, since a
        // node stores just rotation and scale.
        const float angle = right == Vec2{0, 0} ? glm::radians(m_rotation) : std::atan2(right.y, right.x);
        m_rotation = glm::degrees(angle);
        m_scale = {glm::length(right) * mirror, glm::dot(local.yAxis, Vec2{-std::sin(angle), std::cos(angle)})};
        SetSize(size).SetLocalPosition(local.origin);
    }
    // The new ancestors may be hidden where the old ones were not, or the reverse.
    NotifyActivity();
}

int Node::SiblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (Node* parent = m_parent) {
        auto self = Detach();
        // The index counts the siblings without this node, as it is already detached: in A, B, C,
        // moving A to 1 gives B, A, C. Clamping puts too large an index at the end.
        parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                                  std::move(self));
        m_parent = parent;
        TreeChanged();
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Destroy() {
    if (IsDestroyed() || m_isDestroyPending)
        return;
    if (!m_parent)
        throw std::logic_error("A root ends with its scene");
    m_isDestroyPending = true;
    // The pending flag set above keeps a node from being queued twice.
    SceneManager::Instance().m_pendingDestruction.emplace_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : m_children)
        child->Destroy();
}

void Node::Wake() {
    // The list is gathered before any hook runs, so components added by an `Awake` are not part of
    // this pass.
    for (Component* component : GetAllInChildren<Component>())
        component->Wake();
}

Node& Node::SetActive(bool active) {
    if (std::exchange(m_isActive, active) != active) {
        TreeChanged();
        NotifyActivity();
    }
    return *this;
}

Vec2 Node::Size() const {
    return AnchorSpan() + m_sizeDelta;
}

Node& Node::SetSize(Vec2 size) {
    // The inverse of `Size`: in a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width
    // of 150 is stored as a delta of -50. A later change of the parent's size still stretches the
    // node.
    return SetSizeDelta(size - AnchorSpan());
}

Node& Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    return SetAnchor(anchor).SetPivot(anchor).SetAnchoredPosition(position).SetSizeDelta(size);
}

Node& Node::Stretch(float left, float bottom, float right, float top) {
    const Vec2 margins{left + right, bottom + top};
    return SetAnchors({0, 0}, {1, 1})
        .SetSizeDelta(-margins)
        .SetAnchoredPosition(Vec2{left, bottom} - margins * m_pivot);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + m_anchoredPosition;
}

Node& Node::SetLocalPosition(Vec2 position) {
    return SetAnchoredPosition(position - AnchorPoint());
}

Node& Node::SetWorldPosition(Vec2 position) {
    const auto toParent = m_parent ? m_parent->WorldTransform().Inverse() : Transform{};
    return toParent ? SetLocalPosition(toParent->Apply(position)) : *this;
}

Transform Node::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldToLocal(Vec2 world) const {
    const auto inverse = WorldTransform().Inverse();
    return inverse ? inverse->Apply(world) : Vec2{0, 0};
}

void Node::Send(PointerEventType type, const PointerEvent& event) {
    // A lookup with `[]` would create an entry and so make the node a listener.
    if (const auto found = m_pointerEvents.find(type); found != m_pointerEvents.end())
        found->second.OnNext(event);
}

void Node::Attach(std::unique_ptr<Component> component) {
    // `m_node` must be set before `OnAttach`, which may call `GetNode`. On a destroyed node the
    // hook still runs, but the component is not queued for waking.
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_node = this;
    TreeChanged();
    if (IsDestroyed())
        added.MarkDestroyed();
    else if (SceneManager::Exists())
        SceneManager::Instance().m_newComponents.emplace_back(&added);
    added.OnAttach();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_parent->m_children;
    // Needs a parent, and must find the index before `m_parent` is cleared. The caller holds the
    // sole ownership of the node until it is inserted again.
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    TreeChanged();
    return self;
}

void Node::Finish() {
    // By index and until nothing is left, because a destroy hook may change the subtree.
    for (std::size_t index = 0; index < m_components.size(); ++index)
        m_components[index]->Finish();
    // The node's own components finish before its children do. Finished children stay in
    // `m_children`, so the loop below looks for ones not yet destroyed rather than for an empty
    // list.
    MarkDestroyed();
    for (auto& [type, subject] : m_pointerEvents)
        subject.Dispose();
    while (std::ranges::any_of(m_children, [](const auto& child) { return !child->IsDestroyed(); }))
        for (Node* child : Children())
            if (child->m_parent == this)
                child->Finish();
}

void Node::NotifyActivity() {
    for (Component* component : GetAllInChildren<Component>())
        component->NotifyActivity();
}

Vec2 Node::AnchorSpan() const {
    // Equal anchors give no span whatever the parent's size, so the walk up the tree ends here.
    return m_parent && m_anchorMin != m_anchorMax ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{0, 0};
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent)
        return {0, 0};
    // The parent's pivot is subtracted because its local origin lies there: with width 400, pivot
    // 0.5 and both anchors at 1, the point is 400 * (1 - 0.5) = 200, the right edge.
    return m_parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

} // namespace Torv
