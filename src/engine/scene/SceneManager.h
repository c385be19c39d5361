#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/PlayerInput.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/TweenPlayer.h"

namespace Torv {

enum class LoadSceneMode { Single, Additive };

/// The scenes and everything that acts on them in a frame. One lives at a time, inside its `Runtime`'s life.
class SceneManager {
public:
    /// Fills the scene's root, a node of the canvas's size.
    using Builder = std::function<void(Node&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Throws `std::logic_error` when there is none.
    static SceneManager& Instance();
    static bool Exists();

    void AddScene(const std::string& name, Builder build) { m_builders[name] = std::move(build); }
    /// Takes effect at the end of the frame. `Single` first destroys every scene but the persistent one.
    /// An unknown name is logged as an error and changes nothing.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool IsSceneLoaded(const std::string& name) const;
    bool IsLoadPending() const { return !m_pendingLoads.empty(); }

    /// The root of the scene last loaded singly, named after it; an empty, nameless scene at first.
    Node& Root() const { return *m_scenes.front(); }
    /// Outlives every scene change, and is drawn over the other scenes at equal sort order.
    Node& PersistentRoot() const { return *m_persistent; }

    /// Searches every scene, hidden nodes included.
    Node* Find(std::string_view path) const;
    template <class T>
    T* FindComponent() const {
        for (Node* root : Roots())
            if (T* found = root->GetInChildren<T>())
                return found;
        return nullptr;
    }

    /// One frame: wake and start hooks, tasks, updates, tweens, destruction, scene changes, late updates.
    void Step(float deltaTime);
    void Draw(DrawList& list) const;
    /// Each shown node, back to front as `Draw` paints them, with the transform, opacity and clip it is drawn with.
    void ForEachDrawn(const std::function<void(const Node&, const DrawList::State&)>& visit) const;
    /// The topmost node that catches the pointer there, or null.
    Node* HitTest(Vec2 screenPosition) const;

    PointerRouter& Pointer() { return m_pointer; }
    PlayerInput& Input() { return m_input; }
    AssetCatalogue& Assets() { return m_assets; }
    TweenPlayer& Tweens() { return m_tweens; }

private:
    friend class Node;
    struct Placed;
    struct DrawOrder;
    struct Placement;

    std::vector<Node*> Roots() const;
    /// The active nodes with what they inherit. Kept while no node changes, so that the pointer at the start of a frame
    /// finds what the end of the last one drew; their order is kept while the tree stays the same.
    std::shared_ptr<const Placement> InDrawOrder() const;
    /// The components of active nodes in tree order, kept while the tree stays the same. Shared, so that a walk keeps
    /// its list when the tree changes under it.
    std::shared_ptr<const std::vector<Component*>> ActiveComponents() const;
    void WakeNewComponents();
    void StartComponents();
    void RunHook(void (Component::*hook)());
    void DestroyPendingNodes();
    void LoadPendingScenes();
    /// Leaves one empty scene of that name.
    void UnloadScenes(const std::string& nextName);

    Runtime& m_runtime;
    AssetCatalogue m_assets;
    PlayerInput m_input;
    TweenPlayer m_tweens;
    PointerRouter m_pointer{*this};
    std::map<std::string, Builder> m_builders;
    std::vector<std::pair<std::string, LoadSceneMode>> m_pendingLoads;
    std::vector<Handle<Component>> m_newComponents;
    std::vector<Handle<Node>> m_pendingDestruction;
    std::unique_ptr<Node> m_persistent;
    std::vector<std::unique_ptr<Node>> m_scenes;
    mutable std::shared_ptr<const std::vector<Component*>> m_activeComponents;
    mutable std::uint64_t m_activeComponentsVersion = 0;
    mutable std::shared_ptr<const DrawOrder> m_drawOrder;
    mutable std::uint64_t m_drawOrderVersion = 0;
    mutable std::shared_ptr<const Placement> m_placement;
    mutable std::pair<std::uint64_t, std::uint64_t> m_placementVersions;
};

} // namespace Torv
