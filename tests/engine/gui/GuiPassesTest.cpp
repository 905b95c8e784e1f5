// The interface passes of a frame: their number and order, and a click
// reported once across them.

#include <gtest/gtest.h>

#include <vector>

#include "GuiFixture.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Gui;
using engine::GuiEvent;
using engine::GuiEventType;
using engine::InputDriver;
using engine::Rect;

class GuiPassesTest : public gui_test::GuiTest {};

TEST_F(GuiPassesTest, LayoutThenOneEventPassPerInputThenRepaint) {
    // Both lists grow by one entry per OnGUI call, so they record the passes in the order they
    // ran. They are cleared before the second frame to hold that frame alone.
    std::vector<GuiEventType> seen;
    std::vector<int> indices;
    AddScreen([&] {
        seen.push_back(GuiEvent::current().type());
        indices.push_back(engine().currentGuiPass());
    });
    Step();
    EXPECT_EQ(seen, (std::vector{GuiEventType::Layout, GuiEventType::Repaint}));

    seen.clear();
    indices.clear();
    // The three actions share one frame number, so they have to come out as three event passes in
    // the order they were queued.
    const auto f = InputDriver::NextFrame();
    InputDriver::PressMouse(At(5, 5), f);
    InputDriver::TypeText("x", f);
    InputDriver::ReleaseMouse(At(5, 5), f);
    Step();
    EXPECT_EQ(seen,
              (std::vector{GuiEventType::Layout, GuiEventType::MouseDown, GuiEventType::KeyDown,
                           GuiEventType::MouseUp, GuiEventType::Repaint}));
    // The index starts at 0 with Layout and rises by one per pass, which makes Repaint number 4
    // here.
    EXPECT_EQ(indices, (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(gui.lastFramePasses(), seen);
    EXPECT_EQ(GuiEvent::current().type(), GuiEventType::Ignore);  // outside the passes
}

TEST_F(GuiPassesTest, ClickIsReportedOnceAcrossThePassesOfItsFrame) {
    int clicks = 0;
    // -1 is no valid pass index and stands for no click seen yet.
    int clickPass = -1;
    int passesSeeingRelease = 0;
    AddScreen([&] {
        // Frame input is the same in every pass; only the pass's own event
        // tells the release apart.
        if (engine::Input::GetMouseButtonUp(0)) ++passesSeeingRelease;
        if (Gui::Button(Rect(100, 100, 80, 30), "Next")) {
            ++clicks;
            clickPass = engine().currentGuiPass();
        }
    });
    InputDriver::Click(At(120, 110));
    Step();  // the press
    EXPECT_EQ(clicks, 0);
    Step();  // the release
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gui.lastFramePasses(),
              (std::vector{GuiEventType::Layout, GuiEventType::MouseUp, GuiEventType::Repaint}));
    // In the release frame Layout is pass 0, MouseUp pass 1 and Repaint pass 2. The button answers
    // in pass 1, while the polled GetMouseButtonUp is true in each of the three, hence the count
    // of 3 below.
    EXPECT_EQ(clickPass, 1);
    EXPECT_EQ(passesSeeingRelease, 3);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiPassesTest, ClickNeedsPressAndReleaseInsideTheButton) {
    struct Case {
        const char* name;
        engine::Vector2 press, release;
        int clicks;
    };
    const Case cases[] = {
        {"inside", {120, 110}, {150, 120}, 1},
        {"released outside", {120, 110}, {300, 300}, 0},
        {"pressed outside", {300, 300}, {120, 110}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        // Button's bool adds 0 or 1, so a click reported in two passes would give 2 and fail the
        // case.
        auto* screen = AddScreen([&] { clicks += Gui::Button(Rect(100, 100, 80, 30), "Next"); });
        Step();
        InputDriver::PressMouse(At(c.press.x, c.press.y));
        // The press has no frame number and lands in the next frame; the release is set one frame
        // later. Three steps cover both and one idle frame.
        InputDriver::ReleaseMouse(At(c.release.x, c.release.y), InputDriver::NextFrame() + 1);
        Step(3);
        EXPECT_EQ(clicks, c.clicks);
        // The drawing code refers to this iteration's `clicks`, so the screen must be gone before
        // that variable is.
        engine::Destroy(screen->gameObject());
        Step();
    }
}

TEST_F(GuiPassesTest, OverlappingButtonsGiveTheClickToOne) {
    int first = 0, second = 0;
    AddScreen([&] {
        first += Gui::Button(Rect(0, 0, 100, 100), "A");
        second += Gui::Button(Rect(50, 50, 100, 100), "B");
    });
    InputDriver::Click(At(75, 75));
    Step(3);
    // The point (75, 75) lies in both buttons, which overlap from 50 to 100 on each axis. The sum
    // leaves open which one wins and fails if both or neither react.
    EXPECT_EQ(first + second, 1);
}

TEST_F(GuiPassesTest, ScreenEnabledInsideThePassesStillDraws) {
    // An engine whose GUI is first used by a screen's OnGUI, with no driver
    // installed beforehand.
    engine::Engine fresh(MakeConfig());
    auto* screen = engine::GameObject::Create("Late")->AddComponent<gui_test::TestScreen>();
    screen->draw = [] { Gui::Label(Rect(0, 0, 10, 10), "hello"); };
    fresh.Step();
    // The module is fetched after the first frame on purpose: fetching it earlier would already be
    // a use of the GUI outside OnGUI.
    auto& module = fresh.GetModule<engine::GuiModule>();
    ASSERT_EQ(module.drawRecords().size(), 1u);
    EXPECT_EQ(module.drawRecords()[0].text, "hello");
    fresh.Step();
    // Still one record after a second frame, because the records describe the latest frame and do
    // not pile up.
    EXPECT_EQ(module.drawRecords().size(), 1u);
}

}  // namespace
