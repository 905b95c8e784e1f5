// Text fields, toggles and the keyboard focus by control name.

#include <gtest/gtest.h>

#include <string>

#include "GuiFixture.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Gui;
using engine::InputDriver;
using engine::Rect;

class GuiControlsTest : public gui_test::GuiTest {
protected:
    // A login form: two named fields, as screens write them.
    void AddForm(int maxLength = 8) {
        // The fields return their text instead of changing it in place, so the results are stored
        // back into the members the test reads. Each name is set right before the field it belongs
        // to.
        AddScreen([this, maxLength] {
            Gui::SetNextControlName("UserName");
            user = Gui::TextField(Rect(10, 10, 200, 30), user, maxLength);
            Gui::SetNextControlName("Password");
            password = Gui::TextField(Rect(10, 50, 200, 30), password, maxLength);
            // Taken inside the pass, to compare with the same question asked between frames.
            focusedDuringPass = Gui::GetNameOfFocusedControl();
        });
    }
    std::string user, password, focusedDuringPass;
};

// The point (20, 60) lies in the second field, which spans y from 50 to 80. Of the four characters
// typed, two are removed by backspaces in the text and one by the key, which leaves "p".
TEST_F(GuiControlsTest, PressFocusesAFieldAndTypingGoesThere) {
    AddForm();
    Step();
    EXPECT_EQ(Gui::GetNameOfFocusedControl(), "");
    InputDriver::Click(At(20, 60));
    Step(2);
    EXPECT_EQ(Gui::GetNameOfFocusedControl(), "Password");
    EXPECT_EQ(focusedDuringPass, "Password");

    InputDriver::TypeText("pa55");
    Step();
    EXPECT_EQ(password, "pa55");
    EXPECT_EQ(user, "");

    InputDriver::TypeText("\b\b");
    InputDriver::PressKey(engine::KeyCode::Backspace);
    Step();
    EXPECT_EQ(password, "p");
}

// Each accented letter takes two bytes in UTF-8. "é" plus the first three typed letters makes 4
// characters in 8 bytes, so a limit counted in bytes would cut too early; "!?" no longer fits.
TEST_F(GuiControlsTest, MaximumLengthCountsCharacters) {
    AddForm(4);
    user = "toolongname";
    InputDriver::Click(At(20, 20));
    Step(2);
    EXPECT_EQ(user, "tool");  // a longer text is cut to the limit
    user = "é";
    InputDriver::TypeText("éàü!?");
    Step();
    EXPECT_EQ(user, "ééàü");
}

TEST_F(GuiControlsTest, FocusByNameAndLosingItOnAPressElsewhere) {
    AddForm();
    // Asked for before the form has been drawn once, so the request must be kept until a control
    // with that name appears.
    Gui::FocusControl("UserName");
    Step(2);
    EXPECT_EQ(Gui::GetNameOfFocusedControl(), "UserName");
    InputDriver::TypeText("ana");
    Step();
    EXPECT_EQ(user, "ana");

    InputDriver::Click(At(500, 500));  // on no control
    Step(2);
    EXPECT_EQ(Gui::GetNameOfFocusedControl(), "");
    InputDriver::TypeText("x");
    Step();
    EXPECT_EQ(user, "ana");
}

// The first screen sets a name and draws no control. Were the name carried over, the second
// screen's field would take the focus meant for "Stray" and receive the typed text.
TEST_F(GuiControlsTest, NameLeftUnusedByOneScreenDoesNotNameTheNextOnesControl) {
    AddScreen([] { Gui::SetNextControlName("Stray"); });
    AddScreen([this] { user = Gui::TextField(Rect(10, 10, 200, 30), user, 8); }, "Form");
    Gui::FocusControl("Stray");
    Step(2);
    EXPECT_EQ(Gui::GetNameOfFocusedControl(), "");
    InputDriver::TypeText("ana");
    Step();
    EXPECT_EQ(user, "");
}

// Toggle returns the new state, and the record's `on` flag must follow it. The form has a single
// control, hence record 0.
TEST_F(GuiControlsTest, ToggleFlipsOnAClickAndShowsItsState) {
    bool on = false;
    AddScreen([&] { on = Gui::Toggle(Rect(0, 0, 100, 20), on, "Music"); });
    Step();
    EXPECT_FALSE(gui.drawRecords()[0].on);
    InputDriver::Click(At(5, 5));
    Step(2);
    EXPECT_TRUE(on);
    EXPECT_TRUE(gui.drawRecords()[0].on);
    EXPECT_EQ(gui.drawRecords()[0].style, "toggle");
}

}  // namespace
