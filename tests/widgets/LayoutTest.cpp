/*
 * Checks where stacks, rows, columns and grids put their children and how groups sized by their
 * content measure themselves. A test builds a group, steps the engine so that the layout runs,
 * then compares rectangles that count down from the group's top edge, although alignments count
 * up. The fixture's pointers hold the latest group and its first two children, so a loop over
 * cases has to finish with one group before it makes the next.
 */
#include "WidgetFixture.h"

namespace Torv {
namespace {

using Testing::Near;

class LayoutTest : public Testing::WidgetFixture {
protected:
    /// A 200 × 100 group with a padding of 5, holding a 50 × 20 child and a 30 × 40 one.
    template <class T, class... Args>
    T& MakeGroup(Args&&... args) {
        group = &AddBox({100, 100}, {200, 100});
        T& layout = group->Add<T>(std::forward<Args>(args)...);
        layout.padding = 5;
        first = &group->AddChild("First").SetSize({50, 20});
        second = &group->AddChild("Second").SetSize({30, 40});
        return layout;
    }

    Node* group = nullptr;
    Node* first = nullptr;
    Node* second = nullptr;
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildrenInOrder) {
    struct Case {
        const char* name;
        Axis axis;
        Vec2 alignment;
        bool stretch;
        float secondFlex;
        Rect first, second;
    };
    // The inner area is 190 × 90. The centred row needs 50 + 10 + 30 = 90, so it starts at 5 +
    // (190 - 90) / 2 = 55, and its first child at 5 + (90 - 20) / 2 = 40 from the top. With a
    // flexible second child the spare 100 goes to that child, which grows from 30 to 130.
    const Case cases[] = {
        {"centred row", Axis::Horizontal, {0.5f, 0.5f}, false, 0, {55, 40, 50, 20}, {115, 30, 30, 40}},
        {"row at the top left", Axis::Horizontal, {0, 1}, false, 0, {5, 5, 50, 20}, {65, 5, 30, 40}},
        {"row at the bottom right", Axis::Horizontal, {1, 0}, false, 0, {105, 75, 50, 20}, {165, 55, 30, 40}},
        {"row with a flexible child", Axis::Horizontal, {0.5f, 0.5f}, false, 1, {5, 40, 50, 20}, {65, 30, 130, 40}},
        {"column", Axis::Vertical, {0.5f, 1}, false, 0, {75, 5, 50, 20}, {85, 35, 30, 40}},
        {"stretched column", Axis::Vertical, {0.5f, 1}, true, 0, {5, 5, 190, 20}, {5, 35, 190, 40}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& layout = MakeGroup<StackLayout>(test.axis, 10.0f);
        layout.alignment = test.alignment;
        layout.stretch = test.stretch;
        if (test.secondFlex > 0)
            second->Add<LayoutElement>(test.secondFlex);
        // Two children that must not shift the others: the badge is active but ignored by the
        // layout and keeps its own corner, and the hidden one is inactive and would dwarf the
        // group if it were counted.
        Node& badge = group->AddChild("Badge").Place({1, 1}, {0, 0}, {10, 10});
        badge.Add<LayoutElement>().ignore = true;
        group->AddChild("Hidden").SetSize({500, 500}).SetActive(false);
        engine.Step();
        EXPECT_TRUE(Near(Within(*group, *first), test.first));
        EXPECT_TRUE(Near(Within(*group, *second), test.second));
        EXPECT_TRUE(Near(Within(*group, badge), {190, 0, 10, 10}));
        // The fixture's pointers must not be used after this until MakeGroup sets them again.
        group->Destroy();
    }
}

TEST_F(LayoutTest, GridsFillRowsFromTheTopLeft) {
    struct Case {
        int columns;
        Rect sixth;
        float fittedHeight;
    };
    // Cells of 40 × 30, 10 apart across and 5 down: four fit in the inner width of 190.
    for (const auto& [columns, sixth, fittedHeight] :
         {Case{0, {55, 40, 40, 30}, 75}, Case{2, {105, 75, 40, 30}, 110}, Case{6, {205, 5, 40, 30}, 40}}) {
        SCOPED_TRACE(columns);
        auto& grid = MakeGroup<GridLayout>(Vec2{40, 30}, Vec2{10, 5}, columns);
        for (int i = 2; i < 6; ++i)
            group->AddChild().SetSize({1, 1});
        engine.Step();
        EXPECT_TRUE(Near(Within(*group, group->Child(5)), sixth));
        EXPECT_EQ(first->Size(), Vec2(40, 30));

        grid.fit = Fit::Height;
        engine.Step();
        EXPECT_FLOAT_EQ(group->Size().y, fittedHeight);
        group->Destroy();
    }
}

TEST_F(LayoutTest, ContentSizedBoxesSettleInsideOutInOneFrame) {
    Node& outer = AddBox({100, 100}, {0, 0});
    auto& column = outer.Add<ColumnLayout>(4.0f);
    column.fit = Fit::Both;
    column.padding = 6;
    Node& row = outer.AddChild("Row");
    row.Add<RowLayout>(10.0f).fit = Fit::Both;
    row.AddChild().SetSize({50, 20});
    Node& growing = row.AddChild().SetSize({30, 30});
    outer.AddChild("Square").SetSize({40, 40});

    // The outer size depends on the row's, so the row must be measured first within the same
    // frame. The row is 50 + 10 + 30 = 90 wide; the column adds 6 on both sides for 102, and is 6
    // + 30 + 4 + 40 + 6 = 86 high.
    engine.Step();
    EXPECT_EQ(row.Size(), Vec2(90, 30));
    EXPECT_EQ(outer.Size(), Vec2(102, 86));
    EXPECT_TRUE(Near(Within(outer, *outer.Find("Square")), {31, 40, 40, 40}));

    growing.SetSize({60, 30});
    engine.Step();
    EXPECT_EQ(outer.Size(), Vec2(132, 86));
    // A box that fits one side keeps the other.
    column.fit = Fit::Height;
    outer.SetSize({300, 0});
    engine.Step();
    EXPECT_EQ(outer.Size(), Vec2(300, 86));
}

TEST_F(LayoutTest, AChildIsMovedOnlyWhenItsPlaceChanges) {
    MakeGroup<RowLayout>(10.0f);
    engine.Step();
    const Vec2 home = first->AnchoredPosition();
    // Nothing that the layout depends on has changed, so the next step must leave this position
    // alone. Resizing the second child does change the arrangement, and the layout then places the
    // first one again.
    first->SetAnchoredPosition(home + Vec2{0, 300}); // as a tween would
    engine.Step();
    EXPECT_EQ(first->AnchoredPosition(), home + Vec2(0, 300));
    second->SetSize({60, 40});
    engine.Step();
    EXPECT_NE(first->AnchoredPosition(), home + Vec2(0, 300));
}

} // namespace
} // namespace Torv
