// The closing scenes: the cliff after Darro's talk down to the foot of the
// ladder, the storm with Hope's talk until the sky clears, and the hub's
// closing cutscene up to the mentor's last talk.

#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "Level7Fixture.h"
#include "engine/gui/GuiModule.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/levels/level7/L7CameraRotation.h"
#include "game/levels/level7/L7FinalCutScene.h"
#include "game/levels/level7/L7WeatherChange.h"
#include "game/levels/level7/Lv7CliffCutScene.h"
#include "game/world/CameraMovement.h"
#include "game/world/ObjectMovement.h"

namespace level7_test {
namespace {

// Plays the level's three closing sequences, each from its own fixture and each driven by one
// component that moves on frame by frame. The cliff goes through the values of SceneStatus, from
// the walk to the rock to the foot of the ladder. The storm runs on a clock that is paused for
// Hope's talk and has to be released by UnPause(). The finale fades to white, raises the shield
// and hands over to the camera's circle. The tests wait for each stage in turn, because a later
// stage is reached only through the earlier ones.
class CliffTest : public Level7Test {
protected:
    Lv7CliffCutScene& Cliff() { return On<Lv7CliffCutScene>("Level7"); }
};

TEST_F(CliffTest, DarrosTalkLeadsDownTheCliffToTheLaddersFoot) {
    // Starting six units short of the rock gives the walk some length, so MovingToRock can still
    // be seen one step after the talk.
    PutPlayerAt(PointOf("InFrontOfRock") + engine::Vector3(0, 0, -6));
    Global::CurrentInteractNPC() = "Darro";
    Runner().SetEnabled(true);
    ASSERT_EQ(Runner().GetCurrentScene(), "L7DarroScene1");
    PressNext();
    Step();
    EXPECT_EQ(Cliff().SceneStatus, Lv7CliffScene::MovingToRock);
    EXPECT_TRUE(Movement().m_bMovingToPosition());

    ASSERT_TRUE(StepUntil([&] { return Cliff().SceneStatus == Lv7CliffScene::TavikFlyAtRock; }, 5.f));
    EXPECT_LT(glm::distance(PlayerPosition(), PointOf("InFrontOfRock")), 0.5f);
    EXPECT_TRUE(world::FindObjectAnyState("CliffTavik0")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Cliff().SceneStatus == Lv7CliffScene::PlayerClimbDown1; }, 5.f));
    EXPECT_FALSE(world::FindObjectAnyState("LadderRock")->activeSelf()) << "the rock has fallen";
    EXPECT_FALSE(world::FindObjectAnyState("CliffTavik0")->activeSelf());
    EXPECT_FALSE(On<CameraMovement>("Main Camera").m_bCameraLookAt);

    ASSERT_TRUE(StepUntil([&] { return Cliff().SceneStatus == Lv7CliffScene::TalkToTui; }, 3.2f));
    EXPECT_LT(glm::distance(PlayerPosition(), PointOf("LadderPos2")), 0.01f);
    ASSERT_TRUE(StepUntil([&] { return Runner().IsEnabled(); }, 20.f)) << "Hope lands and talks";
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_EQ(Runner().m_currentTuiScene(), "L7HopeScene2");
    EXPECT_FALSE(Movement().GetMovement());

    // Hope's follow-up, once her talk ends: on the ladder again for the last stretch.
    Runner().SetEnabled(false);
    // Does by hand what follows the talk. The status is set last, so the second climb finds the
    // player and the start point already in place, one unit above LadderPos3.
    Player()->transform()->SetPosition(PointOf("LadderPos3") + engine::Vector3(0, 1, 0));
    Cliff().start = PlayerPosition();
    Cliff().SceneStatus = Lv7CliffScene::PlayerClimbDown2;
    ASSERT_TRUE(StepUntil([&] { return Cliff().SceneStatus == Lv7CliffScene::End; }, 3.2f));
    EXPECT_LT(glm::distance(PlayerPosition(), PointOf("LadderEndPosition")), 0.05f);
    EXPECT_TRUE(Movement().m_bMovement) << "free at the foot of the cliff";
}

class StormTest : public Level7Test {
protected:
    L7WeatherChange& Storm() { return On<L7WeatherChange>("WeatherChange"); }
    static float Intensity(const char* light) { return On<engine::Light>(light).intensity(); }
    // Returns with Hope's talk open, the sky dark and the storm's clock paused. The 25 seconds
    // have to cover both the darkening and her flight.
    void StartStorm() {
        Storm().SetEnabled(true);
        ASSERT_TRUE(StepUntil([&] { return Runner().IsEnabled(); }, 25.f)) << "Hope lands and talks";
    }
};

TEST_F(StormTest, TheStormDarkensWaitsOutHopesTalkAndClears) {
    StartStorm();
    // An absolute tolerance is used because the target is 0, where EXPECT_FLOAT_EQ would reject
    // even a tiny remainder of the fade.
    EXPECT_NEAR(Intensity("Light Main"), 0.f, 1e-5f);
    EXPECT_NEAR(Intensity("Light Rim"), 0.f, 1e-5f);
    EXPECT_NEAR(engine::RenderSettings::fogDensity(), 0.01f, 1e-5f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color(0.14f, 0.13f, 0.2f, 1.f));
    EXPECT_TRUE(On<engine::ParticleSystem>("Rain Level7").isPlaying());
    EXPECT_EQ(Runner().m_currentTuiScene(), "L7HopeScene3");
    EXPECT_TRUE(Storm().paused);

    // However long the talk lasts, the sky does not clear during it.
    Runner().SetEnabled(false);
    // Two things hold back the clearing: the paused clock and a running talk. Releasing the clock
    // and opening the runner again leaves only the second, so the 30 seconds test it alone.
    Storm().UnPause();
    Runner().SetEnabled(true);
    Seconds(30.f);
    EXPECT_FALSE(Storm().m_bFadeOutStarted);
    EXPECT_FALSE(Movement().IsAfterTheStrom());

    Runner().SetEnabled(false);
    // The clearing has long been due by now, so it starts as soon as the runner is off and must be
    // finished within 3 seconds.
    ASSERT_TRUE(StepUntil([&] { return !Storm().IsEnabled(); }, 3.f));
    EXPECT_TRUE(Movement().IsAfterTheStrom());
    EXPECT_FLOAT_EQ(Intensity("Light Main"), 0.7f);
    EXPECT_FLOAT_EQ(Intensity("Light Rim"), 0.3f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.01f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color(0.235f, 0.168f, 0.56f, 1.f));
    EXPECT_FALSE(world::FindObjectAnyState("Rain Level7")->activeSelf());
    EXPECT_TRUE(Movement().m_bMovement);
}

TEST_F(StormTest, TheSkyClearsEighteenSecondsOfRunningClockAfterTheStormBegan) {
    StartStorm();
    Runner().SetEnabled(false);
    // The clock is read while paused, so five seconds later it must be exactly the same number and
    // needs no tolerance.
    const float pausedAt = Storm().m_fTime;
    Seconds(5.f);
    EXPECT_EQ(Storm().m_fTime, pausedAt) << "the clock stands still until the talk's follow-up";
    Storm().UnPause();
    EXPECT_FALSE(Movement().GetMovement());
    // The darkening and Hope's flight ran on the clock; the rest is due now.
    const float due = (9.f - (pausedAt - Storm().m_fWaitTime)) * 2.f;
    // Nine units of the clock last 18 seconds, so each unit still missing takes two. If the clock
    // had used 5 units when it was paused, (9 - 5) * 2 = 8 seconds would be left. The checks lie
    // 0.1 seconds before and 0.1 seconds after that moment.
    Seconds(due - 0.1f);
    EXPECT_FALSE(Storm().m_bFadeOutStarted);
    Seconds(0.2f);
    EXPECT_TRUE(Storm().m_bFadeOutStarted);
}

class FinaleTest : public Level7Test {
protected:
    // Replaces the base class's set-up, which therefore does not run; the finale needs the canyon
    // loaded with this argument set.
    void SetUp() override { LoadCanyon(true); }
    L7FinalCutScene& Finale() { return On<L7FinalCutScene>("LevelS"); }
    // An empty result means the white screen was not drawn at all, which differs from drawn with
    // alpha 0: after the fade it is still drawn, but clear. If several records match, the last one
    // counts.
    std::optional<float> WhiteAlpha() {
        std::optional<float> alpha;
        for (const engine::DrawRecord& r : engine().GetModule<engine::GuiModule>().drawRecords())
            if (r.style == "FinalCutWhiteScreen") alpha = r.color.a;
        return alpha;
    }
};

TEST_F(FinaleTest, TheIslandIsMendedTheShieldRisesAndThePlayerMeetsTheMentor) {
    Finale().SetEnabled(true);
    Step();
    ASSERT_TRUE(WhiteAlpha().has_value());
    EXPECT_LT(*WhiteAlpha(), 0.05f);
    Seconds(1.7f);
    // Half white after about 1.7 seconds puts full white near 3.4 seconds if the fade is even,
    // well inside the 2 more seconds allowed next.
    EXPECT_NEAR(*WhiteAlpha(), 0.5f, 0.05f) << "whiting out";
    // The comparison is exact, so the fade has to end on 1 itself. The island's two meshes are
    // checked at that moment, as the swap belongs under the full white.
    ASSERT_TRUE(StepUntil([&] { return Finale().m_fFadeInAlpha == 1.f; }, 2.f));
    EXPECT_FALSE(On<engine::MeshRenderer>("IslandBridge").IsEnabled());
    EXPECT_TRUE(On<engine::MeshRenderer>("LevelS_fixed").IsEnabled());
    ASSERT_TRUE(StepUntil([&] { return Finale().m_bShieldRaising; }, 3.6f));
    EXPECT_EQ(*WhiteAlpha(), 0.f);
    EXPECT_TRUE(On<engine::ParticleSystem>("ShieldSparkles").isPlaying());

    // The circle sits on the main camera and is waited for here, because the finale enables it
    // only after the shield has risen.
    L7CameraRotation& circle = On<L7CameraRotation>("Main Camera");
    ASSERT_TRUE(StepUntil([&] { return circle.IsEnabled(); }, 2.5f)) << "once the shield has risen";
    Step();
    EXPECT_FALSE(Movement().GetMovement());
    ASSERT_TRUE(StepUntil([&] { return circle.m_bCameraIsRotating; }, 30.f)) << "past a quarter turn";
    // The circle's stages are waited for in order, rotating first and moving to the point second,
    // and the sparkles must have stopped by the second.
    ASSERT_TRUE(StepUntil([&] { return circle.m_bMovingToPoint; }, 60.f)) << "nearly all the way round";
    EXPECT_FALSE(On<engine::ParticleSystem>("ShieldSparkles").emission().enabled);
    EXPECT_TRUE(WhiteAlpha().has_value()) << "the clear white screen stays until the end";

    // The circle switches itself off last, so everything it leaves behind is checked from here on:
    // the finale ended, the player at point 30001 and the mentor ready for a new talk.
    ASSERT_TRUE(StepUntil([&] { return !circle.IsEnabled(); }, 10.f));
    EXPECT_FALSE(Finale().IsEnabled());
    EXPECT_LT(glm::distance(PlayerPosition(), PointOf("30001")), 0.5f);
    auto& mentor = On<CharacterInteraction>("Mentor");
    EXPECT_TRUE(mentor.IsEnabled());
    EXPECT_EQ(mentor.InteractionRadius, 12.f);
    // The mentor must count as not yet spoken to, so that the player can start the last talk with
    // him.
    EXPECT_FALSE(mentor.Interacted());
    EXPECT_EQ(Runner().GetCurrentScene(), "L7MentorScene4");
}

}  // namespace
}  // namespace level7_test
