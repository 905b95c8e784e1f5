// The prop mover, the outline highlight and the light helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/math/MathHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/LightFade.h"
#include "game/world/LightHolder.h"
#include "game/world/ObjectMovement.h"
#include "game/world/OutlineObject.h"
#include "game/world/TriggerOutline.h"
#include "game/world/Links.h"
#include "game/world/triggerflags/TriggerFlags.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/game/world/WorldStandIns.h"

namespace world_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks movers, outlines and lights on props placed in the loaded level, with the player used to
// enter trigger volumes. Prop builds a mover and runs one frame, which settles its start and
// target; a test then sets m_bStartMoving and waits for m_bMovementComplete. The outline tests
// compare the list of material names on the level's door before and after. The light tests build
// their own objects and read the active state or intensity back.
class PropMoverTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Settle();
    }

    // The fields are filled in before the first step because the mover works out its target there:
    // on return m_vTarget is the real end point, even when an offset was given.
    ObjectMovement* Prop(Vector3 at, Vector3 movement, Vector3 target) {
        GameObject* prop = GameObject::Create("Prop");
        prop->transform()->SetPosition(at);
        auto* mover = prop->AddComponent<ObjectMovement>();
        mover->bPosition = true;
        mover->m_vMovement = movement;
        mover->m_vTarget = target;
        Step();
        return mover;
    }
    GameObject& Door() { return *GameObject::Find(worldtest::kPropDoor); }
    std::vector<std::string> DoorMaterials() {
        std::vector<std::string> names;
        for (const auto& m : Door().GetComponent<engine::MeshRenderer>()->sharedMaterials())
            names.push_back(m ? m->name() : "(none)");
        return names;
    }
    OutlineObject& DoorOutline() { return *Door().GetComponent<OutlineObject>(); }
};

TEST_F(PropMoverTest, APropMovesByItsOffsetOrToItsTargetInTwoSecondsWhateverTheDistance) {
    struct Case {
        Vector3 movement, target, end;
    };
    const Vector3 at{10, 0, -15};
    // A movement of zero means the target is used. Any other movement is added to the start, and
    // the target given is ignored, as the row with 99s shows.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, -14}, {10, 0, -14}},
        {{0, 5, 0}, {0, 0, 0}, {10, 5, -15}},
        {{8, 0, 0}, {99, 99, 99}, {18, 0, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end.x + c.end.y);
        ObjectMovement* mover = Prop(at, c.movement, c.target);
        EXPECT_EQ(mover->m_vTarget, c.end);
        Step(10);
        // Nothing moves until m_bStartMoving is set.
        EXPECT_EQ(mover->transform()->position(), at);
        mover->m_bStartMoving = true;
        Step(50);
        // Fifty steps are one second, half of the move, so the prop has to be midway whether it
        // travels 1 unit or 8.
        EXPECT_LT(glm::distance(mover->transform()->position(), glm::mix(at, c.end, 0.5f)), 1e-3f);
        EXPECT_FALSE(mover->m_bMovementComplete);
        ASSERT_TRUE(engine().RunUntil([&] { return mover->m_bMovementComplete; }, 60));
        // One step advances the progress by 0.02 / 2 = 0.01, so it may end that far from 1. The
        // position, however, must match the end exactly.
        EXPECT_NEAR(mover->m_fMovementProgress, 1.f, 0.011f);
        EXPECT_EQ(mover->transform()->position(), c.end);
        EXPECT_EQ(mover->m_vStartPosition, at);
        engine().Destroy(mover->gameObject());
    }
}

TEST_F(PropMoverTest, ARecalculatedMoveGoesOnFromWhereThePropStands) {
    ObjectMovement* mover = Prop({10, 0, -15}, {0, 2, 0}, {0, 0, 0});
    mover->m_bStartMoving = true;
    ASSERT_TRUE(engine().RunUntil([&] { return mover->m_bMovementComplete; }, 200));
    mover->RecalcMovement();
    // The offset is added to where the prop stands now: 2 + 2 = 4. The start position keeps its
    // first value, as the last check shows.
    EXPECT_EQ(mover->m_vTarget, Vector3(10, 4, -15));
    EXPECT_TRUE(mover->m_bMovementComplete);  // the caller clears it
    mover->m_bMovementComplete = false;
    ASSERT_TRUE(engine().RunUntil([&] { return mover->m_bMovementComplete; }, 200));
    EXPECT_EQ(mover->transform()->position(), Vector3(10, 4, -15));
    EXPECT_EQ(mover->m_vStartPosition, Vector3(10, 0, -15));
}

TEST_F(PropMoverTest, ATurningPropEndsAtItsEndRotationAndItsTurnsStop) {
    // The target equals the prop's own position and position moves are switched off, leaving the
    // rotation as the only change.
    ObjectMovement* mover = Prop({10, 0, -15}, {0, 0, 0}, {10, 0, -15});
    mover->bPosition = false;
    mover->bRotation = true;
    mover->m_endRotation = {0, 90, 0};
    mover->m_bStartMoving = true;
    Step(10);
    // Every frame of the move adds a turn of 1 degree a second.
    const float turned = engine::math::Angle(mover->transform()->rotation(), engine::Quaternion(1, 0, 0, 0));
    // The turns pile up: one runs in the first frame, two in the second, ten in the tenth. That is
    // 55 turn steps of 0.02 degrees, or 1.1 degrees in all.
    EXPECT_NEAR(turned, kStep * (10 * 11) / 2.f, 0.05f);
    ASSERT_TRUE(engine().RunUntil(
        [&] { return mover->m_bMovementComplete && engine().RunningSequenceCount() == 0; }, 400));
    // The wait above also covers the running sequences, because the flag alone does not tell that
    // the added turns have ended.
    EXPECT_TRUE(mover->RotationDone);
    EXPECT_LT(engine::math::Angle(mover->transform()->rotation(), engine::math::Euler(0, 90, 0)), 0.5f);
}

// Until the guard is passed, anything in a trigger of the current door
// stops every move of the level 6 scene where it is.
TEST_F(PropMoverTest, InLevelSixTheCurrentDoorsTriggerCutsAMoveShortUntilTheGuardIsPassed) {
    struct Case {
        const char* scene;
        int currentDoor;
        bool guardPassed;
        bool cutShort;
    };
    // The first row meets all the conditions for a cut. The others change one each: the guard, the
    // current door, then the scene.
    const Case cases[] = {
        {"Level6_Bridge", 2, false, true},
        {"Level6_Bridge", 2, true, false},
        {"Level6_Bridge", 1, false, false},
        {"Level5_Swamp", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " door " + std::to_string(c.currentDoor));
        // Each case starts on a fresh engine and level, so volumes, movers and the player's place
        // do not carry over from the one before.
        RestartEngine();
        LoadLevel();
        RunAsScene(c.scene);
        GameObject::Create("Level6")->AddComponent<LevelSixScript>()->m_bDoneWithGuard =
            c.guardPassed;
        GameObject* volume = GameObject::Create("Door2RightTrigger");
        volume->transform()->SetPosition({-14, 1, -14});
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetTrigger(true);
        auto* flag = volume->AddComponent<DoorTriggerEnter>();
        // The volume belongs to door 2, so the row with current door 1 must leave the move alone.
        Global::m_L6CurrentDoorNum = c.currentDoor;
        ObjectMovement* mover = Prop({10, 0, -15}, {0, 4, 0}, {0, 0, 0});
        mover->m_bStartMoving = true;
        Step(25);
        // The player enters after half a second, while the prop is still on its way.
        Player()->transform()->SetPosition({-14, 0, -14});
        Step(2);
        EXPECT_TRUE(flag->m_DoorTriggerEntered);
        Step(10);
        if (c.cutShort) {
            EXPECT_TRUE(mover->m_bMovementComplete);
            // A cut move is flagged complete although the prop is still below 1 of its 4 units, so
            // the flag does not prove that the target was reached.
            EXPECT_LT(mover->transform()->position().y, 1.f);
        } else {
            ASSERT_TRUE(engine().RunUntil([&] { return mover->m_bMovementComplete; }, 200));
            EXPECT_EQ(mover->transform()->position().y, 4.f);
        }
    }
}

TEST_F(PropMoverTest, TheOutlineIsAddedOnceAndEveryOutlineGoesWhenTurnedOff) {
    EXPECT_EQ(DoorMaterials(), std::vector<std::string>{"DoorStone"});
    DoorOutline().TurnOnOutline();
    DoorOutline().TurnOnOutline();
    EXPECT_EQ(DoorMaterials(), (std::vector<std::string>{"DoorStone", "Outline"}));
    auto* renderer = Door().GetComponent<engine::MeshRenderer>();
    auto materials = renderer->sharedMaterials();
    // This material was not added by TurnOnOutline, yet it has to go as well because it is an
    // outline too. Moss shows that other materials stay.
    materials.push_back(std::make_shared<engine::Material>("GlowOutline2"));
    materials.push_back(std::make_shared<engine::Material>("Moss"));
    // The list above is a copy, so the change reaches the door only when it is set again.
    renderer->SetSharedMaterials(materials);
    DoorOutline().TurnOffOutline();
    EXPECT_EQ(DoorMaterials(), (std::vector<std::string>{"DoorStone", "Moss"}));
    EXPECT_FALSE(DoorOutline().shaderOn);
}

TEST_F(PropMoverTest, ThePropIsOutlinedWhileThePlayerStandsInItsVolume) {
    Player()->transform()->SetPosition({16, 0, -7});
    // Two steps give the trigger time to notice that the player was put inside the volume.
    Step(2);
    EXPECT_TRUE(DoorOutline().shaderOn);
    EXPECT_EQ(DoorMaterials(), (std::vector<std::string>{"DoorStone", "Outline"}));
    Player()->transform()->SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(DoorMaterials(), std::vector<std::string>{"DoorStone"});
}

TEST_F(PropMoverTest, OutlineProblemsAreLoggedAndChangeNothing) {
    GameObject* bare = GameObject::Create("BareRock");
    auto* outline = bare->AddComponent<OutlineObject>();
    outline->enableOnAwake = true;
    GameObject* volume = GameObject::Create("LonelyVolume");
    volume->AddComponent<TriggerOutline>();
    Step();
    EXPECT_TRUE(m_log.Contains("No material on : BareRock"));
    // With no renderer there is nothing to outline, and the flag must not claim otherwise.
    EXPECT_FALSE(outline->shaderOn);
    EXPECT_TRUE(m_log.Contains("No outline assigned to this object: LonelyVolume"));
}

TEST_F(PropMoverTest, GemLightsComeOnTogetherAndALightFadesUpToThreeOnce) {
    auto* holder = GameObject::Create("GemLights")->AddComponent<LightHolder>();
    for (const char* name : {"GemLight1", "GemLight2"}) {
        GameObject* light = GameObject::Create(name);
        light->SetActive(false);
        holder->lights.push_back(light);
    }
    // An empty slot in the list must be passed over without stopping the other lights.
    holder->lights.push_back(nullptr);
    holder->EnableLights();
    for (const auto& light : holder->lights) {
        if (light) {
            EXPECT_TRUE(light->activeSelf());
        }
    }

    GameObject* lamp = GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    lamp->AddComponent<LightFade>();
    Step(42);
    // The light gains 3 * 0.6 = 1.8 a second, so 42 steps or 0.84 seconds give about 1.51.
    EXPECT_NEAR(light->intensity(), 3.f * 42 * kStep * 0.6f, 1e-3f);
    Step(60);
    // Full strength takes about 1.67 seconds, or 84 steps. After 102 steps the value must be held
    // at 3 and not run past it.
    EXPECT_FLOAT_EQ(light->intensity(), 3.f);
    light->SetIntensity(0.5f);
    Step(10);
    // Once the fade is over it leaves the light alone, so a lower value set later is not raised
    // again.
    EXPECT_FLOAT_EQ(light->intensity(), 0.5f);
}

}  // namespace
}  // namespace world_test
