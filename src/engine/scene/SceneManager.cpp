/*
 * Owns the scene roots and the persistent root, runs the frame and answers what is drawn or hit.
 * Destruction, scene loads and the waking of new components are queued and carried out at fixed
 * points of `Step`, so hooks can ask for them at any time. `Draw`, `ForEachDrawn` and `HitTest`
 * share one cached placement of the active nodes, and the hooks share a cached component list.
 * Both caches follow version counters in `Node`, so code here that adds or replaces a root must
 * call `Node::TreeChanged`.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace Torv {
namespace {

// Set by the constructor and cleared as the last step of the destructor, so hooks and node
// destructors that run during the teardown can still call `Instance`.
SceneManager* s_instance = nullptr;

std::unique_ptr<Node> MakeRoot(std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    root->SetSize({k_canvasWidth, k_canvasHeight});
    return root;
}

} // namespace

/// An active node with what it inherits from its ancestors.
struct SceneManager::Placed {
    Node* node = nullptr;
    // Accumulated from the root down: the transform leads from the node to the canvas, the opacity
    // is the product along the path, and the clip is in canvas space.
    DrawList::State state;
    /// What its children inherit as their clip.
    std::optional<Rect> childClip;
    // Once an ancestor refuses the pointer, this stays false for everything below it.
    bool receivesPointer = true;
};

/// The active nodes in tree order, each with the index of its parent (-1 for a root) and the sort order it has or
/// inherits, and the same indices in draw order.
struct SceneManager::DrawOrder {
    struct Entry {
        Node* node = nullptr;
        int parent = -1;
        int order = 0;
    };
    std::vector<Entry> tree;
    std::vector<int> drawn;
};

/// `placed` is in tree order, as `order->tree`; `order->drawn` indexes it.
struct SceneManager::Placement {
    // Shared, because several placements in a row can use one order while only properties change.
    std::shared_ptr<const DrawOrder> order;
    std::vector<Placed> placed;
};

SceneManager::SceneManager(Runtime& runtime) : m_runtime(runtime), m_persistent(MakeRoot("Persistent")) {
    // A constructor that throws runs no destructor of its class, so a failed second manager leaves
    // the first one registered.
    if (s_instance)
        throw std::logic_error("There is a scene manager already");
    s_instance = this;
    // A nameless scene stands in until the first load, so there is a scene root from the start.
    m_scenes.push_back(MakeRoot({}));
    Node::TreeChanged();
}

SceneManager::~SceneManager() {
    // The scenes go first: their destructors may still use the persistent services.
    UnloadScenes("");
    // The hooks run first, then the tweens and tasks end, and only then are the roots freed, the
    // persistent one last.
    m_persistent->Finish();
    Root().Finish();
    m_tweens.Sweep();
    m_runtime.EndFrame();
    m_scenes.clear();
    m_persistent.reset();
    s_instance = nullptr;
}

SceneManager& SceneManager::Instance() {
    if (!s_instance)
        throw std::logic_error("There is no scene manager");
    return *s_instance;
}

bool SceneManager::Exists() {
    return s_instance != nullptr;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Only a repeat of the latest request is dropped: A, A loads once, but A, B, A loads three
    // times.
    if (!m_builders.contains(name))
        Log::Error("There is no scene \"{}\"", name);
    else if (const std::pair load(name, mode); m_pendingLoads.empty() || m_pendingLoads.back() != load)
        m_pendingLoads.push_back(load);
}

bool SceneManager::IsSceneLoaded(const std::string& name) const {
    return std::ranges::any_of(m_scenes, [&](const auto& scene) { return scene->Name() == name; });
}

Node* SceneManager::Find(std::string_view path) const {
    // The scenes are searched in the order they were added and the persistent root last, so a
    // scene's node wins over a persistent one at the same path.
    for (Node* root : Roots())
        if (Node* found = root->Find(path))
            return found;
    return nullptr;
}

void SceneManager::Step(float deltaTime) {
    WakeNewComponents();
    m_runtime.BeginFrame(deltaTime);
    m_pointer.Refresh();
    StartComponents();
    m_runtime.RunTasks();
    RunHook(&Component::Update);
    m_tweens.Update();

    // Nodes go and scenes come between `Update` and `LateUpdate`, when no component list is being
    // walked.
    DestroyPendingNodes();
    LoadPendingScenes();
    m_tweens.Sweep();
    // Components of a scene that was just built get their `Start` here, ahead of their first
    // `LateUpdate`; their first `Update` comes in the next frame.
    StartComponents();
    RunHook(&Component::LateUpdate);
    // Nodes given up during `LateUpdate` leave the tree before the frame is drawn.
    DestroyPendingNodes();
    m_runtime.EndFrame();
}

void SceneManager::Draw(DrawList& list) const {
    // The local pointer keeps this placement alive even if something called from the loop leads to
    // a new one.
    const auto nodes = InDrawOrder();
    for (const int index : nodes->order->drawn) {
        const Placed& placed = nodes->placed[static_cast<std::size_t>(index)];
        if (placed.state.opacity <= 0)
            continue;
        for (const auto& component : placed.node->m_components) {
            if (component->IsEnabled()) {
                // Set anew for each component, since the one before may have left its own state in
                // the list, as the particles do.
                list.SetState(placed.state);
                component->Draw(list);
            }
        }
    }
}

void SceneManager::ForEachDrawn(const std::function<void(const Node&, const DrawList::State&)>& visit) const {
    const auto nodes = InDrawOrder();
    for (const int index : nodes->order->drawn) {
        const Placed& placed = nodes->placed[static_cast<std::size_t>(index)];
        if (placed.state.opacity > 0)
            visit(*placed.node, placed.state);
    }
}

Node* SceneManager::HitTest(Vec2 screenPosition) const {
    const Vec2 world = ScreenToWorld(screenPosition);
    if (!k_canvasRect.Contains(world))
        return nullptr;
    const auto nodes = InDrawOrder();
    // Walks the draw order backwards, so the node drawn last, on top, is asked first. Opacity
    // plays no part here: a fully transparent node can still be hit.
    for (auto index = nodes->order->drawn.rbegin(); index != nodes->order->drawn.rend(); ++index) {
        const Placed* placed = &nodes->placed[static_cast<std::size_t>(*index)];
        // A transform that cannot be inverted, such as one with a scale of zero, covers no area
        // and is passed over. The clip is compared in canvas space, the node's own shape in its
        // local space.
        const auto toLocal = placed->state.transform.Inverse();
        if (!placed->receivesPointer || !toLocal || (placed->state.clip && !placed->state.clip->Contains(world)))
            continue;
        Node* node = placed->node;
        const Vec2 local = toLocal->Apply(world);
        const auto catches = [local](const auto& each) { return each->IsEnabled() && each->HitTest(local); };
        if ((node->IsHitArea() && node->LocalRect().Contains(local)) ||
            std::ranges::any_of(node->m_components, catches))
            return node;
    }
    return nullptr;
}

std::vector<Node*> SceneManager::Roots() const {
    std::vector<Node*> roots;
    for (const auto& scene : m_scenes)
        roots.push_back(scene.get());
    // Coming last puts it above the scenes wherever sort orders are equal. It is null late in the
    // destructor, when its own nodes are being freed.
    if (m_persistent)
        roots.push_back(m_persistent.get());
    return roots;
}

std::shared_ptr<const SceneManager::Placement> SceneManager::InDrawOrder() const {
    const std::pair versions(Node::TreeVersion(), Node::PropertyVersion());
    // A change of properties alone redoes the placement and keeps the sorted order; a change of
    // the tree redoes both. The order is built from activity, children and sort orders, so a
    // change to one of these has to raise the tree version or it goes unseen.
    if (m_placement && m_placementVersions == versions)
        return m_placement;
    if (!m_drawOrder || m_drawOrderVersion != Node::TreeVersion()) {
        auto order = std::make_shared<DrawOrder>();
        const auto visit = [&tree = order->tree](const auto& self, Node& node, int parent, int inherited) -> void {
            // Leaves out the whole subtree, whatever the children's own flags say.
            if (!node.IsActive())
                return;
            const int index = static_cast<int>(tree.size());
            const int sortOrder = node.SortOrder().value_or(inherited);
            tree.push_back({&node, parent, sortOrder});
            for (const auto& child : node.m_children)
                self(self, *child, index, sortOrder);
        };
        for (Node* root : Roots())
            visit(visit, *root, -1, 0);
        // There are only a few sort orders: the nodes are counted into one bucket per order, which keeps the tree
        // order among equals.
        const auto& tree = order->tree;
        // The distinct sort orders. A node with the same order as the one before it needs no
        // search, which covers the long runs that inheritance produces.
        std::vector<int> orders;
        for (std::size_t index = 0; index < tree.size(); ++index)
            if ((index == 0 || tree[index].order != tree[index - 1].order) &&
                std::ranges::find(orders, tree[index].order) == orders.end())
                orders.push_back(tree[index].order);
        std::ranges::sort(orders);
        std::vector<int> bucketOf(tree.size());
        // Counts are stored one slot further on, so that the running sum turns each slot into the
        // start of its bucket. Orders 0, 5, 0 give the counts 0, 2, 1 and the sums 0, 2, 3; bucket
        // 0 starts at 0 and bucket 5 at 2, and the draw order becomes 0, 2, 1.
        std::vector<int> next(orders.size() + 1, 0);
        for (std::size_t index = 0; index < tree.size(); ++index) {
            bucketOf[index] = static_cast<int>(std::ranges::lower_bound(orders, tree[index].order) - orders.begin());
            ++next[static_cast<std::size_t>(bucketOf[index]) + 1];
        }
        for (std::size_t bucket = 1; bucket < next.size(); ++bucket)
            next[bucket] += next[bucket - 1];
        order->drawn.resize(tree.size());
        // Each placed node moves its bucket's start on by one, so nodes of equal order keep their
        // tree order.
        for (std::size_t index = 0; index < tree.size(); ++index)
            order->drawn[static_cast<std::size_t>(next[static_cast<std::size_t>(bucketOf[index])]++)] =
                static_cast<int>(index);
        m_drawOrder = std::move(order);
        m_drawOrderVersion = Node::TreeVersion();
    }

    // Parents come before their children, so each node starts from its parent's finished record.
    auto made = std::make_shared<Placement>(Placement{m_drawOrder, {}});
    Placement& placement = *made;
    const auto& tree = placement.order->tree;
    placement.placed.resize(tree.size());
    for (std::size_t index = 0; index < tree.size(); ++index) {
        const DrawOrder::Entry& entry = tree[index];
        Placed& placed = placement.placed[index];
        if (entry.parent >= 0) {
            // The copy brings the parent's own clip, which does not include the clipping the
            // parent applies to its children, so it is replaced by `childClip`.
            placed = placement.placed[static_cast<std::size_t>(entry.parent)];
            placed.state.clip = placed.childClip;
        }
        Node& node = *entry.node;
        placed.node = &node;
        placed.state.transform = placed.state.transform * node.LocalTransform();
        placed.state.opacity *= node.Opacity();
        placed.receivesPointer &= node.ReceivesPointer();
        // A node with its own sort order leaves the clip of its ancestors. This must come before
        // `childClip` is worked out, so that its children are freed from it too.
        if (node.SortOrder())
            placed.state.clip.reset();
        // The clip is an upright rectangle around the transformed node: a square of 100 turned by
        // 45 degrees clips its children to a box of about 141. Nested clips intersect, so they can
        // only shrink.
        placed.childClip =
            node.ClipsChildren()
                ? placed.state.transform.Bounds(node.LocalRect()).Intersect(placed.state.clip.value_or(k_canvasRect))
                : placed.state.clip;
    }
    m_placement = std::move(made);
    m_placementVersions = versions;
    return m_placement;
}

// Nodes are freed only at the very end of a frame, so these pointers outlast any hook that is run on them.
std::shared_ptr<const std::vector<Component*>> SceneManager::ActiveComponents() const {
    if (m_activeComponents && m_activeComponentsVersion == Node::TreeVersion())
        return m_activeComponents;
    // A change of the tree leads to a new list and leaves the old one as it is, so a hook may
    // alter the tree while a caller still walks its own.
    auto all = std::make_shared<std::vector<Component*>>();
    const auto visit = [&all = *all](const auto& self, const Node& node) -> void {
        if (!node.IsActive())
            return;
        for (const auto& component : node.m_components)
            all.push_back(component.get());
        for (const auto& child : node.m_children)
            self(self, *child);
    };
    for (const Node* root : Roots())
        visit(visit, *root);
    m_activeComponents = std::move(all);
    m_activeComponentsVersion = Node::TreeVersion();
    return m_activeComponents;
}

void SceneManager::WakeNewComponents() {
    // Waking a component may create more of them. The exchange empties the queue before each
    // round, so newcomers collect there for the next one instead of changing the list being
    // walked.
    while (!m_newComponents.empty())
        for (const auto& component : std::exchange(m_newComponents, {}))
            if (component)
                component->Wake();
}

void SceneManager::StartComponents() {
    WakeNewComponents();
    const auto components = ActiveComponents();
    for (Component* component : *components) {
        // The flags are read when the component's turn comes, not when the list was made, so what
        // an earlier component switched in the same pass counts.
        if (!component->m_isStarted && component->m_wasActive) {
            // Set before the call, so a nested pass cannot start the component twice.
            component->m_isStarted = true;
            component->Run(&Component::Start);
        }
    }
}

void SceneManager::RunHook(void (Component::*hook)()) {
    const auto components = ActiveComponents();
    for (Component* component : *components)
        if (component->m_isStarted && component->m_wasActive)
            component->Run(hook);
}

void SceneManager::DestroyPendingNodes() {
    // Hooks run by `Finish` may ask for more nodes to be destroyed; the loop goes on until none
    // are left.
    while (!m_pendingDestruction.empty()) {
        for (const auto& handle : std::exchange(m_pendingDestruction, {})) {
            if (Node* node = handle.Get()) {
                // Finished while still attached, so its hooks find it in its place in the tree.
                node->Finish();
                DestroyLater(node->Detach());
            }
        }
    }
}

void SceneManager::LoadPendingScenes() {
    // Takes the whole queue at once, so a load asked for by a builder waits until the next frame.
    for (const auto& [name, mode] : std::exchange(m_pendingLoads, {})) {
        // Either way the new scene's root ends up last in `m_scenes`, which is where the builder
        // is pointed below.
        if (mode == LoadSceneMode::Single)
            UnloadScenes(name);
        else
            m_scenes.push_back(MakeRoot(name));
        Node::TreeChanged();
        // A builder that throws is logged and leaves its scene as far as it got; the loads after
        // it still run.
        try {
            m_builders.at(name)(*m_scenes.back());
            Log::Info("Built the scene \"{}\"", name);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        WakeNewComponents();
    }
}

// Ends every scene but not the persistent root, and leaves a single empty root called `nextName`.
void SceneManager::UnloadScenes(const std::string& nextName) {
    // A scene ends whole before the next root exists: its destroy hooks and tweens, then the frames of its abandoned
    // tasks (whose guards give back what they took), all while it is still the root that they reach.
    for (const auto& scene : m_scenes)
        scene->Finish();
    m_tweens.Sweep();
    m_runtime.EndFrame();
    // Its nodes are freed under a nameless stand-in, so that what their destructors reach ends with them.
    for (auto& scene : std::exchange(m_scenes, {}))
        DestroyLater(std::move(scene));
    m_scenes.push_back(MakeRoot({}));
    Node::TreeChanged();
    m_runtime.EndFrame();
    m_scenes.front()->Finish();
    m_tweens.Sweep();
    m_runtime.EndFrame();
    // Freed before the next scene is built, so two instances of a scene's singleton never meet.
    auto standIn = std::exchange(m_scenes.front(), MakeRoot(nextName));
    Node::TreeChanged();
    standIn.reset();
}

} // namespace Torv
