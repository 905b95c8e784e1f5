// The follow camera and the look-axis source: where the camera stands and
// where it looks while it follows the player, flies to a view, holds it and
// hands back to the rig.

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAxes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/CameraShakes.h"
#include "game/world/TouchLookAxisInput.h"
#include "game/world/Links.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Checks the position and view direction of the follow camera frame by frame, in a scene holding
// just a player body, a free-look rig and the main camera. While following, the rig and its driver
// place the camera; a requested view switches both off and CameraMovement moves the camera itself
// until it is released. Look input passes from a virtual axis through a source that scales it by
// the stored sensitivity, and on to the rig. Settings reach these parts through prefs plus an
// event. Distances and angles in the tests follow from this frame time, in seconds.
constexpr float kFrame = 0.02f;

// The camera rig on its own: the player body, the free-look rig and "Main
// Camera" with its driver, the follow camera and the look-axis source.
class CameraMovementTest : public testing_support::EngineTest {
protected:
    CameraMovementTest() {
        engine().SetFrameTime(kFrame);
        player = GameObject::Create("Boy");
        GameObject::Create("HeadTarget", player->transform())
            ->transform()
            ->SetLocalPosition({0, 1.6f, 0});

        // The rig reads its input by these two names. Only CameraX gets a virtual axis below, so
        // CameraY reads 0 in the tests.
        rig = GameObject::Create("FreeLookCameraRig")->AddComponent<engine::FreeLookCamera>();
        rig->xAxis.inputAxisName = "CameraX";
        rig->yAxis.inputAxisName = "CameraY";

        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        driver = camera->AddComponent<engine::CameraRigDriver>();
        follow = camera->AddComponent<CameraMovement>();
        follow->keyboardAndMouseCamera = rig;
        follow->m_bFollow = true;
        look = camera->AddComponent<TouchLookAxisInput>();

        lookAxis = std::make_shared<engine::VirtualAxis>("CameraX");
        // The test keeps its own share of the axis and feeds it values through Update(), in place
        // of a finger on the screen.
        engine::VirtualInput::RegisterVirtualAxis(lookAxis);
        Global::GetPlayer();  // hands the player to the camera
    }

    Vector3 CameraPosition() const { return camera->transform()->position(); }
    Vector3 CameraForward() const { return camera->transform()->forward(); }
    void ExpectLooksAt(const Vector3& target) const {
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them. A tolerance of 1e-4 allows about 0.8 degrees.
        const Vector3 wanted = glm::normalize(target - CameraPosition());
        EXPECT_NEAR(glm::dot(CameraForward(), wanted), 1.f, 1e-4f);
    }

    // Plain handles to objects in the engine's scene; the fixture does not own or delete them.
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    engine::FreeLookCamera* rig = nullptr;
    engine::CameraRigDriver* driver = nullptr;
    CameraMovement* follow = nullptr;
    TouchLookAxisInput* look = nullptr;
    std::shared_ptr<engine::VirtualAxis> lookAxis;
};

// The rig's middle orbit: 1.5 above and 3.5 behind the player.
const Vector3 kBehindPlayer{0, 1.5f, -3.5f};

TEST_F(CameraMovementTest, FollowsThePlayerThroughTheRig) {
    // 80 frames are 1.6 seconds, enough for the camera to settle on the rig's orbit.
    Step(80);
    EXPECT_NEAR(glm::distance(CameraPosition(), kBehindPlayer), 0.f, 1e-3f);
    ExpectLooksAt({0, 1.6f, 0});

    player->transform()->SetPosition({2, 0, 5});
    // Two frames are enough after the player jumps: the camera keeps its offset and does not trail
    // behind.
    Step(2);
    EXPECT_NEAR(glm::distance(CameraPosition(), kBehindPlayer + Vector3(2, 0, 5)), 0.f, 1e-3f);
}

TEST_F(CameraMovementTest, FliesToAViewHoldsItAndHandsBackWhenReleased) {
    Step(80);
    const Vector3 view{6, 4, 6};
    const Vector3 target{0, 1, 10};
    // The point to look at comes first, the place to stand second.
    follow->SetCameraTo(target, view);
    Step(1);
    // With the rig's object off, its driver disabled and its follow target cleared, nothing else
    // moves the camera during the flight.
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    EXPECT_FALSE(driver->IsEnabled());
    EXPECT_EQ(rig->follow(), nullptr);

    // An exponential approach: closer every frame, there only within 0.01.
    float last = glm::distance(CameraPosition(), view);
    int frames = 1;
    // The limit of 1000 frames turns a flight that does not arrive into a failed ASSERT rather
    // than an endless loop.
    while (!follow->m_bArrivedAtTarget && frames < 1000) {
        Step(1);
        ++frames;
        const float now = glm::distance(CameraPosition(), view);
        // The frame of arrival is left out because it puts the camera exactly on the view instead
        // of taking another partial step.
        if (!follow->m_bArrivedAtTarget) {
            EXPECT_LT(now, last);
        }
        last = now;
    }
    ASSERT_TRUE(follow->m_bArrivedAtTarget);
    // The way is about 11.5 units and a frame covers 1.4 x 0.02, or 2.8 percent, of what is left.
    // Getting within 0.01 takes roughly 250 frames, so 100 is a loose lower bound against a jump.
    EXPECT_GT(frames, 100);
    EXPECT_EQ(CameraPosition(), view);
    ExpectLooksAt(target);

    // Held: the player walks off, the camera stays.
    player->transform()->SetPosition({-3, 0, 0});
    Step(100);
    EXPECT_EQ(CameraPosition(), view);

    // Clearing this flag is the release. The next frame switches the rig and driver on again and
    // gives the rig its player back.
    follow->m_bCameraLookAt = false;
    Step(1);
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    EXPECT_TRUE(driver->IsEnabled());
    EXPECT_EQ(rig->follow(), player->transform());
    Step(80);
    EXPECT_NEAR(glm::distance(CameraPosition(), kBehindPlayer + Vector3(-3, 0, 0)), 0.f, 1e-3f);
}

TEST_F(CameraMovementTest, ASecondViewWhileHoldingStartsANewFlightFromTheHeldPose) {
    follow->SnapCameraTo({0, 0, 10}, {5, 5, 5});
    Step(1);
    ASSERT_TRUE(follow->m_bArrivedAtTarget);

    follow->SetCameraTo({0, 0, 0}, {-5, 5, 5});
    // Cleared by the call itself, before a frame runs, so a caller waiting for arrival cannot
    // mistake the old view's arrival for the new one's.
    EXPECT_FALSE(follow->m_bArrivedAtTarget);
    Step(1);
    // One frame covers 1.4 x frame time of the way from the held pose.
    EXPECT_NEAR(CameraPosition().x, 5.f - 10.f * 1.4f * kFrame, 1e-3f);
    // Both views are 5 high, so only x and z change. In x the first frame goes from 5 to 4.72.
    EXPECT_NEAR(CameraPosition().y, 5.f, 1e-4f);
}

TEST_F(CameraMovementTest, SnapPlacesTheCameraAtOnceAndArrivesInTheNextFrame) {
    Step(10);
    follow->SnapCameraTo({0, 1, 0}, {0, 3, -4});
    EXPECT_EQ(CameraPosition(), Vector3(0, 3, -4));
    ExpectLooksAt({0, 1, 0});
    // The position is set by the call, but arrival is noted by the frame update. Code waiting for
    // the flag needs one more frame even after a snap.
    EXPECT_FALSE(follow->m_bArrivedAtTarget);
    Step(1);
    EXPECT_TRUE(follow->m_bArrivedAtTarget);
    EXPECT_EQ(CameraPosition(), Vector3(0, 3, -4));
}

TEST_F(CameraMovementTest, ReleasingDuringAFlightHandsTheCameraBackAtOnce) {
    Step(80);
    follow->SetCameraTo({0, 0, 0}, {10, 10, 10});
    Step(20);
    follow->m_bCameraLookAt = false;
    Step(1);
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    EXPECT_TRUE(driver->IsEnabled());
    // 20 frames are far too few to arrive, and a release on the way does not count as an arrival.
    EXPECT_FALSE(follow->m_bArrivedAtTarget);
}

TEST_F(CameraMovementTest, SnapBackPutsTheCameraBehindThePlayer) {
    player->transform()->SetPosition({1, 0, 2});
    player->transform()->SetRotation(engine::math::Euler(0, 90, 0));
    follow->SnapBackToPlayer();
    // A yaw of 90 degrees makes the player face +x, so 2 behind x 1 is x -1, at a height of 0.8.
    // No step is run: the call places the camera itself.
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(-1, 0.8f, 2)), 0.f, 1e-4f);
    ExpectLooksAt({1, 0.5f, 2});
    EXPECT_FALSE(follow->m_bCameraLookAt);
}

TEST_F(CameraMovementTest, ReleasedWithoutFollowingTheCameraStaysWhereTheFlightLeftIt) {
    // Without following there is nothing to hand back to, so after the release the rig stays off
    // and the camera keeps its last pose.
    follow->m_bFollow = false;
    follow->SetCameraTo({0, 0, 0}, {10, 10, 10});
    Step(20);
    follow->m_bCameraLookAt = false;
    const Vector3 left = CameraPosition();
    Step(30);
    EXPECT_EQ(CameraPosition(), left);
    EXPECT_FALSE(rig->gameObject()->activeSelf());
}

TEST_F(CameraMovementTest, WithoutAHeadTargetTheRigHasNothingToLookAt) {
    engine::Destroy(player->transform()->Find("HeadTarget")->gameObject());
    Step(3);
    // Position and aim are handled apart: the rig still follows the body, while its look target is
    // empty rather than a leftover of the destroyed object.
    EXPECT_EQ(rig->follow(), player->transform());
    EXPECT_EQ(rig->lookAt(), nullptr);
}

struct SensitivityCase {
    bool stored;
    float value;
    float expectedFactor;
};

class LookSensitivityTest : public CameraMovementTest,
                            public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(LookSensitivityTest, TheLookAxisIsScaledByTheStoredSensitivity) {
    const SensitivityCase& c = GetParam();
    // Stored before the first step, because the source takes up the value at its start and
    // afterwards only when the settings event fires.
    if (c.stored) engine::Prefs::SetFloat("playerprefs_CamSensitivity", c.value);
    Step(1);
    lookAxis->Update(0.4f);
    EXPECT_NEAR(engine::LookAxes::Get("CameraX"), 0.4f * c.expectedFactor, 1e-5f);
    EXPECT_EQ(engine::LookAxes::Get("CameraY"), 0.f);
    EXPECT_EQ(engine::LookAxes::Get("Mouse X"), 0.f);
}

// The expected factors fit 50 / (101 - value): 100 gives 50, 50 gives 50/51, 1 gives 0.5 and 0
// gives 50/101. With nothing stored the factor is 1. Clamping to 100 also keeps the divisor from
// reaching 0 at 101.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, LookSensitivityTest,
    ::testing::Values(SensitivityCase{false, 0, 1.f}, SensitivityCase{true, 50, 50.f / 51.f},
                      SensitivityCase{true, 100, 50.f}, SensitivityCase{true, 1, 0.5f},
                      SensitivityCase{true, 0, 50.f / 101.f},
                      // Out of the slider's range: clamped to 0..100.
                      SensitivityCase{true, 101, 50.f}, SensitivityCase{true, 250, 50.f},
                      SensitivityCase{true, -20, 50.f / 101.f}));

TEST_F(CameraMovementTest, ASensitivityChangeIsPickedUpWhenTheSettingsSaySo) {
    Step(1);
    lookAxis->Update(0.4f);
    engine::Prefs::SetFloat("playerprefs_CamSensitivity", 100.f);
    // Storing a value changes nothing yet: the factor is still 1. After the event it is 50, and
    // 0.4 becomes 20.
    EXPECT_NEAR(engine::LookAxes::Get("CameraX"), 0.4f, 1e-6f);
    SettingsCanvasEvents::CameraSeinsitivityChanged.Invoke();
    EXPECT_NEAR(engine::LookAxes::Get("CameraX"), 20.f, 1e-4f);
    // The component's own field keeps its value, so the stored sensitivity is not written into it.
    EXPECT_EQ(look->TouchSensitivity_x, 1.f);
}

TEST_F(CameraMovementTest, TheInstalledSourceOutlivesItsComponent) {
    engine::Prefs::SetFloat("playerprefs_CamSensitivity", 1.f);
    Step(1);
    // The component goes but the source it installed keeps answering, still with the factor for a
    // stored 1: 0.4 x 0.5 is 0.2.
    engine::Destroy(look);
    Step(1);
    lookAxis->Update(0.4f);
    EXPECT_NEAR(engine::LookAxes::Get("CameraX"), 0.2f, 1e-6f);
}

TEST_F(CameraMovementTest, TheLookAxisTurnsTheCameraAroundThePlayer) {
    Step(80);
    lookAxis->Update(0.5f);
    Step(10);
    // 0.5 x the rig's 300 degrees per second for 0.2 s.
    EXPECT_NEAR(rig->xAxis.value, 30.f, 1e-2f);
    const Vector3 offset = CameraPosition() - Vector3(0, 1.5f, 0);
    // The camera circles at a radius of 3.5, so 30 degrees put it at x -1.75 and z -3.03 from the
    // player.
    EXPECT_NEAR(offset.x, -3.5f * std::sin(30.f * engine::math::kDeg2Rad), 1e-2f);
    EXPECT_NEAR(offset.z, -3.5f * std::cos(30.f * engine::math::kDeg2Rad), 1e-2f);
}

TEST_F(CameraMovementTest, OffATouchScreenTheKeysTurnTheCamera) {
    // No on-screen stick: the scene has no touch controls.
    engine::VirtualInput::UnRegisterVirtualAxis("CameraX");
    Step(80);
    struct Case {
        engine::KeyCode key;
        float direction;
    };
    for (const Case c : {Case{engine::KeyCode::E, 1.f}, Case{engine::KeyCode::Q, -1.f}}) {
        SCOPED_TRACE(c.direction);
        const float before = rig->xAxis.value;
        engine::InputDriver::PressKey(c.key);
        Step(10);
        engine::InputDriver::ReleaseKey(c.key);
        // These frames let what is left of the turn run out, so the next key is measured from a
        // steady angle.
        Step(20);
        // Multiplying by the direction makes a turn the right way positive for both keys. The
        // bound of 5 degrees asks for a clear turn, not an exact one.
        EXPECT_GT((rig->xAxis.value - before) * c.direction, 5.f);
    }
}

struct InvertCase {
    bool stored;
    int value;
    bool expectedInverted;
};

class CameraInvertTest : public CameraMovementTest,
                         public ::testing::WithParamInterface<InvertCase> {};

TEST_P(CameraInvertTest, TheInvertToggleSetsTheHorizontalInversion) {
    const InvertCase& c = GetParam();
    // Starts from the opposite of the expected value, so a passing check means that the event
    // changed it.
    rig->xAxis.invertInput = !c.expectedInverted;
    Step(1);
    if (c.stored) engine::Prefs::SetInt("playerprefs_CamInverted", c.value);
    // Not applied at start: the rig keeps its own value until the toggle changes.
    EXPECT_EQ(rig->xAxis.invertInput, !c.expectedInverted);
    SettingsCanvasEvents::CameraInverted.Invoke();
    EXPECT_EQ(rig->xAxis.invertInput, c.expectedInverted);
}

// A stored 0 means inverted, and so does a missing key; other values, such as 1 or 7, mean not
// inverted.
INSTANTIATE_TEST_SUITE_P(StoredValues, CameraInvertTest,
                         ::testing::Values(InvertCase{false, 0, true}, InvertCase{true, 0, true},
                                           InvertCase{true, 1, false}, InvertCase{true, 7, false}));

TEST_F(CameraMovementTest, InvertedInputTurnsTheOtherWay) {
    engine::Prefs::SetInt("playerprefs_CamInverted", 0);
    SettingsCanvasEvents::CameraInverted.Invoke();
    Step(1);
    lookAxis->Update(0.5f);
    Step(10);
    // The same input and time as in the uninverted turn, which ends at +30.
    EXPECT_NEAR(rig->xAxis.value, -30.f, 1e-2f);
}

TEST_F(CameraMovementTest, ADisabledCameraNoLongerListensToTheSettings) {
    rig->xAxis.invertInput = false;
    follow->SetEnabled(false);
    // No value is stored, so a camera that still listened would set the inversion to true here.
    SettingsCanvasEvents::CameraInverted.Invoke();
    EXPECT_FALSE(rig->xAxis.invertInput);
}

}  // namespace

namespace {

TEST_F(CameraMovementTest, AShakeJittersAroundWhereTheObjectStoodAndStopsWhereItIs) {
    GameObject* shaken = GameObject::Create("Shaken");
    shaken->transform()->SetLocalPosition({1, 2, 3});
    auto* shake = shaken->AddComponent<CameraShakes>();
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Step(1);
        const float off = glm::distance(shaken->transform()->localPosition(), Vector3(1, 2, 3));
        // The offset is measured from the starting place in every frame, so jitter that added up
        // to a drift would break the bound.
        EXPECT_LE(off, shake->shakeAmount + 1e-5f);
        moved = moved || off > 1e-4f;
    }
    // Without this an object that stood still would pass the bound above.
    EXPECT_TRUE(moved);
    shake->SetEnabled(false);
    const Vector3 left = shaken->transform()->localPosition();
    Step(3);
    // Disabling does not put the object back: it keeps the offset of its last shaken frame.
    EXPECT_EQ(shaken->transform()->localPosition(), left);
}

}  // namespace

namespace {

TEST_F(CameraMovementTest, TheGameReachesTheCameraThroughGlobal) {
    // GetPlayer hands the body to the camera.
    EXPECT_EQ(follow->PlayerTransform.Get(), player);
    player->transform()->SetPosition({3, 0, 0});
    Global::CameraSnapBackToPlayer();
    // The player faces +z, so the camera lands 2 behind in z and 0.8 up, with x taken from the
    // player.
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(3, 0.8f, -2)), 0.f, 1e-4f);
}

}  // namespace
