// Automatic layout: areas, groups, flexible space and buttons in layout.

#include <gtest/gtest.h>

#include <string>

#include "GuiFixture.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiEvent.h"
#include "engine/gui/GuiLayout.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Gui;
using engine::GuiEvent;
using engine::GuiEventType;
using engine::GuiLayout;
using engine::InputDriver;
using engine::Rect;

class GuiLayoutTest : public gui_test::GuiTest {};

TEST_F(GuiLayoutTest, MenuButtonsSpreadOverTheAreaByFlexibleSpace) {
    const char* items[] = {"New Game", "Continue Game", "Options", "Extras", "Quit"};
    int newGame = 0;
    AddScreen([&] {
        GuiLayout::BeginArea(Rect(160, 100, 480, 300));
        GuiLayout::BeginVertical();
        for (int i = 0; i < 5; ++i) {
            if (i > 0) GuiLayout::FlexibleSpace();
            if (GuiLayout::Button(items[i]) && i == 0) ++newGame;
        }
        GuiLayout::EndVertical();
        GuiLayout::EndArea();
    });
    Step();
    const auto& r = gui.drawRecords();
    // The button height comes from the engine and not from the test, so it is read from the first
    // record and the other expectations are built on it.
    ASSERT_EQ(r.size(), 5u);
    const float h = r[0].rect.height;
    EXPECT_GT(h, 0);
    EXPECT_EQ(r[0].rect, Rect(160, 100, 480, h));  // full width, at the top
    EXPECT_FLOAT_EQ(r[4].rect.yMax(), 400);        // the last one at the bottom
    // The five buttons leave 300 - 5h of the area's height, and the four flexible spaces share it
    // equally. With h = 20 the gap is (300 - 100) / 4 = 50, the tops lie at 100, 170, 240, 310 and
    // 380, and the last button ends at 400.
    const float gap = (300 - 5 * h) / 4;
    for (int i = 1; i < 5; ++i) {
        EXPECT_FLOAT_EQ(r[static_cast<std::size_t>(i)].rect.y, 100 + i * (h + gap)) << items[i];
    }
    // The laid-out button reacts where it was drawn.
    InputDriver::Click(At(170, 105));
    // The press comes in the first of these frames and the release in the second. The button
    // answers true on the release, so one step would leave the count at 0.
    Step(2);
    EXPECT_EQ(newGame, 1);
}

TEST_F(GuiLayoutTest, HorizontalGroupWithFixedWidthsAndSpace) {
    AddScreen([] {
        GuiLayout::BeginArea(Rect(0, 0, 300, 100));
        GuiLayout::BeginHorizontal();
        GuiLayout::Button("A", {GuiLayout::Width(50), GuiLayout::Height(20)});
        GuiLayout::Space(10);
        GuiLayout::Button("B", {GuiLayout::Width(60), GuiLayout::Height(20)});
        // The fixed parts take 50 + 10 + 60 + 40 = 160 of the 300 units. This space takes the
        // remaining 140, which moves C from 120 to 260.
        GuiLayout::FlexibleSpace();
        GuiLayout::Button("C", {GuiLayout::Width(40), GuiLayout::Height(20)});
        GuiLayout::EndHorizontal();
        GuiLayout::Label("below");
        GuiLayout::EndArea();
    });
    Step();
    EXPECT_EQ(Find("A")->rect, Rect(0, 0, 50, 20));
    EXPECT_EQ(Find("B")->rect, Rect(60, 0, 60, 20));
    EXPECT_EQ(Find("C")->rect, Rect(260, 0, 40, 20));  // pushed to the right edge
    // The row is as high as its tallest button, 20, so the label starts there. It has no width
    // option and gets the full width of the area.
    EXPECT_FLOAT_EQ(Find("below")->rect.y, 20);
    EXPECT_FLOAT_EQ(Find("below")->rect.width, 300);
}

TEST_F(GuiLayoutTest, PlainControlsInsideAnAreaAreRelativeToIt) {
    AddScreen([] {
        GuiLayout::BeginArea(Rect(100, 50, 200, 200), "box");
        Gui::Label(Rect(10, 10, 50, 20), "inner");
        GuiLayout::EndArea();
        Gui::Label(Rect(10, 10, 50, 20), "outer");
    });
    Step();
    const auto& r = gui.drawRecords();
    // Two labels give three records because an area with a style draws a background of its own,
    // ahead of its contents.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, engine::DrawRecord::Kind::Box);  // the area's style
    EXPECT_EQ(r[0].rect, Rect(100, 50, 200, 200));
    // The area's corner is added to the label's own position: 100 + 10 and 50 + 10.
    EXPECT_EQ(Find("inner")->rect, Rect(110, 60, 50, 20));
    EXPECT_EQ(Find("outer")->rect, Rect(10, 10, 50, 20));
}

TEST_F(GuiLayoutTest, ControlAddedAfterTheLayoutPassStillGetsAPlace) {
    bool extra = false;
    AddScreen([&] {
        GuiLayout::BeginArea(Rect(0, 0, 200, 200));
        if (GuiLayout::Button("Show more", {GuiLayout::Height(30)})) extra = true;
        // In frame 2 the Layout pass ran while `extra` was still false, so it measured the button
        // alone. This label is then requested in later passes of the same frame and has to be
        // placed without a measured entry.
        if (extra) GuiLayout::Label("More", {GuiLayout::Height(20)});
        GuiLayout::EndArea();
    });
    InputDriver::Click(At(5, 5));
    Step(2);  // the click turns `extra` on in the MouseUp pass of frame 2
    ASSERT_NE(Find("More"), nullptr);
    // The label follows the button, whose height is fixed at 30, and is as wide as the area.
    EXPECT_EQ(Find("More")->rect, Rect(0, 30, 200, 20));
}

TEST_F(GuiLayoutTest, EachPassLaysOutFromTheTopWhateverPassesAComponentSkips) {
    struct Case {
        const char* name;
        GuiEventType skipped;
    };
    for (const Case& c : {Case{"begins after the Layout pass", GuiEventType::Layout},
                          Case{"skips the press", GuiEventType::MouseDown}}) {
        SCOPED_TRACE(c.name);
        auto* screen = AddScreen([&c] {
            // Returning here leaves the whole component out of one pass, so its layout calls are
            // missing from that pass and present in the others.
            if (GuiEvent::current().type() == c.skipped) return;
            GuiLayout::Label("first", {GuiLayout::Height(20)});
            GuiLayout::Label("second", {GuiLayout::Height(20)});
        });
        const auto f = InputDriver::NextFrame();
        InputDriver::PressMouse(At(500, 500), f);  // a pass between Layout and Repaint
        Step();
        ASSERT_TRUE(Find("first") && Find("second"));
        // A position carried over from an earlier pass would show here: after two labels of 20 the
        // first one would start at 40 instead of 0.
        EXPECT_EQ(Find("first")->rect.y, 0);
        EXPECT_EQ(Find("second")->rect.y, 20);
        EXPECT_EQ(Find("second")->rect.height, 20);
        // The screen has to go before the next case, since Find returns the first record with a
        // matching text and could pick the old screen's label. The release keeps the button from
        // staying down into that case.
        engine::Destroy(screen->gameObject());
        InputDriver::ReleaseMouse(At(500, 500));
        Step();
    }
}

TEST_F(GuiLayoutTest, GroupsLeftOpenAreClosedWithAWarning) {
    AddScreen([] {
        GuiLayout::BeginArea(Rect(0, 0, 100, 100));
        GuiLayout::BeginVertical();
        GuiLayout::Label("x");
    });
    AddScreen([] { Gui::Label(Rect(5, 5, 10, 10), "next"); }, "Other");
    Step(2);
    // Each frame leaves the area and the vertical group open, which is the 2 in the message. Two
    // frames give two messages.
    EXPECT_EQ(m_log.Count("left 2 layout group(s) open"), 2);  // once per frame
    for (const auto& e : m_log.Entries()) {
        // Told after the call, not as a line of it.
        if (e.message.find("layout group") != std::string::npos) {
            EXPECT_EQ(e.stackTrace, "");
        }
    }
    EXPECT_EQ(Find("next")->rect, Rect(5, 5, 10, 10));         // not inside the stray area
}

}  // namespace
