/*
 * Checks the node tree: placement, drawing order, component callbacks, tasks, destruction and the
 * change of scenes. Three helpers make these visible: `Probe` writes each callback into a string,
 * `Fill` draws a rectangle whose red value identifies it, and `EveryFrame` runs an action from a
 * task. Tests change the tree, step frames and compare the words or marks. Strings given to a
 * `Probe` must outlive it, since it writes even while being destroyed.
 */
#include "SceneFixture.h"
#include "support/LogCapture.h"

namespace Torv {
namespace {

using NodeTest = SceneFixture;

class Probe : public Component {
public:
    // Keeps a reference to the string, not a copy. `onUpdate` runs after the word is written, so
    // an update that throws still leaves its trace.
    Probe(std::string& trace, std::function<void()> onUpdate = {}) : m_trace(trace), m_onUpdate(std::move(onUpdate)) {}

protected:
    void Awake() override { m_trace += "awake "; }
    void OnEnable() override { m_trace += "enable "; }
    void OnDisable() override { m_trace += "disable "; }
    void Start() override { m_trace += "start "; }
    void LateUpdate() override { m_trace += "late "; }
    void OnDestroy() override { m_trace += "destroy "; }
    void Update() override {
        m_trace += "update ";
        if (m_onUpdate)
            m_onUpdate();
    }

private:
    std::string& m_trace;
    std::function<void()> m_onUpdate;
};

struct Fill : Component {
    explicit Fill(float mark) : mark(mark) {}
    // The mark travels in the red channel, where tests read it back from the quads. It is an
    // identifier, so values above 1 are fine.
    void Draw(DrawList& list) override { list.AddRect(GetNode().LocalRect(), {mark, 0, 0, 1}); }
    float mark;
};

// Waits before it acts, so the action first runs in a later frame and not at the spawn. The loop
// has no end of its own: it stops when the owner of the task goes. The action is taken by value
// and lives in the coroutine.
Task<> EveryFrame(std::function<void()> action) {
    for (;;) {
        co_await NextFrame();
        action();
    }
}

TEST_F(NodeTest, AnchorsFollowTheParentAndSpacesConvertBothWays) {
    Node& panel = scenes.Root().AddChild().Place({0, 1}, {20, -10}, {400, 200});
    Node& inner = panel.AddChild().Stretch(10, 20, 30, 40);
    // The root is centred on the origin and 1920 by 1080, so the panel's left edge is -960 + 20 =
    // -940 and its bottom is 540 - 10 - 200 = 330. Insets of 10 left, 20 bottom, 30 right and 40
    // top give (-930, 350) and 360 by 140.
    EXPECT_EQ(inner.WorldRect(), (Rect{-930, 350, 360, 140}));
    panel.SetSize({500, 200});
    EXPECT_TRUE(Near(inner.Size(), {460, 140}));

    panel.SetRotation(90).SetScale(2);
    // The panel's pivot is its top left corner, at (20, 1070) on the screen. The local point (5,
    // 0) doubles to (10, 0), turns to (0, 10) and lands on (20, 1080).
    EXPECT_TRUE(Near(panel.LocalToScreen({5, 0}), {20, 1080}));
    EXPECT_TRUE(Near(inner.ScreenToLocal(inner.LocalToScreen({3, 4})), {3, 4}));

    // A scale of zero cannot be inverted. Setting a world position then leaves the node where it
    // was, and converting to local space gives zero.
    panel.SetScale(0);
    const Vec2 before = inner.AnchoredPosition();
    EXPECT_EQ(inner.SetWorldPosition({1, 1}).AnchoredPosition(), before);
    EXPECT_EQ(inner.WorldToLocal({7, 7}), Vec2(0, 0));
}

TEST_F(NodeTest, ReparentingKeepsThePlaceAndRefusesCycles) {
    Node& target = scenes.Root().AddChild("Target").Place({1, 0}, {-50, 50}, {300, 300}).SetScale(2).SetRotation(30);
    // Mirrored, and about to go under a parent that is scaled and rotated, so keeping the place
    // takes more than shifting the position.
    Node& card = scenes.Root().AddChild("Card").Place({0, 0}, {100, 200}, {80, 40}).SetScale({-1, 1});
    const Vec2 corner = card.LocalToWorld({80, 40});
    card.SetParent(target);
    EXPECT_TRUE(Near(card.LocalToWorld({80, 40}), corner));
    EXPECT_EQ(scenes.Find("Target/Card"), &card);
    // `card` is already a child of `target`, so this would close a loop.
    EXPECT_THROW(target.SetParent(card), std::logic_error);
}

TEST_F(NodeTest, DrawsByOrderWithInheritedOpacityAndClipping) {
    Node& list = scenes.Root().AddChild().SetSize({100, 100}).SetClipsChildren(true).SetOpacity(0.5f);
    const auto add = [](Node& parent, float mark) -> Node& {
        return parent.AddChild().SetSize({50, 50}).Add<Fill>(mark).GetNode();
    };
    // Lies outside the list's clip but has a sort order of its own, which lifts it out of the
    // clipping and above even the persistent root.
    add(list, 5).SetSortOrder(1).SetAnchoredPosition({300, 0});
    add(scenes.PersistentRoot(), 4);
    add(list, 2).SetOpacity(0.5f);
    add(list, 1).SetAsFirstSibling();
    // The two nodes marked 0 must not appear: this one is clipped away entirely, the next is
    // inactive.
    add(list, 0).SetAnchoredPosition({300, 0});
    add(list, 0).SetActive(false);
    add(scenes.Root(), 3);

    DrawList drawn;
    scenes.Draw(drawn);
    std::vector<float> marks;
    for (const auto& quad : drawn.Quads())
        marks.push_back(quad.color.r);
    // An assertion rather than an expectation, because the lines below index up to the fifth quad.
    ASSERT_EQ(marks, (std::vector<float>{1, 2, 3, 4, 5}));
    // The list's 0.5 times the node's own 0.5.
    EXPECT_EQ(drawn.Quads()[1].color.a, 0.25f);
    EXPECT_EQ(drawn.Quads()[1].clip, (Rect{-50, -50, 100, 100}));
    EXPECT_FALSE(drawn.Quads()[4].clip);
}

TEST_F(NodeTest, TheDrawOrderFollowsEveryChangeToTheTree) {
    const auto add = [](Node& parent, float mark) -> Node& {
        return parent.AddChild().SetSize({50, 50}).Add<Fill>(mark).GetNode();
    };
    Node& a = add(scenes.Root(), 1);
    Node& b = add(scenes.Root(), 2);
    Node& c = add(scenes.Root(), 3);
    // The cases build on one another, so their order matters. For example, `c` moves under `b`
    // while `b` has sort order 5, giving 1, 2, 3; once that order is removed, `b` and its child
    // fall back before `a`, giving 2, 3, 1. Each case is drawn before the next change, so an order
    // wrongly kept from an earlier draw would show.
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<float> marks;
    } cases[] = {
        {"nothing", [] {}, {1, 2, 3}},
        {"a sibling index", [&] { a.SetAsLastSibling(); }, {2, 3, 1}},
        {"a sort order", [&] { b.SetSortOrder(5); }, {3, 1, 2}},
        {"activity", [&] { c.SetActive(false); }, {1, 2}},
        {"a parent", [&] { c.SetActive(true).SetParent(b); }, {1, 2, 3}},
        {"a sort order taken away", [&] { b.SetSortOrder(std::nullopt); }, {2, 3, 1}},
        {"a new node", [&] { add(a, 4); }, {2, 3, 1, 4}},
        {"a new component", [&] { b.Add<Fill>(6); }, {2, 6, 3, 1, 4}},
        {"a node taken away", [&] { c.Destroy(); }, {2, 6, 1, 4}},
    };
    for (const auto& each : cases) {
        each.apply();
        Step();
        DrawList drawn;
        scenes.Draw(drawn);
        std::vector<float> marks;
        for (const auto& quad : drawn.Quads())
            marks.push_back(quad.color.r);
        EXPECT_EQ(marks, each.marks) << "after changing " << each.change;
    }
}

TEST_F(NodeTest, WhatAnUpdateShowsOrAddsStartsInTheSameFrame) {
    std::string shown, hidden, added;
    Node& window = scenes.Root().AddChild().SetActive(false);
    window.Add<Probe>(hidden);
    bool once = true;
    scenes.Root().AddChild().Add<Probe>(shown, [&] {
        // Acts in the first update only; otherwise each frame would add another node.
        if (std::exchange(once, false)) {
            window.SetActive(true);
            scenes.Root().AddChild().Add<Probe>(added);
        }
    });
    Step(2);
    EXPECT_EQ(shown, "awake enable start update late update late ");
    // The window comes too late for the updates of that frame but still starts and gets its late
    // update. Its first `update` follows one frame later.
    EXPECT_EQ(hidden, "awake enable start late update late ");
    EXPECT_EQ(added, "awake enable start late update late ");
    // The traces end with the test, before the scene does.
    scenes.Root().DestroyChildren();
    Step();
}

TEST_F(NodeTest, AHiddenComponentWakesButStartsOnlyWhenShown) {
    Node& window = scenes.Root().AddChild().SetActive(false);
    window.AddChild().Add<Probe>(trace);
    Step();
    EXPECT_EQ(TakeTrace(), "awake ");
    window.SetActive(true);
    Step(2);
    EXPECT_EQ(TakeTrace(), "enable start update late update late ");
    window.Destroy();
    Step();
    // `Destroy` does not take effect at once: the node gets one more update, then goes before the
    // late update.
    EXPECT_EQ(TakeTrace(), "update disable destroy ");
}

TEST_F(NodeTest, ANodeMayDestroyItselfAndItsParentFromItsOwnTask) {
    Node& parent = scenes.Root().AddChild();
    Node& child = parent.AddChild();
    const Handle<Node> handle(child);
    // The task destroys the node that owns it, then the parent, then the node again. The handle
    // still holds inside the action, so nothing is freed under the running task, and `alive`
    // appears once in three frames because the task ends with its node.
    child.Life().Spawn(EveryFrame([&] {
        child.Destroy();
        parent.Destroy();
        child.Destroy();
        trace += handle ? "alive " : "gone ";
    }));
    Step(3);
    EXPECT_EQ(trace, "alive ");
    EXPECT_FALSE(handle);
    EXPECT_EQ(scenes.Root().ChildCount(), 0);
}

TEST_F(NodeTest, ASceneMayBeLeftFromItsOwnTask) {
    struct Resident : Component {
        explicit Resident(std::string& trace) : trace(trace) { trace += "in "; }
        ~Resident() override { trace += "out "; }
        std::string& trace;
    };
    scenes.AddScene("Game", [&](Node& root) {
        root.Add<Resident>(trace).Life().Spawn(EveryFrame([&] {
            // Two requests from one action lead to a single reload: `out in` appears once. The
            // load also waits until the action has finished, as `leave` comes before `out`.
            scenes.LoadScene("Game");
            scenes.LoadScene("Game");
            trace += "leave ";
        }));
    });
    scenes.AddScene("Extra", [](Node&) {});
    const Handle<Node> service(scenes.PersistentRoot().AddChild());
    scenes.LoadScene("Game");
    scenes.LoadScene("Extra", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(scenes.IsSceneLoaded("Extra"));
    Step();
    EXPECT_EQ(trace, "in leave out in ");
    // A plain load replaces the additive scenes too, while nodes under the persistent root stay.
    EXPECT_FALSE(scenes.IsSceneLoaded("Extra"));
    EXPECT_TRUE(service);
}

TEST_F(NodeTest, NothingOfAnEndingSceneReachesTheNextOne) {
    // Each records the root that it reaches, and leaves a mark there, as a scene-wide counter on the root would.
    struct Mark : Component {};
    const auto reach = [this](std::string_view what) {
        trace += std::string(what) + ":" + std::string(scenes.Root().Name()) + " ";
        scenes.Root().GetOrAdd<Mark>();
    };
    struct Resident : Component {
        explicit Resident(std::function<void(std::string_view)> reach) : reach(std::move(reach)) {}
        ~Resident() override { reach("freed"); }
        void OnDestroy() override { reach("hook"); }
        std::function<void(std::string_view)> reach;
    };
    struct Guard {
        // Runs when the suspended coroutine is destroyed, which shows at what point of the
        // teardown tasks are ended.
        ~Guard() { reach("guard"); }
        std::function<void(std::string_view)> reach;
    };
    struct Waiting {
        static Task<> Forever(std::function<void(std::string_view)> reach) {
            const Guard guard{std::move(reach)};
            for (;;)
                co_await NextFrame();
        }
    };
    scenes.AddScene("Old",
                    [&](Node& root) { root.AddChild().Add<Resident>(reach).Life().Spawn(Waiting::Forever(reach)); });
    scenes.AddScene("Next", [&](Node& root) { trace += "built:" + std::string(root.Name()) + " "; });
    scenes.LoadScene("Old");
    Step(2);
    scenes.LoadScene("Next");
    Step();
    // The destroy hook and the end of the task still reach the old root. The component's
    // destructor comes later and reaches neither scene, and the new one is built after all of
    // them.
    EXPECT_EQ(TakeTrace(), "hook:Old guard:Old freed: built:Next ");
    // A mark left during the teardown must not turn up on the new root.
    EXPECT_EQ(scenes.Root().Get<Mark>(), nullptr);
}

TEST_F(NodeTest, FaultsAreLoggedAndStopNothingElse) {
    const LogCapture log;
    scenes.Root().AddChild().Add<Probe>(trace, [] { throw std::runtime_error("broken"); });
    scenes.LoadScene("Nowhere");
    EXPECT_EQ(scenes.Assets().Instantiate("Prefabs/Nothing.prefab"), nullptr);
    Step();
    EXPECT_EQ(trace, "awake enable start update late ");
    // One error each for the throwing update, the unknown scene and the unknown prefab. The late
    // update still ran after the throw.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(NodeTest, ATemplateIsAwakeWhenItIsHandedOver) {
    scenes.Assets().AddTemplate("Prefabs/Card.prefab", [&](Node& card) {
        card.AddChild().Add<Probe>(trace);
        trace += "built ";
    });
    Node& hand = scenes.Root().AddChild().SetActive(false);
    // The node takes its name from the file name in the address. The parent is inactive, so the
    // probe wakes but is not enabled, and it does so before `Instantiate` returns, without a frame
    // in between.
    EXPECT_EQ(scenes.Assets().Instantiate("Prefabs/Card.prefab", &hand), hand.Find("Card"));
    EXPECT_EQ(trace, "built awake ");
}

} // namespace
} // namespace Torv
