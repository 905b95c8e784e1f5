#include <gtest/gtest.h>

#include <map>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAxes.h"
#include "engine/core/Math.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The player, its head target, the free-look rig and the main camera with
// its driver, as a level scene holds them.
class FreeLookRigTest : public testing_support::EngineTest {
protected:
    FreeLookRigTest() {
        player = GameObject::Create("Boy");
        player->transform()->SetPosition(Vector3(10, 0, 10));
        head = GameObject::Create("HeadTarget", player->transform());
        head->transform()->SetLocalPosition(Vector3(0, 1.5f, 0));

        rig = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
        rig->xAxis.inputAxisName = "CameraX";
        rig->yAxis.inputAxisName = "";
        rig->orbits[FreeLookCamera::Middle] = {2.f, 4.f};
        rig->SetFollow(player->transform());
        rig->SetLookAt(head->transform());

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        driver = cameraObject->AddComponent<CameraRigDriver>();
        driver->blendTime = 0.f;

        LookAxes::SetSource([this](const std::string& name) {
            auto it = axes.find(name);
            return it == axes.end() ? 0.f : it->second;
        });
    }

    Transform* cameraTransform() { return camera->transform(); }

    GameObject* player;
    GameObject* head;
    FreeLookCamera* rig;
    Camera* camera;
    CameraRigDriver* driver;
    std::map<std::string, float> axes;
};

TEST_F(FreeLookRigTest, DriverPlacesTheCameraBehindTheTargetLookingAtTheHead) {
    Step();
    ExpectNear({10, 2, 6}, cameraTransform()->position());
    // Looking from (10, 2, 6) at the head (10, 1.5, 10): ahead and a little down.
    const Vector3 forward = cameraTransform()->forward();
    ExpectNear(glm::normalize(Vector3(0, -0.5f, 4)), forward);

    // The rig follows the target as it moves.
    player->transform()->SetPosition(Vector3(0, 0, 0));
    Step();
    ExpectNear({0, 2, -4}, cameraTransform()->position());
}

TEST_F(FreeLookRigTest, LookAxisTurnsTheOrbitAndInversionReversesIt) {
    rig->xAxis.maxSpeed = 90.f;
    axes["CameraX"] = 1.f;
    engine().SetFrameTime(0.5f);
    Step();  // +45 degrees
    EXPECT_NEAR(45.f, rig->xAxis.value, 1e-3f);
    const float radius = 4.f;
    ExpectNear(
        Vector3(10, 0, 10) + Vector3(0, 2, 0) + math::Euler(0, 45, 0) * Vector3(0, 0, -radius),
        cameraTransform()->position());

    rig->xAxis.invertInput = true;
    Step(2);  // -90 degrees
    EXPECT_NEAR(-45.f, rig->xAxis.value, 1e-3f);

    // The angle wraps at +-180.
    rig->xAxis.invertInput = false;
    rig->xAxis.value = 170.f;
    Step();
    EXPECT_NEAR(-145.f, rig->xAxis.value, 1e-3f);

    // Replacing the source replaces the axes for everyone.
    LookAxes::SetSource([](const std::string&) { return 0.f; });
    Step();
    EXPECT_NEAR(-145.f, rig->xAxis.value, 1e-3f);
}

TEST_F(FreeLookRigTest, DriverBlendsFromTheCameraPoseWhenItIsEnabledAgain) {
    Step();
    ExpectNear({10, 2, 6}, cameraTransform()->position());

    // A scripted flight: the driver is switched off and the camera moved.
    driver->SetEnabled(false);
    cameraTransform()->SetPosition(Vector3(30, 10, 6));
    Step();
    ExpectNear({30, 10, 6}, cameraTransform()->position());

    // Handed back: halfway through the blend the camera is halfway back.
    driver->blendTime = 1.f;
    engine().SetFrameTime(0.5f);
    driver->SetEnabled(true);
    Step();
    EXPECT_TRUE(driver->isBlending());
    ExpectNear({20, 6, 6}, cameraTransform()->position());
    Step();
    EXPECT_FALSE(driver->isBlending());
    ExpectNear({10, 2, 6}, cameraTransform()->position());
}

TEST_F(FreeLookRigTest, CameraStaysWhenNoRigIsActive) {
    Step();
    rig->gameObject()->SetActive(false);
    cameraTransform()->SetPosition(Vector3(1, 2, 3));
    Step();
    ExpectNear({1, 2, 3}, cameraTransform()->position());
    EXPECT_EQ(nullptr, driver->liveRig());

    // A second rig of higher priority takes over while both are enabled.
    rig->gameObject()->SetActive(true);
    FreeLookCamera* closeUp = GameObject::Create("CloseUp")->AddComponent<FreeLookCamera>();
    closeUp->priority = 20;
    closeUp->orbits[FreeLookCamera::Middle] = {0.5f, 1.f};
    closeUp->yAxis.inputAxisName = "";
    closeUp->SetFollow(player->transform());
    Step();
    EXPECT_EQ(closeUp, driver->liveRig());
    ExpectNear({10, 0.5f, 9}, cameraTransform()->position());
}

}  // namespace
}  // namespace engine
