#pragma once

#include "engine/runtime/Entity.h"
#include "engine/runtime/Geometry.h"

namespace Torv {

class DrawList;
class Node;

/// Behaviour or looks on a node, made by `Node::Add` and destroyed with the node. `Life()` ends then.
class Component : public Entity {
public:
    /// Not available in the constructor: use `OnAttach`.
    Node& GetNode() const { return *m_node; }

    /// A disabled component does not start, update, draw or catch the pointer.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

protected:
    /// At once, inside `Node::Add`.
    virtual void OnAttach() {}
    /// Once the scene or template being built is complete (else within a frame), so fields set by the builder can be
    /// read. Hidden nodes wake too.
    virtual void Awake() {}
    /// After `Awake`, whenever the component becomes, or stops being, active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// In its first active frame, before any `Update` of that frame.
    virtual void Start() {}
    /// Every active frame, parents before children.
    virtual void Update() {}
    /// At the end of every active frame, after tasks and tweens, parents before children. Layout belongs here.
    virtual void LateUpdate() {}
    /// At the end of the frame in which the node was destroyed, if it woke; the whole subtree can still be read.
    virtual void OnDestroy() {}

    /// Adds to the picture, in the node's local space. Must not change the tree.
    virtual void Draw(DrawList&) {}
    /// Whether the node catches the pointer at this point of its local space.
    virtual bool HitTest(Vec2) const { return false; }

private:
    friend class Node;
    friend class SceneManager;

    /// What a hook throws is logged, and stops nothing else.
    void Run(void (Component::*hook)());
    void Wake();
    void Finish();
    void NotifyActivity();

    Node* m_node = nullptr;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isStarted = false;
    bool m_wasActive = false;
};

} // namespace Torv
