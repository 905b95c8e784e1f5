// The on-screen sticks and touch buttons of the test level, driven by
// injected touches: where the knobs sit and move, what the axes read, and
// how the player and the camera respond.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "game/world/Joystick.h"
#include "game/world/PlayerInput.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;

// With the default placement on the 1024 x 768 screen.
const Vector2 kLeftStick{160, 160};
// The mirror image of the left stick: 1024 - 160 = 864.
const Vector2 kRightStick{864, 160};

class TouchControlsTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Step(20);
    }

    engine::GameObject* Control() { return engine::GameObject::Find("MobileSingleStickControl"); }
    Joystick& MoveStick() {
        return *Control()
                    ->transform()
                    ->Find("MoveArea/Move")
                    ->gameObject()
                    ->GetComponent<Joystick>();
    }
    Joystick& RotateStick() {
        return *Control()
                    ->transform()
                    ->Find("RotateArea/Rotate")
                    ->gameObject()
                    ->GetComponent<Joystick>();
    }
    // The joystick component sits on the knob itself, so its transform is the knob's place in
    // screen pixels, directly comparable with the touch positions.
    static Vector2 KnobAt(Joystick& stick) {
        const Vector3 p = stick.transform()->position();
        return {p.x, p.y};
    }
    static Vector2 ScreenCentreOf(const char* name) {
        const Vector3 p = engine::GameObject::Find(name)->transform()->position();
        return {p.x, p.y};
    }

    // A finger goes down at `from` and moves to `to` (past the drag
    // threshold on the way) and stays there.
    void Drag(int finger, Vector2 from, Vector2 to) {
        // Each change gets its own frame, so that the press, the start of the drag and the final
        // position are seen one after the other. The 30 pixel detour lets even a tiny final offset
        // such as (0.6, -0.9) count as a drag, and it leaves no trace because offsets are measured
        // from the rest position.
        InputDriver::BeginTouch(finger, from);
        Step(1);
        InputDriver::MoveTouch(finger, from + Vector2(0, 30));
        Step(1);
        InputDriver::MoveTouch(finger, to);
        Step(1);
    }
    void Lift(int finger) {
        InputDriver::EndTouch(finger);
        Step(1);
    }
};

TEST_F(TouchControlsTest, RightHandedSticksSitMoveLeftAndLookRight) {
    EXPECT_EQ(KnobAt(MoveStick()), kLeftStick);
    EXPECT_EQ(KnobAt(RotateStick()), kRightStick);
    EXPECT_TRUE(Control()->activeSelf());
}

TEST_F(TouchControlsTest, LeftHandedControlsSwapTheCornersAndStillWalk) {
    engine::Prefs::SetInt("playerprefs_LeftHanded", 1);
    // Called after the preference is written, because this call is what moves the sticks to the
    // corners the preference asks for.
    Joystick::SetMobileController();
    EXPECT_EQ(KnobAt(MoveStick()), kRightStick);
    EXPECT_EQ(KnobAt(RotateStick()), kLeftStick);

    // The move stick now feeds the same axes from the right side.
    Drag(0, kRightStick, kRightStick + Vector2(0, 50));
    // The knob's range is 100 pixels and the axis reads half the offset's share of it: 50 / 100 *
    // 0.5 = 0.25. That is already enough for full walking speed, so 50 frames, one second, cover 3
    // units.
    EXPECT_NEAR(engine::Input::GetAxis("Vertical"), 0.25f, 1e-6f);
    const float z = PlayerPosition().z;
    Step(50);
    EXPECT_NEAR(PlayerPosition().z - z, 3.f, 0.1f);
}

// The knob stays within a circle of 100 pixels and the axes read its offset divided by 200. A drag
// of (120, 160) is 200 long, so it is scaled back to (60, 80), which keeps its direction and reads
// 0.3 and 0.4.
struct DragCase {
    Vector2 to;    // from the rest position
    Vector2 knob;  // where the knob ends, from the rest position
    float horizontal, vertical;
};

class StickDragTest : public TouchControlsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StickDragTest, TheKnobFollowsWithinItsRangeAndFeedsHalfItsOffset) {
    const DragCase& c = GetParam();
    Drag(0, kLeftStick, kLeftStick + c.to);
    EXPECT_NEAR(KnobAt(MoveStick()).x - kLeftStick.x, c.knob.x, 1e-3f);
    EXPECT_NEAR(KnobAt(MoveStick()).y - kLeftStick.y, c.knob.y, 1e-3f);
    EXPECT_NEAR(engine::VirtualInput::VirtualAxisReference("Horizontal")->GetValue(), c.horizontal,
                1e-5f);
    EXPECT_NEAR(engine::VirtualInput::VirtualAxisReference("Vertical")->GetValue(), c.vertical,
                1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, StickDragTest,
                         ::testing::Values(DragCase{{300, 0}, {100, 0}, 0.5f, 0.f},
                                           DragCase{{60, 80}, {60, 80}, 0.3f, 0.4f},
                                           DragCase{{120, 160}, {60, 80}, 0.3f, 0.4f},
                                           DragCase{{0, -40}, {0, -40}, 0.f, -0.2f},
                                           // Whole pixels only.
                                           DragCase{{0.6f, -0.9f}, {0, 0}, 0.f, 0.f},
                                           DragCase{{10.7f, 0}, {10, 0}, 0.05f, 0.f}));

TEST_F(TouchControlsTest, ReleasingOneStickRecentresBoth) {
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 60));
    Drag(1, kRightStick, kRightStick + Vector2(80, 0));
    EXPECT_NEAR(engine::VirtualInput::GetAxis("CameraX"), 0.4f, 1e-6f);

    // Finger 1 stays down to the end of the test, so the zero on CameraX comes from this release
    // and not from one of its own.
    Lift(0);
    EXPECT_EQ(KnobAt(MoveStick()), kLeftStick);
    EXPECT_EQ(engine::VirtualInput::GetAxis("Vertical"), 0.f);
    // The other finger is still down, but its stick was given a fresh axis.
    EXPECT_EQ(engine::VirtualInput::GetAxis("CameraX"), 0.f);
}

TEST_F(TouchControlsTest, TheMoveStickWalksThePlayerForward) {
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 50));
    // Taken after the drag, because the player already starts walking during the frames the drag
    // itself uses.
    const Vector3 from = PlayerPosition();
    Step(50);
    EXPECT_NEAR(PlayerPosition().z - from.z, 3.f, 0.1f);
    EXPECT_NEAR(PlayerPosition().x - from.x, 0.f, 1e-3f);
    Lift(0);
    const Vector3 stopped = PlayerPosition();
    Step(10);
    EXPECT_NEAR(glm::distance(PlayerPosition(), stopped), 0.f, 1e-3f);
}

TEST_F(TouchControlsTest, TheLookStickTurnsTheCameraAndTheWalkingPlayerWithIt) {
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 50));
    Drag(1, kRightStick, kRightStick + Vector2(100, 0));
    // The look axis reads 0.5: the rig turns 150 degrees per second.
    const float before = Movement().keyboardAndMouseCamera->xAxis.value;
    // 20 frames are 0.4 seconds, and 0.4 * 150 gives the 60 degrees expected below.
    Step(20);
    const float turned = Movement().keyboardAndMouseCamera->xAxis.value - before;
    EXPECT_NEAR(turned, 60.f, 0.5f);
    Lift(1);
    Step(5);
    // The player faces the camera's new heading.
    const float heading = Movement().keyboardAndMouseCamera->xAxis.value;
    // A heading counts from +z toward +x, so the sine belongs to x: 0 degrees is (0, 0, 1) and 60
    // degrees is about (0.87, 0, 0.5).
    const Vector3 expected(std::sin(heading * engine::math::kDeg2Rad), 0,
                           std::cos(heading * engine::math::kDeg2Rad));
    EXPECT_NEAR(glm::dot(PlayerForward(), expected), 1.f, 1e-3f);
}

TEST_F(TouchControlsTest, TheRunButtonRunsWhileHeld) {
    // Set to show that the button makes the player run even in walk-only mode.
    Movement().m_bWalkOnly = true;
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 50));
    InputDriver::BeginTouch(1, ScreenCentreOf(worldtest::kRunButton));
    Step(3);
    EXPECT_TRUE(Movement().runningStartClicked);
    Vector3 from = PlayerPosition();
    Step(25);
    // 25 frames are half a second, so running covers about 3 units where walking covers 1.5. The
    // division turns the distance into units per second.
    EXPECT_NEAR((PlayerPosition().z - from.z) / (25 * kStep), 6.f, 0.1f);
    Lift(1);
    EXPECT_FALSE(Movement().runningStartClicked);
    from = PlayerPosition();
    Step(25);
    EXPECT_NEAR((PlayerPosition().z - from.z) / (25 * kStep), 3.f, 0.1f);
    EXPECT_TRUE(m_log.Contains("Running start"));
    EXPECT_TRUE(m_log.Contains("Running stop"));
}

TEST_F(TouchControlsTest, TheJumpButtonJumps) {
    InputDriver::BeginTouch(0, ScreenCentreOf(worldtest::kJumpButton));
    Step(1);
    Lift(0);
    EXPECT_TRUE(Movement().isJumping);
    Step(10);
    EXPECT_GT(PlayerPosition().y, 0.5f);
    EXPECT_TRUE(m_log.Contains("Jumping"));
}

TEST_F(TouchControlsTest, TouchControlsShowOnlyWhileThePlayerIsFree) {
    engine::Transform* control = Control()->transform();
    // Asks for activity in the hierarchy, so an image also counts as hidden when only a parent of
    // it is switched off.
    const auto shown = [&](const char* path) {
        return control->Find(path)->gameObject()->activeInHierarchy();
    };
    const auto allShown = [&] {
        return shown("MoveArea/Move/MoveImage") && shown("RotateArea/Rotate/RotateImage") &&
               shown("JumpButton/JumpButtonImage");
    };
    // Stricter than the negation of allShown, which would already hold with a single image hidden.
    const auto noneShown = [&] {
        return !shown("MoveArea/Move/MoveImage") && !shown("RotateArea/Rotate/RotateImage") &&
               !shown("JumpButton/JumpButtonImage");
    };
    EXPECT_TRUE(allShown());
    Movement().SetMovement(false, "TestFreeze");
    Step(1);
    EXPECT_TRUE(noneShown());
    EXPECT_TRUE(shown("RunButton/RunButtonImage"));

    // Hidden, the stick cannot be touched.
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 50));
    EXPECT_EQ(engine::VirtualInput::GetAxis("Vertical"), 0.f);
    // Ends the touch that reached nothing, so that finger 0 can press afresh once the stick is
    // back.
    Lift(0);

    Movement().SetMovement(true, "TestFreeze");
    Step(1);
    EXPECT_TRUE(allShown());
    Drag(0, kLeftStick, kLeftStick + Vector2(0, 50));
    EXPECT_NEAR(engine::VirtualInput::GetAxis("Vertical"), 0.25f, 1e-6f);
}

TEST_F(TouchControlsTest, AStickDisabledTakesItsAxesAway) {
    // Only this stick's two axes may go; the look stick is still enabled and keeps its own.
    MoveStick().SetEnabled(false);
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Horizontal"));
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Vertical"));
    EXPECT_TRUE(engine::VirtualInput::AxisExists("CameraX"));
}

class PlayerInputTest : public WorldLevelTest {};

TEST_F(PlayerInputTest, TheFirstReaderStaysTheInstance) {
    auto* first = engine::GameObject::Create("CutsceneInput")->AddComponent<PlayerInput>();
    auto* second = engine::GameObject::Create("CutsceneInput2")->AddComponent<PlayerInput>();
    // Both readers get a frame to start up, and the second must not replace the first.
    Step(1);
    EXPECT_EQ(PlayerInput::Instance(), first);
    EXPECT_NE(PlayerInput::Instance(), second);
}

TEST_F(PlayerInputTest, AttackLastsThreeHundredthsOfASecondAndBlocksHideInput) {
    auto* input = engine::GameObject::Create("CutsceneInput")->AddComponent<PlayerInput>();
    Step(1);
    // W stays held to the end, so the zero movement checked further down comes from the lost or
    // blocked control and not from a missing key.
    Hold(engine::KeyCode::W);
    InputDriver::TapKey(engine::KeyCode::LeftControl);
    Step(1);
    EXPECT_TRUE(input->Attack());
    EXPECT_GT(input->MoveInput().y, 0.f);
    // The attack began in the step above; two more frames add 0.04 seconds, past its 0.03.
    Step(2);
    EXPECT_FALSE(input->Attack());

    input->ReleaseControl();
    EXPECT_FALSE(input->HaveControl());
    EXPECT_EQ(input->MoveInput(), Vector2(0, 0));
    // Control is given back before the block is set, so the next zero can only come from the
    // block.
    input->GainControl();
    input->playerControllerInputBlocked = true;
    EXPECT_EQ(input->MoveInput(), Vector2(0, 0));
    EXPECT_FALSE(input->JumpInput());
}

}  // namespace
}  // namespace world_test
