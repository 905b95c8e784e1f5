// Virtual axes and buttons of on-screen sticks, and their merge with the
// engine's own axes and buttons of the same name.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputDriver;
using engine::KeyCode;
using engine::VirtualAxis;
using engine::VirtualInput;

class VirtualInputTest : public testing_support::EngineTest {};

TEST_F(VirtualInputTest, StickAxisMergesWithTheKeyboardByMagnitude) {
    // The test keeps its own pointer to the registered axis, as an on-screen stick would, and
    // moves it through that pointer.
    auto stick = std::make_shared<VirtualAxis>("Horizontal");
    ASSERT_TRUE(VirtualInput::RegisterVirtualAxis(stick));
    stick->Update(0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);

    engine().SetFrameTime(1.f);  // the key axis reaches full deflection at once
    InputDriver::PressKey(KeyCode::LeftArrow);
    Step();
    // The key gives -1 and the stick 0.5, and the larger magnitude wins with its sign. Adding them
    // would give -0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);

    // The frame still lasts 1 s, so the released key axis is back at 0 after one step and the
    // stick's -0.25 is the larger one again.
    InputDriver::ReleaseKey(KeyCode::LeftArrow);
    stick->Update(-0.25f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.25f);
}

TEST_F(VirtualInputTest, AxisOfItsOwnNameIsReadLikeAnEngineAxis) {
    EXPECT_FALSE(VirtualInput::AxisExists("CameraX"));
    auto axis = std::make_shared<VirtualAxis>("CameraX");
    VirtualInput::RegisterVirtualAxis(axis);
    // Setting by name reaches the registered axis, and the value can be read at once, without a
    // step.
    VirtualInput::SetAxis("CameraX", 0.3f);
    EXPECT_FLOAT_EQ(Input::GetAxis("CameraX"), 0.3f);
    EXPECT_EQ(VirtualInput::VirtualAxisReference("CameraX"), axis);
}

TEST_F(VirtualInputTest, ReplacingAnAxisNeedsUnregisteringTheOldOne) {
    auto first = std::make_shared<VirtualAxis>("Vertical");
    auto second = std::make_shared<VirtualAxis>("Vertical");
    ASSERT_TRUE(VirtualInput::RegisterVirtualAxis(first));
    // A name that is taken makes the registration return false and log a message; it does not
    // replace the axis.
    EXPECT_FALSE(VirtualInput::RegisterVirtualAxis(second));
    EXPECT_TRUE(m_log.Contains("already a virtual axis named 'Vertical'"));

    VirtualInput::UnRegisterVirtualAxis("Vertical");
    ASSERT_TRUE(VirtualInput::RegisterVirtualAxis(second));
    // The stale axis neither reads nor removes the new one.
    first->Update(0.9f);
    // Both axes have the same name, so removal has to go by the object and not by the name.
    // Otherwise the old stick would take away its successor.
    first->Remove();
    EXPECT_TRUE(VirtualInput::AxisExists("Vertical"));
    // The second axis was never moved, so 0 shows that the 0.9 of the first one did not reach it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);

    second->Remove();
    EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
}

TEST_F(VirtualInputTest, VirtualButtonJoinsTheEngineButton) {
    auto jump = std::make_shared<engine::VirtualButton>("Jump");
    VirtualInput::RegisterVirtualButton(jump);
    Step();
    // The button is pressed between steps, and its down edge is readable right away. It lasts
    // until the next step, while the held state goes on until Released.
    jump->Pressed();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    jump->Released();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

}  // namespace
