/*
 * Checks how the main camera is chosen and how points map between world, viewport and screen.
 * Viewport coordinates run from 0 to 1 from the bottom left, screen coordinates are those times
 * the screen size, and z is the depth along the camera's forward axis in both. Projection tests
 * set the screen size first, then place a camera and compare hand-computed points in both
 * directions. Rays are checked by following them back to the world point they came from.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class CameraTest : public testing_support::EngineTest {
protected:
    Camera* MakeCamera(const char* name, bool mainTag) {
        GameObject* go = GameObject::Create(name);
        // The tag is set before the camera is added, so the component finds it in place from the
        // start.
        if (mainTag) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Minimap", false);
    EXPECT_EQ(nullptr, Camera::main());
    Camera* first = MakeCamera("Main Camera", true);
    Camera* second = MakeCamera("Cutscene Camera", true);
    EXPECT_EQ(first, Camera::main());
    // The role passes on when the component is disabled, and again when the next camera's whole
    // object is deactivated. The untagged camera never takes it.
    first->SetEnabled(false);
    EXPECT_EQ(second, Camera::main());
    second->gameObject()->SetActive(false);
    EXPECT_EQ(nullptr, Camera::main());
    EXPECT_EQ(std::vector<Camera*>{other}, Camera::allCameras());
}

TEST_F(CameraTest, WorldToScreenAndBackAtTheScreenSize) {
    Screen::SetSize(800, 600);
    Camera* camera = MakeCamera("Main Camera", true);
    camera->SetFieldOfView(90.f);
    camera->transform()->SetPosition(Vector3(1, 2, 3));

    // With a 90 degree view, a point at depth d and height d sits at the top edge.
    struct Case {
        Vector3 world, viewport;
    };
    const float aspect = 800.f / 600.f;
    // At depth 10 the visible half height is 10 and the half width 10 * 4/3. From the camera at
    // (1, 2, 3), y = 12 is the top edge and x = 1 - 13.33 the left one. At depth 5, y = -3 is the
    // bottom edge. The last point lies behind the camera, with depth -10.
    for (const Case& c : {Case{{1, 2, 13}, {0.5f, 0.5f, 10}}, Case{{1, 12, 13}, {0.5f, 1.f, 10}},
                          Case{{1 - 10 * aspect, 2, 13}, {0.f, 0.5f, 10}},
                          Case{{1, -3, 8}, {0.5f, 0.f, 5}}, Case{{1, 2, -7}, {0.5f, 0.5f, -10}}}) {
        ExpectNear(c.viewport, camera->WorldToViewportPoint(c.world));
        ExpectNear(Vector3(c.viewport.x * 800, c.viewport.y * 600, c.viewport.z),
                   camera->WorldToScreenPoint(c.world));
        ExpectNear(c.world, camera->ViewportToWorldPoint(c.viewport));
        ExpectNear(c.world, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.world)));
    }

    // A turned camera: its forward is world +X after a quarter turn right.
    camera->transform()->SetRotation(math::Euler(0, 90, 0));
    ExpectNear({400, 300, 4}, camera->WorldToScreenPoint(Vector3(5, 2, 3)));
    // Four units up at depth 4 is again the top edge, so y = 600.
    ExpectNear({400, 600, 4}, camera->WorldToScreenPoint(Vector3(5, 6, 3)));

    // The screen size is read at each call.
    Screen::SetSize(400, 300);
    ExpectNear({200, 150, 4}, camera->WorldToScreenPoint(Vector3(5, 2, 3)));
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneThroughThePixel) {
    Screen::SetSize(1000, 500);
    Camera* camera = MakeCamera("Main Camera", true);
    camera->SetNearClipPlane(0.5f);
    camera->transform()->SetPosition(Vector3(0, 1, 0));

    const Ray centre = camera->ScreenPointToRay(Vector3(500, 250, 0));
    ExpectNear({0, 1, 0.5f}, centre.origin);
    ExpectNear({0, 0, 1}, centre.direction);

    const Vector3 target(3, -1, 12);
    const Vector3 pixel = camera->WorldToScreenPoint(target);
    // The pixel carries depth 12 in z, yet the ray must still start on the near plane at 0.5.
    const Ray ray = camera->ScreenPointToRay(pixel);
    // The inverse rotation turns the offset from the camera into camera space, where z is the
    // distance ahead.
    EXPECT_NEAR(0.5f,
                (glm::inverse(camera->transform()->rotation()) * (ray.origin - Vector3(0, 1, 0))).z,
                1e-4f);
    // The ray passes through the world point that made the pixel.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(target, ray.GetPoint(along));
}

}  // namespace
}  // namespace engine
