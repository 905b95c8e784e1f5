// The level 2 ice cave: the ice fall with its camera shake and icicles, the
// ice door melting stage by stage as fires are lit, the fire-opened cave
// door, the frost on the player and the yeti in the ice.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/level2/IceCave.h"
#include "engine/anim/Animation.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/levels/IceCaveDoor.h"
#include "game/levels/IceDoorObjMovement.h"
#include "game/levels/IceDropLv2.h"
#include "game/levels/MeltIceYeti.h"
#include "game/levels/PlayerFreeze.h"
#include "game/levels/levelscript/LevelTwoScript.h"
#include "game/world/CameraShake.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerEffect.h"
#include "game/world/triggerflags/TriggerFlags.h"
#include "tests/game/levels/LevelEventsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the level 2 ice cave built by its own scene code and checks its chain of events. The level
// script takes the ice fall and the count of lit fires, and passes work on to the camera shake,
// the icicles and the melting slabs; the end of the last melt also turns off the frost and the
// icicles. The cave door, the frost gauge and the yeti's ice run on their own scripts, which hold
// and free the player and start Hope's talks. Tests place the player, set flags or click, then
// step frames until a state is reached.
class IceCaveTest : public levels_test::LevelEventsTest {
protected:
    void SetUp() override { Open(); }
    // Can be called again within a test to load the cave afresh with a change; the callback gets
    // the root after the floor has been added.
    void Open(Build after = {}) {
        OpenLevel(2, level2::MakeIceCave, [after](GameObject& root) {
            // The cave runs on beyond the test level's floor.
            GameObject* floor = GameObject::Create("IceCaveFloor");
            // The box is 50 long and 1 high, so it covers z from 20 to 70 with its top at height
            // 0.
            floor->transform()->SetPosition({0, -0.5f, 45});
            floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 50});
            if (after) after(root);
        });
        // Fetched anew on every load, since an earlier pointer belongs to the cave that was
        // replaced.
        script = &On<LevelTwoScript>("Level2");
    }
    // Adds the fires one at a time, because a stage starts only when the count is exactly its own;
    // four fires therefore pass through the count of two on the way.
    void LightFires(int count) {
        for (int i = 0; i < count; ++i) script->AddCurrentNumMeltedIce(1);
    }
    float Height(const char* name) { return Find(name)->transform()->position().y; }
    CameraShake& Shake() { return On<CameraShake>("Main Camera"); }
    IceDropLv2& Icicles() { return On<IceDropLv2>("Level2"); }
    LevelTwoScript* script = nullptr;
};

// ---- the ice fall ----

TEST_F(IceCaveTest, IceFallShakesTheCameraHoldsThePlayerThenTheIciclesFall) {
    StandAt("IceFallCollider");
    Step();
    EXPECT_TRUE(script->m_bTriggeredIceFall);
    EXPECT_TRUE(Shake().IsEnabled());
    EXPECT_FALSE(PlayerFree());
    EXPECT_FALSE(Icicles().m_bIsDropping);
    // Read once the shake is on, so it is the resting place that the jolts are measured from.
    const Vector3 origin = Shake().originPosition;
    Step();
    EXPECT_NE(MainCamera()->transform()->position(), origin) << "the camera jolts";
    EXPECT_LE(glm::distance(MainCamera()->transform()->position(), origin), 0.2f);

    // 96 frames since the shake was enabled, just short of the hundred it lasts; the five below
    // take it to 101.
    Step(95);
    EXPECT_TRUE(Shake().IsEnabled()) << "0.2 falling by 0.002 lasts a hundred frames";
    EXPECT_FALSE(PlayerFree());
    Step(5);
    EXPECT_FALSE(Shake().IsEnabled());
    EXPECT_TRUE(PlayerFree());
    // The source in the entry shows that the shake itself gave the movement back.
    EXPECT_EQ(Global::LastEntry, "^^SetMovement^^: True FROM:CameraShake");
    // The icicles start a frame after the shake has ended, not together with it.
    Step();
    EXPECT_TRUE(Icicles().m_bIsDropping);
    StandAt(Vector3(0, 0, 0));
    Step(30);
    EXPECT_FALSE(script->m_bTriggeredIceFall && Shake().IsEnabled()) << "once";
}

TEST_F(IceCaveTest, IciclesLandBurstBackToTheirPlaceAndFallAgain) {
    // Starts the fall directly, without the ice fall and its shake.
    Icicles().m_bIsDropping = true;
    const float start = Height(level2::kIcicles[0]);
    Step(10);
    EXPECT_LT(Height(level2::kIcicles[0]), start);
    // 6 units at 2 to 4 per second: down within 3 s, and back up.
    bool landed = false;
    // The slowest fall takes 6 / 2 = 3 s, or 150 frames; with the ten already stepped this allows
    // 170.
    for (int frame = 0; frame < 160 && !landed; ++frame) {
        Step();
        landed = !Icicles().Dropping[0];
    }
    ASSERT_TRUE(landed);
    // The icicle is back at its starting height by the frame in which its Dropping entry goes
    // false.
    EXPECT_FLOAT_EQ(Height(level2::kIcicles[0]), start);
    EXPECT_NE(Find("SnowPuff(Clone)"), nullptr) << "snow bursts where it landed";
    ASSERT_TRUE(StepUntil([&] { return Icicles().Dropping[0]; }, std::chrono::seconds(3)));
}

// ---- the melting ice door ----

TEST_F(IceCaveTest, EachStageStartsAtItsExactFireCountAndTheLastEndsTheCold) {
    const float top = Height("TopIce");
    const float bottom = Height("BottomIce");
    LightFires(1);
    Step();
    EXPECT_FALSE(script->m_bPlayCutScene);
    LightFires(1);
    // Checked without a step in between: adding the second fire starts the stage within the call.
    EXPECT_TRUE(script->m_bPlayCutScene) << "two fires start stage 0";
    EXPECT_FALSE(PlayerFree());
    EXPECT_TRUE(Camera().m_bCameraLookAt);
    // The stage's melt takes more than 60 frames and at most 120, so the index must not have moved
    // yet.
    Step(60);
    EXPECT_EQ(script->CurrentIceMeltIndex, 0) << "the stage ends when its melt does";
    Step(60);
    EXPECT_EQ(script->CurrentIceMeltIndex, 1);
    EXPECT_FALSE(script->m_bPlayCutScene);
    EXPECT_TRUE(PlayerFree());
    EXPECT_FALSE(Camera().m_bCameraLookAt);
    EXPECT_NEAR(Height("TopIce"), top + 0.8f, 1e-4f);
    EXPECT_NEAR(Height("BottomIce"), bottom - 0.4f, 1e-4f);

    LightFires(1);
    EXPECT_FALSE(script->m_bPlayCutScene) << "three fires are no stage";
    LightFires(1);
    EXPECT_TRUE(script->m_bPlayCutScene);
    Step(120);
    EXPECT_EQ(script->CurrentIceMeltIndex, 2);
    // The second stage adds 1.2 to the first stage's 0.8, which makes 2.0 above the start.
    EXPECT_NEAR(Height("TopIce"), top + 2.f, 1e-4f);
    // The end of the last stage also turns off the frost and the icicles, so the cold cannot go on
    // once the door is open.
    EXPECT_FALSE(On<PlayerFreeze>("Boy").IsEnabled());
    EXPECT_FALSE(Icicles().IsEnabled());
    // A fifth fire is still counted, but with both stages done it matches none.
    LightFires(1);
    EXPECT_FALSE(script->m_bPlayCutScene) << "the door is open";
    EXPECT_EQ(script->CurrentNumMeltedIce, 5);
}

TEST_F(IceCaveTest, ClosingTheIceDoorUndoesEveryStageOnlyOnceASecondHasBegun) {
    const float top = Height("TopIce");
    LightFires(2);
    Step(120);
    // Only stage 0 has run, so this call must leave the slabs where they are.
    script->CloseIceDoor();
    Step(120);
    EXPECT_NEAR(Height("TopIce"), top + 0.8f, 1e-4f) << "after the first stage the door stays";
    LightFires(2);
    Step(120);
    script->CloseIceDoor();
    Step(120);
    // Both stages are undone by the one call: 0.8 + 1.2 = 2.0 down, back to the starting height.
    EXPECT_NEAR(Height("TopIce"), top, 1e-4f);
    script->CloseIceDoor();
    Step(120);
    EXPECT_NEAR(Height("TopIce"), top - 2.f, 1e-4f) << "each call moves the slabs again";
}

TEST_F(IceCaveTest, ShortStageArraysAreReportedAndTheirStagesSkipped) {
    // Leaves one entry where two stages need one each, and reloads so that the script checks its
    // arrays again.
    Open([](GameObject& root) { root.GetComponent<LevelTwoScript>()->IceBelowMeltPosY = {-0.4f}; });
    EXPECT_TRUE(m_log.Contains("<LevelTwoScript_Error>: IceBelowMeltPosY holds 1 entries, 2 needed"));
    const float top = Height("TopIce");
    LightFires(4);
    Step(120);
    // After 120 frames a stage could have come and gone, so the unchanged slab height below is
    // what proves that neither ran, not even the one that had its entry.
    EXPECT_FALSE(script->m_bPlayCutScene);
    EXPECT_TRUE(PlayerFree());
    EXPECT_FLOAT_EQ(Height("TopIce"), top);
    EXPECT_EQ(m_log.Count("IceBelowMeltPosY holds"), 1) << "reported once";
}

// ---- the cave door ----

class CaveDoorTest : public IceCaveTest {
protected:
    GameObject* Door() { return Global::GetGameObjectByID("32003"); }
    IceCaveDoor& TheDoor() { return *Door()->GetComponent<IceCaveDoor>(); }
    // Seen from close up, so that nothing else takes the click.
    void ClickDoor() {
        // The player stands 7 units in front of the door, far enough to have to walk to it, while
        // the camera is only 1.5 units away. SnapCameraTo takes the point to look at first, then
        // the camera's place.
        const Vector3 door = Door()->transform()->position();
        StandAt(Vector3(door.x, 0, door.z - 7));
        Camera().SnapCameraTo(door, {door.x, 1.5f, door.z - 1.5f});
        ClickOn(Door());
    }
};

TEST_F(CaveDoorTest, WithoutTheFireHopeComesToTheDoorEachTime) {
    // Two rounds show that a failed attempt does not use the door up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ClickDoor();
        EXPECT_TRUE(Movement().m_bMovingToPosition());
        ASSERT_TRUE(StepUntil([&] { return TheDoor().m_birdStartFlying; }));
        EXPECT_FALSE(PlayerFree());
        ASSERT_TRUE(StepUntil([&] { return TheDoor().m_hopeTalkFinished; }));
        EXPECT_EQ(Runner().m_currentTuiScene(), "L2HopeScene1");
        EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
        EXPECT_TRUE(Runner().IsEnabled());
        // Hope's follow-up lets the player go and the door be tried again.
        Runner().SetEnabled(false);
        // Clears the door's progress flags; without it the second round's waits would be met at
        // once by the first round's state.
        TheDoor().Reset();
        Movement().SetMovement(true, "test");
        Step();
    }
    EXPECT_TRUE(TheDoor().IsEnabled());
}

TEST_F(CaveDoorTest, WithTheFireThePlayerShootsItOpen) {
    // Given by hand in place of earning the fire in the level.
    TheDoor().m_bGotL2OpenDoorFire = true;
    ClickDoor();
    ASSERT_TRUE(StepUntil([&] { return TheDoor().m_bDoorCanOpen; }));
    Step();
    // The door may open before the halves move, so the two states have to be waited for
    // separately.
    EXPECT_FALSE(Mover("32009").m_bStartMoving) << "not before the shot has played";
    ASSERT_TRUE(StepUntil([&] { return Mover("32009").m_bStartMoving; }));
    EXPECT_TRUE(Mover("32010").m_bStartMoving);
    // The closed door is hidden while its halves swing in its place; its collider must be off too,
    // by the time the script ends, to let the player through.
    EXPECT_FALSE(Door()->GetComponent<engine::Renderer>()->IsEnabled());
    ASSERT_TRUE(StepUntil([&] { return !TheDoor().IsEnabled(); }));
    EXPECT_EQ(Runner().m_currentTuiScene(), "L2HopeScene2");
    EXPECT_TRUE(PlayerFree());
    EXPECT_FALSE(Door()->GetComponent<engine::MeshCollider>()->IsEnabled());
    EXPECT_TRUE(TheDoor().m_bGotL2OpenDoorFire) << "Hope's door talk does not come back";
}

TEST_F(CaveDoorTest, AClickOnSomethingElseDoesNothing) {
    StandAt(Vector3(10, 0, 3));
    // Turned away: the far wall behind the player takes the click.
    Camera().SnapCameraTo({10, 1.5f, 0}, {10, 1.5f, 8.5f});
    engine::InputDriver::Click({512, 384});
    Step(3);
    EXPECT_FALSE(TheDoor().m_bDoorOpenClicked);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
}

TEST_F(CaveDoorTest, AHalfSwingsFasterAndFasterUntilItsGateIsEntered) {
    GameObject* half = Global::GetGameObjectByID("32009");
    auto& swing = *half->GetComponent<IceDoorObjMovement>();
    swing.m_bStartMoving = true;
    // The angle goes -0.25, -0.5, -0.75, -1.0 over the four frames.
    Step(4);
    EXPECT_FLOAT_EQ(swing.m_fAngle, -1.f) << "a quarter degree more each frame";
    const engine::Quaternion turned = half->transform()->rotation();
    EXPECT_NE(turned, engine::Quaternion(1, 0, 0, 0));
    // Set by hand in place of a collision; the half must stop on the next frame and keep exactly
    // the same rotation.
    On<LeftDoorTriggerEnter>("LeftDoorTrigger").m_leftDoorTriggerEntered = true;
    Step();
    EXPECT_TRUE(swing.m_bMovementComplete);
    Step(3);
    EXPECT_EQ(half->transform()->rotation(), turned) << "stopped";
}

// ---- the frost ----

TEST_F(IceCaveTest, FourIcicleHitsFreezeThePlayerForASecondThenPutItBack) {
    auto& frost = On<PlayerFreeze>("Boy");
    auto& overlay = On<engine::OverlayTexture>("Overlay");
    // Well away from FrostResetPos, so that being found there later proves the player was moved.
    StandAt(Vector3(0, 0, -12));
    struct Stage {
        const char* texture;
        bool shown;
    };
    const Stage stages[] = {{"FrostStage1", true}, {"FrostStage2", true}, {"FrostStage3", true}, {"FrostStage4", true}};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.texture);
        // Adds what one hit adds, without needing an icicle to land.
        frost.fFreezeGauge += frost.numberIncrease;
        Step();
        EXPECT_EQ(overlay.texture()->name(), stage.texture);
        EXPECT_EQ(overlay.IsEnabled(), stage.shown);
    }
    EXPECT_FALSE(PlayerFree());
    // 50 frames of 0.02 s are the one second of freezing; the gauge, the movement and the position
    // are all reset by its end.
    Step(50);
    EXPECT_FLOAT_EQ(frost.fFreezeGauge, 0.f);
    EXPECT_TRUE(PlayerFree());
    EXPECT_LT(glm::distance(PlayerPosition(), Find("FrostResetPos")->transform()->position()), 0.2f);
    // The overlay goes a frame after the gauge is emptied, because it follows the gauge's new
    // value.
    Step();
    EXPECT_FALSE(overlay.IsEnabled());

    StandAt("FrostFinishPos");
    Step(2);
    EXPECT_FALSE(frost.IsEnabled()) << "the end of the frost zone";
}

TEST_F(IceCaveTest, AFallingIcicleCountsAsAHit) {
    auto& frost = On<PlayerFreeze>("Boy");
    GameObject* icicle = Find(level2::kIcicles[1]);
    // Straight below the second icicle, on the floor, so that its fall has to meet the player.
    StandAt(Vector3(icicle->transform()->position().x, 0, icicle->transform()->position().z));
    Icicles().m_bIsDropping = true;
    ASSERT_TRUE(StepUntil([&] { return frost.fFreezeGauge > 0.f; }, std::chrono::seconds(4)));
    // The exact value shows that a single fall counts once, even if the icicle touches the player
    // for several frames.
    EXPECT_FLOAT_EQ(frost.fFreezeGauge, 2.f);
}

// ---- the yeti ----

TEST_F(IceCaveTest, TheYetiIsFreedByThreeHitsOnEachBlockAfterHopesTalk) {
    auto& melt = On<MeltIceYeti>("YetiIceMelt");
    StandAt("YetiZone");
    Step();
    EXPECT_EQ(melt.MeltStatus, MeltIceYeti::IceMeltRoutine::WalkingToDestination);
    ASSERT_TRUE(StepUntil([&] { return Runner().m_currentTuiScene() == "L2HopeScene3"; }));
    EXPECT_FALSE(PlayerFree());
    // The scene's name is set before the runner is enabled, so the test waits for each in turn.
    ASSERT_TRUE(StepUntil([&] { return Runner().IsEnabled(); }));
    // Hope's talk ends through her follow-up.
    Runner().SetEnabled(false);
    // The script takes the talk as over when the runner is off and this scene is current; both are
    // set by hand here.
    Runner().m_currentTuiScene() = "L2TuiTerminateScene";
    Step();
    EXPECT_EQ(melt.MeltStatus, MeltIceYeti::IceMeltRoutine::FireAtIce);
    EXPECT_FALSE(Icicles().IsEnabled());

    auto* staff = dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect());
    ASSERT_NE(staff, nullptr);
    for (const char* block : level2::kYetiIce) {
        for (int hit = 0; hit < 3; ++hit) {
            SCOPED_TRACE(std::string(block) + " hit " + std::to_string(hit));
            // Seen from the player's side, a few steps back.
            Camera().SnapCameraTo(Find(block)->transform()->position(), {0, 1, 55});
            // The screen position is taken after the camera has been moved, and again for each
            // event, since it depends on the view.
            engine::InputDriver::MoveMouse(OnScreen(Find(block)));
            engine::InputDriver::PressMouse(OnScreen(Find(block)));
            Step();
            engine::InputDriver::ReleaseMouse(OnScreen(Find(block)));
            EXPECT_TRUE(melt.m_bAttackingIce);
            // A new hit may be aimed only when the last has finished, so each of the three is
            // waited out.
            ASSERT_TRUE(StepUntil([&] { return !melt.m_bAttackingIce; }, std::chrono::seconds(2)));
        }
        // The block disappears after its third hit; the script ends only when every block in the
        // list is gone.
        EXPECT_FALSE(Find(block)->GetComponent<engine::Renderer>()->IsEnabled());
    }
    Step();
    EXPECT_FALSE(melt.IsEnabled());
    EXPECT_TRUE(PlayerFree());
    EXPECT_TRUE(Find("Yeti")->GetComponent("CharacterInteraction")->IsEnabled());
}

}  // namespace
