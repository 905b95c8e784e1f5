// Grid layouts place their active children by start corner and constraint.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiModule.h"

namespace {

using engine::GridLayoutGroup;
using engine::RectTransform;
using engine::Vector2;

// Holds one grid with four children, A to D, for the tests to rearrange. Screen y grows upwards,
// so the top row has the larger y: TL is at y 384 and BL at 334.
class GridLayoutTest : public ui_test::UiTest {
protected:
    // A 200 x 100 grid at the screen's centre with four 100 x 50 cells.
    GridLayoutTest() {
        // Centred on (512, 384), the grid spans x 412 to 612 and y 334 to 434. The corner
        // constants and the 412 and 434 in the tests below rest on these edges.
        gridRect = Element("Grid", {0, 0}, {200, 100});
        grid = Add<GridLayoutGroup>(gridRect);
        grid->SetCellSize({100, 50});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(2);
        // Sibling order is A to D, which is the order of filling. The children start at 10 x 10,
        // so a 100 x 50 size read later must come from the layout.
        for (const char* name : {"A", "B", "C", "D"})
            cells.push_back(Element(name, {0, 0}, {10, 10}, gridRect));
    }
    // Lower-left corners of the cells on the screen.
    static constexpr Vector2 TL{412, 384}, TR{512, 384}, BL{412, 334}, BR{512, 334};

    RectTransform* gridRect;
    GridLayoutGroup* grid;
    std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutTest, StartCornerOrdersTheCells) {
    using C = GridLayoutGroup::Corner;
    struct Case {
        C corner;
        Vector2 a, b, c, d;
    };
    // Rows fill first, away from the start corner. From UpperRight, A takes the right cell, B the
    // one to its left, and C starts the next row at the lower right.
    const Case cases[] = {
        {C::UpperLeft, TL, TR, BL, BR},
        {C::UpperRight, TR, TL, BR, BL},
        {C::LowerLeft, BL, BR, TL, TR},
        {C::LowerRight, BR, BL, TR, TL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        grid->SetStartCorner(c.corner);
        // The same grid serves all four cases, so a change of corner alone must lead to a new
        // layout.
        Step();  // laid out after LateUpdate
        const Vector2 expected[] = {c.a, c.b, c.c, c.d};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto r = cells[i]->ScreenRect();
            EXPECT_EQ(Vector2(r.x, r.y), expected[i]) << cells[i]->gameObject()->name();
            EXPECT_EQ(Vector2(r.width, r.height), Vector2(100, 50));
        }
    }
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCell) {
    cells[0]->gameObject()->SetActive(false);
    // SetLayout places the cells at once, without a frame. B moves up into A's cell and D becomes
    // the third, at the start of the second row.
    grid->SetLayout();
    EXPECT_EQ(Vector2(cells[1]->ScreenRect().x, cells[1]->ScreenRect().y), TL);
    EXPECT_EQ(Vector2(cells[3]->ScreenRect().x, cells[3]->ScreenRect().y), BL);
}

TEST_F(GridLayoutTest, OneColumnFromTheLowerLeftStacksUpwards) {
    grid->SetConstraintCount(1);
    grid->SetCellSize({200, 25});
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
    cells[3]->gameObject()->SetActive(false);
    // Three active cells of height 25 make a block 75 high in a grid 100 high. The block hangs
    // from the top edge, and the start corner only sets the order within it, so A lies at 434 - 75
    // = 359.
    grid->SetLayout();
    // Three rows below the top edge: A lowest, C highest.
    EXPECT_FLOAT_EQ(cells[0]->ScreenRect().y, 434 - 75);
    EXPECT_FLOAT_EQ(cells[1]->ScreenRect().y, 434 - 50);
    EXPECT_FLOAT_EQ(cells[2]->ScreenRect().y, 434 - 25);
}

TEST_F(GridLayoutTest, FlexibleGridFitsColumnsToItsWidthWithSpacingAndPadding) {
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid->SetCellSize({40, 20});
    grid->SetSpacing({10, 5});
    // The first two values narrow the row by 5 on each side, and the third lowers it by 10 from
    // the top.
    grid->SetPadding({5, 5, 10, 0});
    grid->SetLayout();  // (200 - 10 + 10) / 50 = 4 columns
    EXPECT_FLOAT_EQ(cells[0]->ScreenRect().x, 412 + 5);
    // The fourth column starts three steps of 40 + 10 after the first.
    EXPECT_FLOAT_EQ(cells[3]->ScreenRect().x, 412 + 5 + 150);
    EXPECT_FLOAT_EQ(cells[3]->ScreenRect().yMax(), 434 - 10);
}

TEST_F(GridLayoutTest, OuterGridSizesTheInnerGridsFirst) {
    // An outer one-column grid holding two inner grids, as a choice box does.
    auto* outerRect = Element("Outer", {0, -200}, {300, 104});
    auto* outer = Add<GridLayoutGroup>(outerRect);
    outer->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    outer->SetConstraintCount(1);
    // Two rows of 52 fill the outer height of 104 exactly.
    outer->SetCellSize({300, 52});
    auto* innerRect = Element("Inner", {0, 0}, {10, 10}, outerRect);
    auto* inner = Add<GridLayoutGroup>(innerRect);
    inner->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    inner->SetConstraintCount(2);
    inner->SetCellSize({150, 52});
    auto* answer = Element("AnswerB", {0, 0}, {10, 10}, innerRect);
    // Made second but moved to the front, so AnswerB takes the second cell, at x 362 + 150 = 512.
    Element("AnswerA", {0, 0}, {10, 10}, innerRect)->transform()->SetAsFirstSibling();
    Element("Row2", {0, 0}, {10, 10}, outerRect);
    // One frame must settle both levels: Inner gets its 300 x 52 cell from the outer grid, and the
    // answers get theirs inside it.
    Step();
    // The top row of the outer grid, from y 236 down to 184.
    EXPECT_EQ(innerRect->ScreenRect(), engine::Rect(362, 184, 300, 52));
    EXPECT_EQ(answer->ScreenRect(), engine::Rect(512, 184, 150, 52));
}

}  // namespace
