/*
 * Feeds presses, releases, scrolls and key values into the scene's pointer router and player
 * input, and checks which listeners answer and in what order. `Area` builds a hit area whose
 * listeners each add a word to `trace`, and `Tap` presses and releases on one spot. Most pointer
 * events are delivered within the call that causes them, so tests step frames just where the tree
 * changes under a resting pointer.
 */
#include "SceneFixture.h"

namespace Torv {
namespace {

using enum PointerEventType;

class InputTest : public SceneFixture {
protected:
    using Listened = std::initializer_list<std::pair<PointerEventType, std::string>>;

    // Places the node by its corner, so positions in the tests can be read as plain offsets from
    // the parent's corner. An empty list gives an area that can be hit but listens to nothing.
    Node& Area(Node& parent, Vec2 corner, Vec2 size, Listened events) {
        Node& node = parent.AddChild().Place({0, 0}, corner, size).SetHitArea(true);
        for (const auto& [type, word] : events)
            node.OnPointer(type).Subscribe([this, word] { trace += word + " "; }).AddTo(node.Life());
        return node;
    }

    void Tap(Vec2 position, bool isTouch = false) {
        pointer.Press(position, PointerButton::Left, isTouch);
        pointer.Release(position, PointerButton::Left, isTouch);
    }

    PointerRouter& pointer = scenes.Pointer();
};

TEST_F(InputTest, ATouchOnALabelReachesItsButton) {
    Node& button = Area(scenes.Root(), {0, 0}, {100, 100},
                        {{Enter, "enter"},
                         {Exit, "exit"},
                         {Down, "down"},
                         {Up, "up"},
                         {Click, "click"},
                         {Select, "select"},
                         {Deselect, "deselect"},
                         {Submit, "submit"}});
    // The label lies over the button and has no listeners, so what hits it must pass up to its
    // parent.
    Area(button, {10, 10}, {50, 50}, {});
    Tap({20, 20}, true);
    pointer.Submit();
    // A touch ends its hover on release, hence `exit` after `click`, yet the button stays selected
    // and still receives `submit`.
    EXPECT_EQ(TakeTrace(), "enter select down up click exit submit ");

    // The button is still selected, so no second `select` comes. Releasing outside gives `up`
    // without a click, and the tap on empty space then deselects.
    pointer.Press({20, 20});
    pointer.Release({500, 500});
    Tap({500, 500});
    EXPECT_EQ(TakeTrace(), "enter down exit up deselect ");
}

TEST_F(InputTest, TheTopmostReachableNodeTakesTheClick) {
    Area(scenes.Root(), {0, 0}, {100, 100}, {{Click, "board"}}).SetSortOrder(-1);
    // The frame is 30 wide and cannot be hit itself, while its child `cover` reaches to 100. A tap
    // at (50, 50) therefore hits `cover` outside the frame, until clipping cuts it off there.
    Node& frame = Area(scenes.Root(), {0, 0}, {30, 30}, {}).SetHitArea(false);
    Node& cover = Area(frame, {0, 0}, {100, 100}, {{Click, "cover"}});
    const std::vector<std::function<void()>> waysOut = {
        [&] { frame.SetActive(false); },
        [&] { frame.SetReceivesPointer(false); },
        [&] { frame.SetClipsChildren(true); },
        [&] { frame.SetScale(0); },
        [&] { frame.SetAnchoredPosition({60, 60}); },
        [&] { frame.SetRotation(180); },
        [&] { cover.SetSortOrder(-2); },
    };
    for (const auto& wayOut : waysOut) {
        frame.SetActive(true).SetReceivesPointer(true).SetClipsChildren(false).SetScale(1).SetAnchoredPosition({0, 0});
        frame.SetRotation(0);
        Tap({50, 50});
        wayOut();
        Tap({50, 50});
        EXPECT_EQ(TakeTrace(), "cover board ");
    }
}

TEST_F(InputTest, DraggingAListCancelsTheClickOfItsRow) {
    Node& list = Area(scenes.Root(), {0, 0}, {400, 400},
                      {{BeginDrag, "begin"}, {Drag, "drag"}, {EndDrag, "end"}, {Scroll, "scroll"}});
    Area(list, {0, 0}, {400, 400}, {{Up, "up"}, {Click, "click"}});
    pointer.Press({50, 50});
    // Five units of movement still count as a click; the hundred units below are a drag.
    pointer.Release({55, 50});
    EXPECT_EQ(TakeTrace(), "up click ");
    pointer.Press({50, 50});
    // One release far away carries the whole drag: the row gets `up` and loses its click, then the
    // list gets begin, drag and end.
    pointer.Release({50, 150});
    pointer.Scroll({0, 1});
    EXPECT_EQ(TakeTrace(), "up begin drag end scroll ");
}

TEST_F(InputTest, NodesMayComeAndGoUnderThePointer) {
    Node& below = Area(scenes.Root(), {0, 0}, {100, 100}, {{Enter, "enter"}, {Exit, "exit"}, {Click, "click"}});
    Node& above = Area(scenes.Root(), {0, 0}, {100, 100}, {{Select, "select"}, {Click, "click"}});
    // Destroys the node from within a listener that the node's own lifetime holds, while the press
    // is still being delivered.
    above.OnPointer(Down).Subscribe([&] { above.Destroy(); }).AddTo(above.Life());
    pointer.Press({50, 50});
    // The pointer does not move, yet `below` is entered because the node above it is gone. The
    // release clicks neither: the pressed node no longer exists, and `below` was never pressed.
    Step(2);
    pointer.Release({50, 50});
    below.SetActive(false);
    Step();
    EXPECT_EQ(trace, "select enter exit ");
    EXPECT_EQ(pointer.Selected(), nullptr);
}

TEST_F(InputTest, ActionsFollowTheirControlsWhileTheirMapIsOn) {
    PlayerInput& input = scenes.Input();
    // The first map added is the current one, so `any` stays false below although keys are down.
    // Both references must remain valid while further maps are added.
    InputAction& move = input.AddActionMap("Game").AddAction("Move").Bind("Key/Right").Bind("Key/Up", {0, 1});
    InputAction& any = input.AddActionMap("Menu").AddAction("Any").Bind(Controls::k_anyKey);
    SubscriptionBag bag;
    move.OnStarted().Subscribe([&] { trace += "started "; }).AddTo(bag);
    move.OnPerformed().Subscribe([&] { trace += "performed "; }).AddTo(bag);
    move.OnCanceled().Subscribe([&] { trace += "canceled "; }).AddTo(bag);

    input.SetControl("Key/Right", 1);
    // The action is already under way, so a second key brings another `performed` but no second
    // `started`. The two bindings add up to (1, 1).
    input.SetControl("Key/Up", 1);
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(1, 1));
    EXPECT_FALSE(any.ReadValue<bool>());
    input.SwitchCurrentActionMap("Menu");
    // Lets go of the keys held from the other map, so the next press is a fresh one. It reaches
    // `any` and leaves `move` silent, as its map is off.
    input.ReleaseAll();
    input.SetControl("Key/Right", 1);
    EXPECT_EQ(trace, "started performed performed canceled ");
    EXPECT_TRUE(any.ReadValue<bool>());
    input.DeactivateInput();
    input.SetControl("Key/Space", 1);
    EXPECT_FALSE(any.ReadValue<bool>());
}

} // namespace
} // namespace Torv
