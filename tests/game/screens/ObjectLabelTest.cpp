/*
 * Checks how a label is placed from its target each frame, in viewport coordinates where 0.5 is
 * the middle of the screen. The fixture supplies a tagged main camera and a followed object; each
 * test moves the object, steps a frame and reads the label's position.
 */
#include "game/screens/ObjectLabel.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class ObjectLabelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        followed = engine::GameObject::Create("Cass");
        label = engine::GameObject::Create("Label")->AddComponent<ObjectLabel>();
        label->target = followed;
    }
    engine::Vector3 LabelAt() { return label->transform()->position(); }
    engine::GameObject* followed = nullptr;
    ObjectLabel* label = nullptr;
};

TEST_F(ObjectLabelTest, FollowsTheObjectInViewportSpace) {
    followed->transform()->SetPosition({0, 0, 10});
    Step();
    // The object is straight ahead of the camera, so it maps to the centre, and z carries its
    // distance of 10.
    EXPECT_NEAR(LabelAt().x, 0.5f, 1e-5f);
    EXPECT_NEAR(LabelAt().y, 0.5f, 1e-5f);
    EXPECT_NEAR(LabelAt().z, 10.f, 1e-4f);
    label->offset = {0, 1, 0};
    Step();
    EXPECT_GT(LabelAt().y, 0.5f);
}

TEST_F(ObjectLabelTest, ClampedLabelStaysInsideTheBorderAlsoBehindTheCamera) {
    label->clampToScreen = true;
    for (engine::Vector3 p : {engine::Vector3(500, 0, 10), engine::Vector3(-500, -300, 10),
                              engine::Vector3(3, 0, -10)}) {
        followed->transform()->SetPosition(p);
        Step();
        EXPECT_GE(LabelAt().x, 0.05f);
        EXPECT_LE(LabelAt().x, 0.95f);
        EXPECT_GE(LabelAt().y, 0.05f);
        EXPECT_LE(LabelAt().y, 0.95f);
        EXPECT_GT(LabelAt().z, 0.f);
    }
    followed->transform()->SetPosition({3, 0, -10});
    Step();
    // Perspective division by a negative depth mirrors a point, so x = 3 behind the camera would
    // come out on the left unless the label corrects for it.
    EXPECT_GT(LabelAt().x, 0.5f) << "an object behind on the right stays on the right";
}

}  // namespace
