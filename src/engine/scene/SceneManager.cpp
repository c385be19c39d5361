#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace Torv {
namespace {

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
    DrawList::State state;
    int order = 0;
    std::size_t treeIndex = 0;
    bool receivesPointer = true;
};

SceneManager::SceneManager(Runtime& runtime) : m_runtime(runtime), m_persistent(MakeRoot("Persistent")) {
    if (s_instance)
        throw std::logic_error("There is a scene manager already");
    s_instance = this;
    m_scenes.push_back(MakeRoot({}));
}

SceneManager::~SceneManager() {
    // The scenes go first: their destructors may still use the persistent services.
    UnloadScenes("");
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
    if (!m_builders.contains(name))
        Log::Error("There is no scene \"{}\"", name);
    else if (const std::pair load(name, mode); m_pendingLoads.empty() || m_pendingLoads.back() != load)
        m_pendingLoads.push_back(load);
}

bool SceneManager::IsSceneLoaded(const std::string& name) const {
    return std::ranges::any_of(m_scenes, [&](const auto& scene) { return scene->Name() == name; });
}

Node* SceneManager::Find(std::string_view path) const {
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

    DestroyPendingNodes();
    LoadPendingScenes();
    m_tweens.Sweep();
    StartComponents();
    RunHook(&Component::LateUpdate);
    DestroyPendingNodes();
    m_runtime.EndFrame();
}

void SceneManager::Draw(DrawList& list) const {
    for (const Placed& placed : InDrawOrder()) {
        if (placed.state.opacity <= 0)
            continue;
        for (const auto& component : placed.node->m_components) {
            if (component->IsEnabled()) {
                list.SetState(placed.state);
                component->Draw(list);
            }
        }
    }
}

Node* SceneManager::HitTest(Vec2 screenPosition) const {
    const Vec2 world = ScreenToWorld(screenPosition);
    if (!k_canvasRect.Contains(world))
        return nullptr;
    const std::vector<Placed> nodes = InDrawOrder();
    for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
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
    if (m_persistent)
        roots.push_back(m_persistent.get());
    return roots;
}

std::vector<SceneManager::Placed> SceneManager::InDrawOrder() const {
    std::vector<Placed> all;
    const auto visit = [&all](const auto& self, Node& node, Placed placed) -> void {
        if (!node.IsActive())
            return;
        placed.node = &node;
        placed.treeIndex = all.size();
        placed.state.transform = placed.state.transform * node.LocalTransform();
        placed.state.opacity *= node.Opacity();
        placed.receivesPointer &= node.ReceivesPointer();
        if (node.SortOrder()) {
            placed.order = *node.SortOrder();
            placed.state.clip.reset();
        }
        all.push_back(placed);
        if (node.ClipsChildren())
            placed.state.clip =
                placed.state.transform.Bounds(node.LocalRect()).Intersect(placed.state.clip.value_or(k_canvasRect));
        for (const auto& child : node.m_children)
            self(self, *child, placed);
    };
    for (Node* root : Roots())
        visit(visit, *root, Placed{});
    // They come in tree order, and there are only a few sort orders: gathering them order by order keeps the tree
    // order among equals and moves each record once, where sorting would move them many times.
    if (std::ranges::is_sorted(all, {}, &Placed::order))
        return all;
    std::vector<int> orders;
    for (const Placed& placed : all)
        if (std::ranges::find(orders, placed.order) == orders.end())
            orders.push_back(placed.order);
    std::ranges::sort(orders);
    std::vector<Placed> sorted;
    sorted.reserve(all.size());
    for (const int order : orders)
        for (Placed& placed : all)
            if (placed.order == order)
                sorted.push_back(std::move(placed));
    return sorted;
}

// Nodes are freed only at the very end of a frame, so these pointers outlast any hook that is run on them.
std::vector<Component*> SceneManager::ActiveComponents() const {
    std::vector<Component*> all;
    const auto visit = [&all](const auto& self, const Node& node) -> void {
        if (!node.IsActive())
            return;
        for (const auto& component : node.m_components)
            all.push_back(component.get());
        for (const auto& child : node.m_children)
            self(self, *child);
    };
    for (const Node* root : Roots())
        visit(visit, *root);
    return all;
}

void SceneManager::WakeNewComponents() {
    while (!m_newComponents.empty())
        for (const auto& component : std::exchange(m_newComponents, {}))
            if (component)
                component->Wake();
}

void SceneManager::StartComponents() {
    WakeNewComponents();
    for (Component* component : ActiveComponents()) {
        if (!component->m_isStarted && component->m_wasActive) {
            component->m_isStarted = true;
            component->Run(&Component::Start);
        }
    }
}

void SceneManager::RunHook(void (Component::*hook)()) {
    for (Component* component : ActiveComponents())
        if (component->m_isStarted && component->m_wasActive)
            component->Run(hook);
}

void SceneManager::DestroyPendingNodes() {
    while (!m_pendingDestruction.empty()) {
        for (const auto& handle : std::exchange(m_pendingDestruction, {})) {
            if (Node* node = handle.Get()) {
                node->Finish();
                DestroyLater(node->Detach());
            }
        }
    }
}

void SceneManager::LoadPendingScenes() {
    for (const auto& [name, mode] : std::exchange(m_pendingLoads, {})) {
        if (mode == LoadSceneMode::Single)
            UnloadScenes(name);
        else
            m_scenes.push_back(MakeRoot(name));
        try {
            m_builders.at(name)(*m_scenes.back());
            Log::Info("Built the scene \"{}\"", name);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        WakeNewComponents();
    }
}

void SceneManager::UnloadScenes(const std::string& nextName) {
    for (const auto& scene : m_scenes)
        scene->Finish();
    for (auto& scene : std::exchange(m_scenes, {}))
        DestroyLater(std::move(scene));
    m_scenes.push_back(MakeRoot(nextName));
    // Freed before the next scene is built, so two instances of a scene's singleton never meet.
    m_tweens.Sweep();
    m_runtime.EndFrame();
}

} // namespace Torv
