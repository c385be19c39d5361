/*
 * Drives scroll views, sliders, dropdowns and labels in a headless engine and checks the state
 * they end in. The fixtures build their widgets on boxes at fixed screen positions, and those for
 * scrolling, sliders and dropdowns also record events in a vector, so a test can tell a changed
 * value from a notification. Input goes in as taps, drags or wheel notches, and Step lets a frame
 * pass where a layout or a glide has to catch up. Screen y grows upward, while a scroll offset
 * grows toward the end of the list.
 */
#include "WidgetFixture.h"

#include <gmock/gmock.h>

namespace Torv {
namespace {

using namespace ::testing;

class ScrollTest : public Testing::WidgetFixture {
protected:
    /// Ten rows of 50 in a 300 × 200 window, with a bar of 20 × 200 to its right.
    ScrollTest() {
        auto& column = view.Content().Add<ColumnLayout>();
        column.stretch = true;
        column.fit = Fit::Height;
        for (int i = 0; i < 10; ++i) {
            Node& row = view.Content().AddChild(fmt::format("Row{}", i)).SetSize({0, 50});
            // The index is captured by value, because the loop variable is gone by the time a row
            // is clicked.
            row.Add<Button>().OnClick().Subscribe([this, i] { clicked.push_back(i); }).AddTo(row.Life());
        }
        view.SetScrollbar(track, thumb);
        engine.Step();
    }

    Node& Row(int index) const { return *view.Content().Find(fmt::format("Row{}", index)); }

    // These references are initialised in the order of declaration, before the constructor's body
    // runs, so the track must stay ahead of the thumb that is added to it.
    ScrollView& view = AddBox({100, 100}, {300, 200}).Add<ScrollView>();
    Node& track = AddBox({400, 100}, {20, 200});
    Node& thumb = track.AddChild("Thumb");
    std::vector<int> clicked;
};

TEST_F(ScrollTest, AListBuiltThisFrameCanBeScrolledAtOnce) {
    for (int i = 10; i < 20; ++i)
        view.Content().AddChild(fmt::format("Row{}", i)).SetSize({0, 50});
    // No step lies between adding the rows and this call, so the view has to measure its content
    // itself: 20 rows of 50 less the window of 200 allow 800. Against the old limit of 300 the
    // offset would be cut short.
    view.SetOffset(700);
    EXPECT_FLOAT_EQ(view.Offset(), 700);
    engine.Step();
    EXPECT_FLOAT_EQ(view.Offset(), 700);
    EXPECT_FLOAT_EQ(view.MaxOffset(), 800);
}

TEST_F(ScrollTest, TheWheelStepsAndStopsAtBothEnds) {
    EXPECT_FLOAT_EQ(view.MaxOffset(), 300);
    pointer.Move(CentreOf(view.GetNode()));
    // One notch is worth 110, and a negative notch moves toward the end. The third notch would
    // reach 330 and stops at 300; two notches back give 80, and one more would give -30 and stops
    // at 0.
    for (const auto& [notches, offset] :
         std::initializer_list<std::pair<float, float>>{{-1, 110}, {-1, 220}, {-1, 300}, {2, 80}, {1, 0}}) {
        pointer.Scroll({0, notches});
        engine.Step();
        EXPECT_FLOAT_EQ(view.Offset(), offset) << notches;
    }
}

TEST_F(ScrollTest, ADragMovesTheContentGlidesOnAndCancelsTheRowsClick) {
    const Vec2 centre = CentreOf(view.GetNode());
    // The pointer moves up by 100 and takes the content along, which raises the offset. The press
    // starts on a row's button, so a drag not told from a tap would show up in clicked.
    engine.Drag(centre, centre + Vec2{0, 100});
    EXPECT_THAT(clicked, IsEmpty());
    // The way to the drag threshold only tells a drag from a tap.
    const float released = view.Offset();
    EXPECT_GE(released, 100 - PointerRouter::k_dragThreshold);
    EXPECT_LT(released, 120);

    engine.StepSeconds(3);
    const float rest = view.Offset();
    EXPECT_GT(rest, released);
    EXPECT_LE(rest, 300);
    engine.Step(10);
    // Exact equality is meant here: once the glide has ended, ten more frames may not move the
    // content at all.
    EXPECT_EQ(view.Offset(), rest);

    engine.Drag(centre, centre - Vec2{0, 2000});
    engine.StepSeconds(1);
    EXPECT_EQ(view.Offset(), 0);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ScrollTest, OnlyTheRowsInsideTheWindowCanBeTapped) {
    EXPECT_TRUE(engine.Tap(Row(3)));
    EXPECT_FALSE(engine.Tap(Row(5)));
    // Row 5 spans 250 to 300 from the top of the list, so an offset of 100 just brings its lower
    // edge to the bottom of the window. Row 1, at 50 to 100, is then wholly out of view.
    view.ScrollTo(Row(5));
    EXPECT_FLOAT_EQ(view.Offset(), 100);
    EXPECT_FALSE(engine.Tap(Row(1)));
    EXPECT_TRUE(engine.Tap(Row(5)));
    // Half of the third row shows: only that half takes the pointer.
    view.SetOffset(125);
    const Rect third = Row(2).WorldRect();
    const auto isRowHit = [&](Vec2 world) {
        // The hit may be a node inside the row, so the test asks for the row or anything within
        // it. Row 2 spans 100 to 150, and at offset 125 its upper 25 are cut off.
        const Node* hit = engine.Scenes().HitTest(WorldToScreen(world));
        return hit && hit->IsWithin(Row(2));
    };
    EXPECT_TRUE(isRowHit({third.x + 10, third.y + 10}));
    EXPECT_FALSE(isRowHit({third.x + 10, third.Max().y - 10}));
    EXPECT_THAT(clicked, ElementsAre(3, 5));
}

TEST_F(ScrollTest, TheBarShowsThePartInViewAndMovesIt) {
    const auto thumbSpan = [this] { return std::pair{thumb.AnchorMin().y, thumb.AnchorMax().y}; };
    // The window shows 200 of 500, so the thumb covers 0.4 of the track. Anchors count from the
    // bottom, which puts a list at its start at 0.6 to 1.
    EXPECT_EQ(thumbSpan(), std::pair(0.6f, 1.0f));
    engine.Tap(Vec2{410, 102});
    EXPECT_FLOAT_EQ(view.Offset(), 300);
    // The track spans y 100 to 300, so this tap hits its middle and centres the thumb there. The
    // part above the thumb is then 150 / 500 = 0.3, which leaves anchors of 0.3 and 0.7.
    engine.Tap(Vec2{410, 200});
    EXPECT_FLOAT_EQ(view.Offset(), 150);
    engine.Step();
    EXPECT_NEAR(thumbSpan().first, 0.3f, 1e-5f);
    EXPECT_NEAR(thumbSpan().second, 0.7f, 1e-5f);

    // Three rows of 50 fit in the window of 200, so nothing is left to scroll: the track hides and
    // the offset returns to 0.
    for (int i = 3; i < 10; ++i)
        Row(i).Destroy();
    engine.Step(2);
    EXPECT_FALSE(track.IsActive());
    EXPECT_EQ(view.Offset(), 0);
}

class SliderTest : public Testing::WidgetFixture {
protected:
    /// The knob's centre travels from 120 to 380 on the screen.
    SliderTest() {
        slider.OnValueChanged().Subscribe([this](float value) { seen.push_back(value); }).AddTo(life);
    }

    // Each of these members is built from earlier ones, so their order matters: the bar needs its
    // node, and the slider needs both bar and knob.
    Node& node = AddBox({100, 100}, {300, 40});
    Node& barNode = node.AddChild("Bar").Stretch();
    Bar& bar = barNode.Add<Bar>(barNode.AddChild("Fill"));
    Node& knob = node.AddChild("Travel").Stretch(20, 0, 20, 0).AddChild("Knob").SetSize({40, 40});
    Slider& slider = node.Add<Slider>(bar, knob);
    std::vector<float> seen;
    // Declared after the vector that the subscription writes to, so it is destroyed first, while
    // the vector still exists.
    Lifetime life;
};

TEST_F(SliderTest, APressOrADragSetsTheValueWithinTheRange) {
    // The travel is 260 wide and starts at 120, so x = 185 gives 65 / 260 = 0.25.
    engine.Tap(Vec2{185, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    EXPECT_NEAR(CentreOf(knob).x, 185, 0.01f);

    engine.Drag({185, 120}, {900, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    engine.Drag({380, 120}, {0, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // The slider already stands at 0, so this tap may not notify again; the count of zeros below
    // depends on it.
    engine.Tap(Vec2{120, 120});
    EXPECT_EQ(seen.front(), 0.25f);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(std::ranges::count(seen, 0.0f), 1) << "the same value again is no change";

    slider.SetRange(10, 20);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    // 195 / 260 is 0.75 of the way, which in the range 10 to 20 is 17.5. The bar keeps showing the
    // fraction, not the value.
    engine.Tap(Vec2{315, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);

    slider.SetInteractable(false);
    engine.Tap(Vec2{185, 120});
    engine.Tap(Vec2{185, 120}, PointerButton::Right);
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    slider.SetValueWithoutNotify(12);
    EXPECT_EQ(seen.back(), 17.5f);
}

class DropdownTest : public Testing::WidgetFixture {
protected:
    Dropdown& MakeDropdown(Vec2 corner) {
        Node& node = AddBox(corner, {300, 60});
        Label& caption = node.AddChild("Caption").Stretch().Add<Label>();
        Node& list = node.AddChild("List");
        auto& column = list.Add<ColumnLayout>();
        column.stretch = true;
        column.fit = Fit::Height;
        const auto buildEntry = [](Node& entries, const LiveText& text, bool) -> Button& {
            // The entry is named after its text, which is how the tests find it by a path such as
            // "List/Chinese".
            Node& entry = entries.AddChild(text.Resolve()).SetSize({0, 50});
            entry.AddChild("Label").Stretch().Add<Label>(text);
            return entry.Add<Button>();
        };
        Dropdown& dropdown = node.Add<Dropdown>(caption, list, buildEntry);
        dropdown.SetOptions({"Japanese", "English", "Chinese"});
        dropdown.OnValueChanged().Subscribe([this](int value) { seen.push_back(value); }).AddTo(life);
        engine.Step();
        return dropdown;
    }

    std::vector<int> seen;
    Lifetime life;
};

TEST_F(DropdownTest, AnEntryIsChosenAndAClickOutsideOnlyCloses) {
    int behind = 0;
    Node& other = AddBox({1000, 500}, {200, 200});
    other.Add<Button>().OnClick().Subscribe([&] { ++behind; }).AddTo(life);
    Dropdown& dropdown = MakeDropdown({100, 500});
    Node& node = dropdown.GetNode();

    ASSERT_TRUE(engine.Tap(node));
    ASSERT_TRUE(dropdown.IsOpen());
    ASSERT_TRUE(engine.Tap(*node.Find("List/Chinese")));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(node.Find("Caption")->Get<Label>()->Text(), "Chinese");

    engine.Tap(node);
    const Rect list = node.Find("List")->WorldRect();
    EXPECT_FLOAT_EQ(list.Max().y, node.WorldRect().y) << "opens downward where there is room";
    // The tap that closes the list must not reach the button under it; the next one, with the list
    // closed, must.
    engine.Tap(other);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(behind, 0);
    engine.Tap(other);
    EXPECT_EQ(behind, 1);

    // Index 9 lies past the three options and the value stays at 2. Cutting the options to one
    // brings it to 0. Neither notifies, so seen holds just the 2 from the tap.
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.Value(), 2);
    dropdown.SetOptions({"One"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(DropdownTest, NearTheBottomTheListOpensUpward) {
    Dropdown& dropdown = MakeDropdown({100, 20});
    dropdown.Open();
    // The rectangle is read without a step, so the list must have its size and place as soon as
    // Open returns. Three entries of 50 would not fit below a box whose lower edge is at 20.
    const Rect list = dropdown.GetNode().Find("List")->WorldRect();
    EXPECT_FLOAT_EQ(list.y, dropdown.GetNode().WorldRect().Max().y);
    EXPECT_GE(WorldToScreen(list.Min()).y, 0);
    ASSERT_TRUE(engine.Tap(*dropdown.GetNode().Find("List/English")));
    EXPECT_EQ(dropdown.Value(), 1);
}

class LabelTest : public Testing::WidgetFixture {
protected:
    Label& label = AddBox({100, 100}, {240, 60}).Add<Label>();
};

TEST_F(LabelTest, ALabelShrinksToFitAndSaysWhenItCannot) {
    label.format = {.size = 40, .minSize = 24};
    for (const auto& [text, fits] :
         std::initializer_list<std::pair<const char*, bool>>{{"Short", true},
                                                             {"Harvest festival", true},
                                                             {"収穫祭は明日です", true},
                                                             {"A caption far too long for such a small box", false}}) {
        SCOPED_TRACE(text);
        label.SetText(text);
        const TextLayout& layout = label.Layout();
        EXPECT_GE(layout.fontSize, 24);
        // A text that cannot fit stops shrinking at the minimum size and may overflow, so its
        // width has no real bound here and the problem list must report it.
        EXPECT_LE(layout.extent.x, fits ? 240 : 1e9f);
        EXPECT_EQ(label.Problems().empty(), fits);
    }
    // Shrinking may not stick: a short text after a long one gets the full size back.
    label.SetText("Short");
    EXPECT_EQ(label.Layout().fontSize, 40);
    label.SetText("Harvest festival");
    EXPECT_LT(label.Layout().fontSize, 40);
    label.SetText("<sprite name=\"Nowhere\">5");
    EXPECT_THAT(label.Problems(), Contains(HasSubstr("no icon")));
}

TEST_F(LabelTest, AWrappedLabelThatFitsItsHeightGrowsWithItsText) {
    label.format = {.size = 30, .wrap = true};
    label.fit = Fit::Height;
    label.SetText("One line");
    engine.Step();
    const float oneLine = label.GetNode().Size().y;
    label.SetText("Several lines of text, which wrap at the width of the box and push its bottom down");
    // The height follows the text during a frame, so the size is read after a step; the width
    // stays as set.
    engine.Step();
    EXPECT_GT(label.GetNode().Size().y, 3 * oneLine);
    EXPECT_EQ(label.GetNode().Size().x, 240);
    EXPECT_THAT(label.Problems(), IsEmpty());
}

} // namespace
} // namespace Torv
