// What game code reads of injected input, frame by frame, from its own
// per-frame step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputModule.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputDriver;
using engine::KeyCode;

// Reads the input the way the game's components do, in Update.
class InputProbe : public engine::Component {
public:
    // One snapshot per Update. Edges such as `down` last a single frame, so a test that steps
    // several frames has to look them up here afterwards.
    struct Frame {
        bool held, down, up;
        bool mouseHeld, mouseDown, mouseUp;
        engine::Vector3 mouse;
        std::vector<engine::Touch> touches;
        std::string typed;
        float horizontal, horizontalRaw;
    };
    std::vector<Frame> frames;
    KeyCode key = KeyCode::Space;

protected:
    void Update() override {
        // The values fill Frame by position. Six of the fields are bools, so swapping two of them
        // would still compile and mix up the results.
        frames.push_back({Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key),
                          Input::GetMouseButton(0), Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0), Input::mousePosition(), Input::touches(),
                          Input::inputString(), Input::GetAxis("Horizontal"),
                          Input::GetAxisRaw("Horizontal")});
    }
};

class InputStateTest : public testing_support::EngineTest {
protected:
    InputStateTest() {
        probe = engine::GameObject::Create("Probe")->AddComponent<InputProbe>();
        // This frame puts one record in the list before a test begins. From then on frames[i]
        // belongs to frame i + 1, and a test's first own frame is frames[1].
        Step();  // the probe starts; its first record is frame 1
    }
    InputProbe* probe;
};

TEST_F(InputStateTest, KeyDownAndUpLastExactlyTheirFrame) {
    const auto f = InputDriver::NextFrame();  // frame 2
    // With f = 2 the press falls in frame 3 and the release in frame 5, which leaves frame 4 as a
    // frame where the key is held without an edge.
    InputDriver::PressKey(KeyCode::Space, f + 1);
    InputDriver::ReleaseKey(KeyCode::Space, f + 3);
    Step(5);
    // frames 2..6: nothing, down, held, up, nothing
    struct Expect {
        bool held, down, up;
    };
    const Expect expected[] = {{false, false, false},
                               {true, true, false},
                               {true, false, false},
                               {false, false, true},
                               {false, false, false}};
    // One record from the constructor and five from the steps above.
    ASSERT_EQ(probe->frames.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("frame " + std::to_string(f + static_cast<unsigned>(i)));
        // The + 1 skips the constructor's record: i = 0 reads frames[1], which is frame 2.
        const auto& got = probe->frames[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(got.held, expected[i].held);
        EXPECT_EQ(got.down, expected[i].down);
        EXPECT_EQ(got.up, expected[i].up);
    }
}

TEST_F(InputStateTest, TapInOneFrameAndLateActionsComeNextFrame) {
    InputDriver::TapKey(KeyCode::Space);
    Step(2);
    // The tap is spread over two frames, so that a component polling once per frame sees both the
    // press and the release.
    EXPECT_TRUE(probe->frames[1].down);
    EXPECT_TRUE(probe->frames[2].up);
    // A frame that has already run: the action lands in the next one.
    InputDriver::PressKey(KeyCode::Space, 1);
    Step();
    EXPECT_TRUE(probe->frames.back().down);
}

TEST_F(InputStateTest, ClickPressesThenReleasesAtThePosition) {
    // This position is given directly in the input's own space, without the flip of the vertical
    // axis that the GUI tests need, and is expected back unchanged.
    InputDriver::Click({120, 40});
    Step(3);
    const auto& down = probe->frames[1];
    const auto& up = probe->frames[2];
    EXPECT_TRUE(down.mouseDown && down.mouseHeld && !down.mouseUp);
    EXPECT_TRUE(up.mouseUp && !up.mouseHeld && !up.mouseDown);
    EXPECT_FALSE(probe->frames[3].mouseUp);
    EXPECT_EQ(down.mouse, engine::Vector3(120, 40, 0));
    EXPECT_TRUE(Input::mousePresent());
}

TEST_F(InputStateTest, TouchesKeepFingerOrderAndReportEveryPhase) {
    // Finger 7 begins before finger 3, so an order by id would swap them. The list has to keep the
    // order in which the touches began.
    InputDriver::BeginTouch(7, {10, 10});
    InputDriver::BeginTouch(3, {50, 50});
    InputDriver::MoveTouch(7, {15, 12}, InputDriver::NextFrame() + 1);
    InputDriver::EndTouch(7, InputDriver::NextFrame() + 2);
    // The touches begin in frame 2, finger 7 moves in frame 3 and ends in frame 4, and frame 5
    // shows what is left. These are frames[1] to frames[4].
    Step(4);
    using P = engine::TouchPhase;
    const auto& f1 = probe->frames[1].touches;
    ASSERT_EQ(f1.size(), 2u);
    EXPECT_EQ(f1[0].fingerId, 7);
    EXPECT_EQ(f1[1].fingerId, 3);
    EXPECT_EQ(f1[0].phase, P::Began);

    const auto& f2 = probe->frames[2].touches;
    EXPECT_EQ(f2[0].phase, P::Moved);
    // The delta is measured from the previous frame's position: 15 - 10 and 12 - 10.
    EXPECT_EQ(f2[0].deltaPosition, engine::Vector2(5, 2));
    // Finger 3 had no action in this frame and is still reported, as Stationary.
    EXPECT_EQ(f2[1].phase, P::Stationary);

    const auto& f3 = probe->frames[3].touches;
    // An ended touch stays in the list for the frame of its end, so that game code can see the
    // Ended phase, and is gone one frame later.
    ASSERT_EQ(f3.size(), 2u);
    EXPECT_EQ(f3[0].phase, P::Ended);
    // EndTouch was given no position, so the touch keeps the one from its last move.
    EXPECT_EQ(f3[0].position, engine::Vector2(15, 12));

    const auto& f4 = probe->frames[4].touches;
    ASSERT_EQ(f4.size(), 1u);
    EXPECT_EQ(f4[0].fingerId, 3);
}

TEST_F(InputStateTest, KeyAxisRampsSnapsOnReversalAndFallsBack) {
    // A fixed frame time makes the ramp predictable: 3 units per second over 0.1 s is 0.3 per
    // frame. The fourth step would reach 1.2 and is held at 1.
    engine().SetFrameTime(0.1f);
    InputDriver::PressKey(KeyCode::RightArrow);
    Step(5);  // 3 units/s: 0.3, 0.6, 0.9, 1, 1
    EXPECT_NEAR(probe->frames[1].horizontal, 0.3f, 1e-5f);
    EXPECT_NEAR(probe->frames[3].horizontal, 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(probe->frames[5].horizontal, 1.f);
    // The raw axis skips the ramp and is at 1 in the frame of the press.
    EXPECT_FLOAT_EQ(probe->frames[1].horizontalRaw, 1.f);

    InputDriver::ReleaseKey(KeyCode::RightArrow);
    // A drives the same axis the other way. Since both changes come in one frame, the axis goes
    // from 1 straight to the negative side; without the snap to 0 it would read 0.7.
    InputDriver::PressKey(KeyCode::A);
    Step();
    EXPECT_NEAR(probe->frames.back().horizontal, -0.3f, 1e-5f);  // from 0, not from 1

    InputDriver::ReleaseKey(KeyCode::A);
    Step();
    // With no key held the axis falls back by the same 0.3 per frame, which takes it from -0.3 to
    // 0.
    EXPECT_NEAR(probe->frames.back().horizontal, 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(probe->frames.back().horizontalRaw, 0.f);
}

TEST_F(InputStateTest, EngineButtonsFollowTheirKeysAndMouse) {
    InputDriver::PressKey(KeyCode::Space);
    InputDriver::PressMouse({1, 1});
    InputDriver::PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    Step();
    // The mouse is still down in the second frame, so the button stays held while its down edge is
    // over.
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    // An unknown name reads as not pressed and is logged. The repeated call below must not log
    // again, or a component asking in every frame would flood the log.
    EXPECT_FALSE(Input::GetButton("Nonexistent"));
    EXPECT_EQ(m_log.Count("no button named 'Nonexistent'"), 1);
    Input::GetButton("Nonexistent");
    EXPECT_EQ(m_log.Count("no button named 'Nonexistent'"), 1);  // warned once
}

TEST_F(InputStateTest, MouseAxesFollowTheMovementOfTheFrame) {
    // This first move sets a known starting point, so that the next one has an exact difference.
    InputDriver::MoveMouse({100, 100});
    Step();
    InputDriver::MoveMouse({130, 80});
    Step();
    // The pointer moved by (30, -20), and the axes report a tenth of that.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST_F(InputStateTest, FrameEventsKeepTheirOrderForTheInterfacePasses) {
    const auto f = InputDriver::NextFrame();
    InputDriver::PressMouse({5, 5}, f);
    // Each character becomes an event of its own, the backspace included. With the mouse press,
    // the Return key and the mouse release that makes 1 + 3 + 1 + 1 = 6 events.
    InputDriver::TypeText("ab\b", f);
    InputDriver::PressKey(KeyCode::Return, f);
    InputDriver::ReleaseMouse({6, 6}, f);
    Step();
    EXPECT_EQ(probe->frames.back().typed, "ab\b");
    using T = engine::InputEvent::Type;
    const auto& events = engine().GetModule<engine::InputModule>().frameEvents();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, T::MouseDown);
    EXPECT_EQ(events[1].character, 'a');
    EXPECT_EQ(events[3].character, '\b');
    EXPECT_EQ(events[4].key, KeyCode::Return);
    EXPECT_EQ(events[5].type, T::MouseUp);
    EXPECT_EQ(events[5].position, engine::Vector2(6, 6));
    Step();
    // The events belong to one frame. If they stayed, the interface would handle the same press
    // again in the next one.
    EXPECT_TRUE(engine().GetModule<engine::InputModule>().frameEvents().empty());
    EXPECT_TRUE(probe->frames.back().typed.empty());
}

TEST_F(InputStateTest, PointerOverUiAsksTheToolkit) {
    EXPECT_FALSE(Input::IsPointerOverUiElement());
    // Before a query is set the answer is false. Afterwards the pointer id is handed to it, and
    // this one says yes to 4 alone.
    engine().GetModule<engine::InputModule>().SetPointerOverUiQuery(
        [](int pointerId) { return pointerId == 4; });
    EXPECT_TRUE(Input::IsPointerOverUiElement(4));
    EXPECT_FALSE(Input::IsPointerOverUiElement(-1));
}

}  // namespace
