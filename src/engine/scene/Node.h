#pragma once

#include "engine/runtime/Entity.h"
#include "engine/runtime/Stream.h"
#include "engine/scene/Component.h"
#include "engine/scene/PointerEvent.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torv {

/// A rectangle in the scene tree, which owns its children and components.
///
/// Its local space is y-up with the origin at its pivot. Anchors are fractions of the parent's rectangle; its size is
/// the span between them plus `SizeDelta`. A new node is a point, of size zero, at the centre of its parent.
class Node final : public Entity {
public:
    /// Makes a root. Every other node comes from `AddChild`.
    explicit Node(std::string name = {});

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Tree

    Node& AddChild(std::string name = {});
    Node* Parent() const { return m_parent; }
    /// Back to front. A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(index); }
    /// The first descendant of that name, depth first; "Shop/Close" looks for "Close" below "Shop".
    Node* Find(std::string_view path) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Becomes the last child of `parent`; with `keepWorldPlacement` it stays where it is on the screen.
    /// Throws `std::logic_error` for a root, or when `parent` is within this node.
    void SetParent(Node& parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The subtree is destroyed at the end of the frame, and works as before until then.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyPending() const { return m_isDestroyPending; }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// These three look at this node first, and at hidden nodes too.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParent<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        for (const auto& child : m_children)
            for (T* found : child->GetAllInChildren<T>())
                all.push_back(found);
        return all;
    }

    /// Wakes the subtree's new components now, instead of within a frame.
    void Wake();

    // Visibility

    /// An inactive subtree is not drawn, updated or hit; its tasks and tweens go on.
    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActive && (!m_parent || m_parent->IsActiveInHierarchy()); }
    Node& SetActive(bool active);

    /// Multiplies the alpha of the whole subtree. A transparent node still catches the pointer.
    float Opacity() const { return m_opacity; }
    Node& SetOpacity(float opacity) { return Set(m_opacity, opacity); }

    /// Lifts the subtree out of tree order and out of its ancestors' clipping: higher orders are drawn later and hit
    /// first. A node without one has its parent's; roots have 0.
    std::optional<int> SortOrder() const { return m_sortOrder; }
    Node& SetSortOrder(std::optional<int> order) {
        if (order != m_sortOrder)
            TreeChanged();
        return Set(m_sortOrder, order);
    }

    /// Descendants are drawn and hit only inside this node's rectangle.
    bool ClipsChildren() const { return m_clipsChildren; }
    Node& SetClipsChildren(bool clips) { return Set(m_clipsChildren, clips); }

    // Placement

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max) { return Set(m_anchorMin, min).Set(m_anchorMax, max); }
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return m_pivot; }
    Node& SetPivot(Vec2 pivot) { return Set(m_pivot, pivot); }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position) { return Set(m_anchoredPosition, position); }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Node& SetSizeDelta(Vec2 delta) { return Set(m_sizeDelta, delta); }
    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Vec2 Scale() const { return m_scale; }
    Node& SetScale(Vec2 scale) { return Set(m_scale, scale); }
    Node& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return m_rotation; }
    Node& SetRotation(float degrees) { return Set(m_rotation, degrees); }

    /// Anchors and pivots the node at the same fraction, so (0, 1) measures from top-left corner to top-left corner.
    Node& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less the margins.
    Node& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    Node& Stretch(float left, float bottom, float right, float top);

    /// The node's rectangle in its local space.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    /// Does nothing below a node of scale zero.
    Node& SetWorldPosition(Vec2 position);

    Transform LocalTransform() const { return Transform::From(LocalPosition(), m_rotation, m_scale); }
    Transform WorldTransform() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    /// The origin when the node is scaled to nothing.
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 LocalToScreen(Vec2 local) const { return WorldToScreen(LocalToWorld(local)); }
    Vec2 ScreenToLocal(Vec2 screen) const { return WorldToLocal(ScreenToWorld(screen)); }

    // Pointer

    /// Asking for a stream makes the node a listener for that type, so those events stop here on their way up.
    Stream<PointerEvent> OnPointer(PointerEventType type) { return m_pointerEvents[type].AsStream(); }
    bool ListensFor(PointerEventType type) const { return m_pointerEvents.contains(type); }
    /// Publishes to this node's listeners only.
    void Send(PointerEventType type, const PointerEvent& event);

    /// Whether the whole rectangle catches the pointer, whatever the components say. Off at first.
    bool IsHitArea() const { return m_isHitArea; }
    Node& SetHitArea(bool isHitArea) { return Set(m_isHitArea, isHitArea); }
    /// When off, the pointer passes through the whole subtree.
    bool ReceivesPointer() const { return m_receivesPointer; }
    Node& SetReceivesPointer(bool receives) { return Set(m_receivesPointer, receives); }

private:
    friend class SceneManager;

    template <class T>
    Node& Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            ++s_propertyVersion;
        }
        return *this;
    }

    /// Counts the changes to the shape of any tree, to its nodes' activity, components and sort orders; the scene
    /// manager keeps its walks of the scenes until it moves.
    static std::uint64_t TreeVersion() { return s_treeVersion; }
    static void TreeChanged() { ++s_treeVersion; }
    /// Counts the changes to any node's own settings: place, size, turn, opacity, clipping and pointer. Together with
    /// `TreeVersion`, what the scene manager placed stays true while both stay the same.
    static std::uint64_t PropertyVersion() { return s_propertyVersion; }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    /// Runs the destroy hooks and ends the lives of the subtree.
    void Finish();
    void NotifyActivity();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string m_name;
    Node* m_parent = nullptr;
    std::map<PointerEventType, Subject<PointerEvent>> m_pointerEvents;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{0, 0};
    Vec2 m_sizeDelta{0, 0};
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    float m_opacity = 1;
    std::optional<int> m_sortOrder;
    bool m_isActive = true;
    bool m_clipsChildren = false;
    bool m_isHitArea = false;
    bool m_receivesPointer = true;
    bool m_isDestroyPending = false;

    static inline std::uint64_t s_treeVersion = 0;
    static inline std::uint64_t s_propertyVersion = 0;
};

} // namespace Torv
