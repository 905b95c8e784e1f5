// The player in the test level, driven by injected keys and virtual axes:
// where the body stands and which way it faces after walking, running,
// jumping, falling, sliding and turning, frozen or free.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/input/VirtualInput.h"
#include "engine/core/Resources.h"
#include "engine/math/MathHelpers.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/world/LadderInteraction.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::KeyCode;
using engine::Vector3;

// Drives the player through the loaded level and checks the body's position, facing, clips and
// camera after a set number of frames. SetUp loads the level and lets it settle, so a test begins
// with a standing, free player whose start has already written one log entry. Tests set axes, keys
// or movement fields, then step; an axis or a held key keeps acting until it is changed. The
// expected distances rest on steps of 0.02 seconds, with 3 units per second for a walk and 6 for a
// run.
class PlayerMovementTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Settle();
    }

    // Turns the camera rig's orbit, which the player aligns with.
    void FaceCameraHeading(float degrees) {
        // Writes the orbit value directly, so the rig turns without any look input being seen.
        Movement().keyboardAndMouseCamera->xAxis.value = degrees;
    }

    // Distance covered per second over `frames` frames of steady input.
    float SpeedOver(int frames) {
        const Vector3 from = PlayerPosition();
        Step(frames);
        const Vector3 to = PlayerPosition();
        // Height is left out, so only ground covered counts. For example, 1.5 units over 25 frames
        // is 1.5 / 0.5 = 3 units per second.
        return glm::length(Vector3(to.x - from.x, 0, to.z - from.z)) / (frames * kStep);
    }
};

TEST_F(PlayerMovementTest, StandsOnTheFloorAfterTheLevelStarts) {
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
    EXPECT_TRUE(Movement().GetMovement());
    // The level start uses up number 1, so the next call logged in a test gets number 2.
    EXPECT_EQ(Global::debugControls[0], "1^^SetMovement^^: True FROM:PlayerMovement");
}

// One row of forward input and the speed it should give. The name also serves as the failure
// message and, once cleaned up, as part of the test's name.
struct ForwardCase {
    const char* name;
    float stick;  // "Vertical" as the move stick would feed it
    bool shift;
    bool runButton;
    bool walkOnly;
    float expectedSpeed;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }
};

class ForwardSpeedTest : public PlayerMovementTest,
                         public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardSpeedTest, MovesAtTheSpeedTheInputAsksFor) {
    const ForwardCase& c = GetParam();
    // The limit is set before any input, so no frame runs with the wrong setting.
    Movement().m_bWalkOnly = c.walkOnly;
    if (c.shift) Hold(KeyCode::LeftShift);
    if (c.runButton) Movement().RuningStart();
    SetAxis("Vertical", c.stick);
    // The first frames are kept out of the measurement, so that a start from rest does not lower
    // the average.
    Step(5);
    EXPECT_NEAR(SpeedOver(25), c.expectedSpeed, 0.05f) << c.name;
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f) << c.name;
}

// The rows close in on the walk threshold from both sides: 0.095 stands still and 0.1 walks.
// Walking only holds shift and a deep axis down to 3, but the run button still gives 6 with it
// set.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ForwardSpeedTest,
    ::testing::Values(ForwardCase{"resting stick", 0.05f, false, false, false, 0.f},
                      ForwardCase{"stick 19 pixels up", 0.095f, false, false, false, 0.f},
                      // 20 pixels read 0.1 in single precision, just above
                      // the threshold in double precision.
                      ForwardCase{"stick 20 pixels up", 0.1f, false, false, false, 3.f},
                      ForwardCase{"stick pushed up", 0.25f, false, false, false, 3.f},
                      ForwardCase{"full stick deflection", 0.5f, false, false, false, 3.f},
                      ForwardCase{"stick with shift", 0.25f, true, false, false, 6.f},
                      ForwardCase{"stick with shift, walking only", 0.25f, true, false, true, 3.f},
                      ForwardCase{"run button, walking only", 0.25f, false, true, true, 6.f},
                      ForwardCase{"deep axis beyond the run threshold", 0.7f, false, false, false,
                                  6.f},
                      ForwardCase{"deep axis, walking only", 0.7f, false, false, true, 3.f}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique within the suite. "stick with shift, walking only" becomes
        // "stick_with_shift__walking_only", with two underscores for the comma and the space.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(PlayerMovementTest, TheForwardKeyWalksThenRunsOnceTheAxisPassesTheRunThreshold) {
    Hold(KeyCode::W);
    // The key's axis climbs 3 units per second: 0.65 is passed in the 11th frame.
    Step(1);
    // The axis gains 3 * 0.02 = 0.06 a frame. The first frame reads 0.06, still under the walk
    // threshold of 0.1, and is left out. Frames 2 to 10 read 0.12 to 0.60 and walk; the 11th reads
    // 0.66 and runs.
    EXPECT_NEAR(SpeedOver(9), 3.f, 0.05f);
    Step(2);
    EXPECT_NEAR(SpeedOver(20), 6.f, 0.05f);
    EXPECT_NEAR(PlayerPosition().x, 0.f, 1e-3f);
}

TEST_F(PlayerMovementTest, AFarWallStopsTheWalk) {
    SetAxis("Vertical", 0.3f);
    // Five seconds at 3 units per second would cover 15 units, more than the room has, so the wall
    // must be what ends the walk.
    Step(250);
    // The body's centre stops half a unit short of the wall at z 12.
    EXPECT_NEAR(PlayerPosition().z, 12.f - 0.5f, 0.05f);
}

TEST_F(PlayerMovementTest, JumpRisesFallsAndLands) {
    engine::InputDriver::TapKey(KeyCode::Space);
    Step(1);
    EXPECT_TRUE(Movement().isJumping);
    float highest = 0.f;
    // A jump of 6 up against 15 down is back on the floor after 2 * 6 / 15 = 0.8 seconds, or 40
    // frames. Sixty frames therefore cover both the peak and the landing.
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, PlayerPosition().y);
    }
    // 6 up against 15 down: v^2 / 2g = 1.2 units.
    EXPECT_NEAR(highest, 1.2f, 0.1f);
    EXPECT_FALSE(Movement().isJumping);
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

TEST_F(PlayerMovementTest, AFreePlayerFallsToTheFloor) {
    Player()->transform()->SetPosition({0, 3, 0});
    // Clears the vertical speed so that the fall starts from rest. Three units then take about
    // 0.63 seconds, some 32 of the 60 steps.
    Movement().jumpForce.y = 0.f;
    Step(60);
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

TEST_F(PlayerMovementTest, AFrozenPlayerHangsAndDropsInOneFreeStepAfterALongFreeze) {
    Player()->transform()->SetPosition({0, 3, 0});
    Movement().SetMovement(false, "TestFreeze");
    // Ten seconds of gravity on the vertical speed: 150 units per second.
    Step(500);
    // The freeze holds the body in place but does not stop gravity from building up its vertical
    // speed.
    EXPECT_NEAR(PlayerPosition().y, 3.f, 1e-4f);
    Movement().SetMovement(true, "TestFreeze");
    Step(1);
    // One step at 150 units per second is 150 * 0.02 = 3 units, just the height it hangs at. The
    // drop happens within a single move, and the floor still has to catch it.
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

TEST_F(PlayerMovementTest, FrozenPlayerIgnoresInputAndMovesAgainWhenFreed) {
    Movement().SetMovement(false, "TestFreeze");
    SetAxis("Vertical", 0.3f);
    Step(25);
    EXPECT_NEAR(PlayerPosition().z, 0.f, 1e-4f);
    EXPECT_FALSE(Movement().GetMovement());
    // The release carries another tag than the freeze, so a freeze does not belong to the caller
    // that set it. The axis is still pushed, and the player walks off without new input.
    Movement().SetMovement(true, "TestFreeze2");
    EXPECT_NEAR(SpeedOver(25), 3.f, 0.05f);
}

TEST_F(PlayerMovementTest, AJumpWhileFrozenTakesEffectWhenFreed) {
    Movement().SetMovement(false, "TestFreeze");
    // The jump is asked for during the freeze and must not be lost: the body stays on the floor
    // for ten frozen steps and rises once it is free.
    Movement().Jump();
    Step(10);
    EXPECT_NEAR(PlayerPosition().y, 0.f, 1e-4f);
    Movement().SetMovement(true, "TestFreeze");
    Step(5);
    EXPECT_GT(PlayerPosition().y, 0.2f);
}

TEST_F(PlayerMovementTest, APlayerCannotWalkWhileTheDialogueCanvasShowsText) {
    engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
    // The canvas gets one frame after it is created, and its instance is checked before it is
    // used.
    Step();
    ASSERT_TRUE(TextDisplayCanvas::instance);
    TextDisplayCanvas::instance->ShowStatementBox("Guide", "Hello there.", engine::Color::White(),
                                                  false, true);
    // No frame runs between showing the text and asking, so GetMovement has to follow the canvas
    // at once, and likewise after hiding.
    EXPECT_FALSE(Movement().GetMovement());
    TextDisplayCanvas::instance->HideDialogue();
    EXPECT_TRUE(Movement().GetMovement());
}

TEST_F(PlayerMovementTest, ScriptsThatMayNotStopMovementLeaveThePlayerWalking) {
    Movement().scriptsCanStopMovement = false;
    Movement().SetMovement(false, "ChestInteraction");
    SetAxis("Vertical", 0.3f);
    Step(5);
    EXPECT_NEAR(SpeedOver(25), 3.f, 0.05f);
    // The refused freeze is still logged, as number 2 after the entry from the level start.
    EXPECT_EQ(Global::debugControls[0], "2^^SetMovement^^: False FROM:ChestInteraction");
}

TEST_F(PlayerMovementTest, FirstMoveTurnsThePlayerToTheCameraHeading) {
    FaceCameraHeading(90.f);
    SetAxis("Vertical", 0.3f);
    Step(10);
    EXPECT_NEAR(PlayerForward().x, 1.f, 1e-3f);
    EXPECT_FALSE(Movement().camMoved);
    // Further orbit changes without a look input no longer steer.
    FaceCameraHeading(0.f);
    const Vector3 before = PlayerPosition();
    Step(25);
    EXPECT_NEAR(PlayerForward().x, 1.f, 1e-3f);
    // The player keeps walking along x, as 25 steps at 3 units per second are 1.5 units, although
    // the rig now points elsewhere.
    EXPECT_NEAR(PlayerPosition().x - before.x, 1.5f, 0.05f);
}

TEST_F(PlayerMovementTest, TheStickPulledBackTurnsThePlayerAwayFromTheCamera) {
    SetAxis("Vertical", -0.3f);
    // The turn to the opposite heading needs several frames, so it is checked after 0.8 seconds
    // and not after one step.
    Step(40);
    EXPECT_NEAR(PlayerForward().z, -1.f, 1e-3f);
    // Backward input is no forward input: the player turns on the spot.
    EXPECT_NEAR(glm::length(PlayerPosition()), 0.f, 0.05f);
}

TEST_F(PlayerMovementTest, ClimbsTheStep) {
    FaceCameraHeading(90.f);
    SetAxis("Vertical", 0.3f);
    // The step spans x 6..8; the body's centre reaches x = 7 after about 2.3 s.
    engine().RunUntil([&] { return PlayerPosition().x >= 7.f; }, 200);
    // The height of the step's top. The wait above gives up after 200 frames, so a body stuck at
    // the edge fails here instead of hanging the test.
    EXPECT_NEAR(PlayerPosition().y, 0.25f, 0.05f);
}

TEST_F(PlayerMovementTest, SlidesOffTheSteepSlopeInsteadOfClimbingIt) {
    FaceCameraHeading(-90.f);
    SetAxis("Vertical", 0.3f);
    bool slid = false;
    float highest = 0.f;
    for (int i = 0; i < 250; ++i) {
        Step();
        // Sliding may come and go from frame to frame, so one frame with a slide is enough and is
        // remembered.
        slid = slid || Movement().slideMove != Vector3(0, 0, 0);
        highest = std::max(highest, PlayerPosition().y);
    }
    EXPECT_TRUE(slid);
    EXPECT_LT(highest, 0.3f);
    // At a heading of -90 the player pushes towards negative x. Five seconds of free walking would
    // cover 15 units, so staying above -7.6 shows that the slope holds it back.
    EXPECT_GT(PlayerPosition().x, -7.6f);
}

TEST_F(PlayerMovementTest, Level2PutsTheRollBackOnlyInFreeSteps) {
    // CurrentLevelNumber returns a reference, so this assignment changes the level number itself.
    Global::CurrentLevelNumber() = 2;
    Player()->transform()->SetRotation(engine::math::Euler(10.f, 30.f, 20.f));
    Movement().SetMovement(false, "TestFreeze");
    Step(2);
    // Frozen steps leave the roll of 20 as it was set.
    EXPECT_NEAR(Player()->transform()->eulerAngles().z, 20.f, 1e-2f);
    Movement().SetMovement(true, "TestFreeze");
    Step(1);
    const Vector3 e = Player()->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 10.f, 1e-2f);
    EXPECT_NEAR(e.y, 30.f, 1e-2f);
    // The first free step clears the roll alone; pitch and heading keep their 10 and 30 degrees.
    EXPECT_NEAR(e.z, 0.f, 1e-2f);
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

TEST_F(PlayerMovementTest, OnALadderThePlayerDoesNotFall) {
    engine::GameObject* level4 = engine::GameObject::Find(worldtest::kLevelRoot);
    ASSERT_NE(level4, nullptr);
    // The ladder is hung under the level's root object, so that root has to exist first.
    auto* ladder = engine::GameObject::Create("Ladder", level4->transform())
                       ->AddComponent<LadderInteraction>();
    EXPECT_FALSE(Movement().IsOnLadder());
    ladder->m_bOnThisLadder = true;
    EXPECT_TRUE(Movement().IsOnLadder());

    Player()->transform()->SetPosition({0, 2, 0});
    Step(30);
    // The body hangs in the air at height 2 for as long as the ladder's flag is set, with no
    // freeze involved.
    EXPECT_NEAR(PlayerPosition().y, 2.f, 1e-4f);
    ladder->m_bOnThisLadder = false;
    Step(30);
    // From rest, 2 units of fall take about 0.52 seconds, or 26 steps, so 30 are enough to land.
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

// Plays the test level under the canyon's scene name, with the guide bird,
// and puts the real canyon back afterwards.
class CanyonTest : public WorldLevelTest {
protected:
    // The real canyon's builder is copied before the name is registered again, since the pointer
    // from Find refers to the registry's own entry. The lambda holds its own copy of the test
    // level's builder, so it does not depend on this constructor's locals.
    CanyonTest() {
        if (const engine::SceneBuilder* real = engine::SceneRegistry::Find(kCanyon)) m_real = *real;
        const engine::SceneBuilder level = *engine::SceneRegistry::Find(worldtest::kSceneName);
        engine::SceneRegistry::Register(kCanyon, [level] {
            level();
            // The test level's guide bird, starting at the origin.
            engine::GameObject::Find("Hope")->transform()->SetPosition({0, 0, 0});
        });
    }
    // The registry is reached through static calls and is not part of the fixture, so the
    // replacement has to be undone here. If the name had no builder before, it is removed again.
    ~CanyonTest() override {
        if (m_real)
            engine::SceneRegistry::Register(kCanyon, m_real);
        else
            engine::SceneRegistry::Unregister(kCanyon);
    }

    void LoadCanyon() {
        engine().scenes().LoadNow(kCanyon);
        Step(20);
    }
    engine::Transform* Hope() { return engine::GameObject::Find("Hope")->transform(); }

    static constexpr const char* kCanyon = "Level7_Canyon";
    // Stays empty if no canyon was registered, and the destructor uses that to choose between
    // restoring and removing.
    engine::SceneBuilder m_real;
};

TEST_F(CanyonTest, TheGuideBirdRidesBesideTheWalkingPlayer) {
    LoadCanyon();
    SetAxis("Vertical", 0.3f);
    Step(30);
    // The bird is placed before the step's move: it trails by one step.
    const Vector3 before = PlayerPosition();
    Step(1);
    // The bird sits 1.2 to the left, 1 above and 0.5 behind the position the player had before the
    // step. Comparing with the position after it would be off by 3 * 0.02 = 0.06 units.
    EXPECT_NEAR(glm::distance(Hope()->position(), before + Vector3(-1.2f, 1, -0.5f)), 0.f, 1e-3f);
    // Makes sure the player really walked: 31 steps at 3 units per second are about 1.86 units.
    EXPECT_GT(PlayerPosition().z, 1.5f);
    EXPECT_TRUE(engine::math::Approximately(Hope()->rotation(), Player()->transform()->rotation()));
}

TEST_F(CanyonTest, TheBirdStaysBehindAfterAMidLevelResumeOrWhenDetached) {
    // The save point is set before the load, so the scene already starts as a resumed one.
    Global::loadedSavePoint = "L7GameMid2";
    LoadCanyon();
    SetAxis("Vertical", 0.3f);
    Step(30);
    EXPECT_EQ(Hope()->position(), Vector3(0, 0, 0));

    // Clearing the save point leaves the detached flag as the only reason for the bird to stay, so
    // each of the two conditions is tested alone.
    Global::loadedSavePoint = "";
    Movement().m_bTuiMovementAttach = false;
    Step(30);
    EXPECT_EQ(Hope()->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

class PlayerClipsTest : public PlayerMovementTest {
protected:
    engine::Animation& Clips() { return *Player()->GetComponent<engine::Animation>(); }
};

TEST_F(PlayerClipsTest, TheBodyPlaysTheClipOfWhatItDoes) {
    EXPECT_TRUE(Clips().IsPlaying("idle"));
    SetAxis("Vertical", 0.3f);
    Step(2);
    EXPECT_TRUE(Clips().IsPlaying("walk"));
    Hold(KeyCode::LeftShift);
    Step(2);
    EXPECT_TRUE(Clips().IsPlaying("run"));
    engine::InputDriver::TapKey(KeyCode::Space);
    Step(2);
    EXPECT_TRUE(Clips().IsPlaying("jump"));
    SetAxis("Vertical", 0.f);
    Release(KeyCode::LeftShift);
    // The tap left the player in the air. Sixty steps outlast the 0.8 seconds of the jump, so the
    // landing and the return to idle both fit in.
    Step(60);
    EXPECT_TRUE(Clips().IsPlaying("idle"));
}

TEST_F(PlayerClipsTest, ARidingPlayerKeepsTheRideClipWhileStandingStill) {
    // A player without input would otherwise show idle, as the test above expects, so the ride
    // clip must survive frames of standing still.
    Clips().Play("ride");
    Step(5);
    EXPECT_TRUE(Clips().IsPlaying("ride"));
}

TEST_F(PlayerClipsTest, AScriptedWalkWalksAndEndsIdle) {
    Movement().MoveToPosition({0, 0, 0.3f}, {0, 0, 5});
    Step(1);
    // No key or axis is set, so the walk clip can come only from the scripted move.
    EXPECT_TRUE(Clips().IsPlaying("walk"));
    Step(10);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_TRUE(Clips().IsPlaying("idle"));
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

TEST_F(PlayerMovementTest, TheCameraStaysBehindTheWalkingPlayerLookingAtItsHead) {
    // Gives the camera time to come to rest behind the player before the walk begins.
    Step(60);
    SetAxis("Vertical", 0.3f);
    Step(100);
    const Vector3 head = PlayerPosition() + Vector3(0, 1.6f, 0);
    const engine::Transform* camera = MainCamera()->transform();
    EXPECT_NEAR(glm::distance(camera->position(), PlayerPosition() + Vector3(0, 1.5f, -3.5f)), 0.f,
                1e-2f);
    // Both vectors have length 1, so a dot product of 1 means the camera looks straight at the
    // head. The head is 0.1 above the camera, which makes the view tilt slightly upwards.
    EXPECT_NEAR(glm::dot(camera->forward(), glm::normalize(head - camera->position())), 1.f, 1e-4f);
}

}  // namespace
}  // namespace world_test
