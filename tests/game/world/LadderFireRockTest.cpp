// The props the player taps: the level 4 ladder, the level 2 cave fires and
// the sinking rocks of the level 3 rock game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Cursor.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/screens/MouseCursorChange.h"
#include "game/world/CaveFireInteraction.h"
#include "game/world/DropRock.h"
#include "game/world/LadderInteraction.h"
#include "game/world/LadderTrigger.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/game/world/WorldStandIns.h"

namespace world_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// The foot is the point the taps aim at and the height where climbing starts. The top is where the
// player is put at the end, two units further along x and 4.5 higher.
const Vector3 kFoot{14, 0.5f, 4};
const Vector3 kTop{16, 5, 4};

// Shared fixture for the ladder, fire and rock tests, which the last two extend. A test puts the
// player somewhere, taps a world point through the camera, and reads the result from the prop's
// flags, the player's clip and control, and the log of control changes.
class TappedPropsTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevelWith([] {
            GameObject::Create("Level2")->AddComponent<LevelTwoScript>();
            GameObject::Create("GUI")->AddComponent<MouseCursorChange>();
        });
        // The level 4 script's player height: the player's two-unit collider.
        WorldHooks::levelFourPlayerHeight = [] { return 2.f; };
        Settle();
    }

    // A tap on the point, seen from `from` with nothing in between.
    void TapAt(Vector3 point, Vector3 from) {
        // Looking straight at the point puts it at the middle of the 1024 by 768 screen, so each
        // tap can use the same pixel (512, 384).
        Camera().SnapCameraTo(point, from);
        engine::InputDriver::MoveMouse({512, 384});
        // The pointer needs a frame on its target before the click, and the click needs another to
        // be handled.
        Step();
        engine::InputDriver::Click({512, 384});
        Step();
    }
    void StandAt(Vector3 at) {
        Player()->transform()->SetPosition(at);
        Step(2);
    }
    bool PlayerPlays(const char* clip) {
        return Player()->GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    // Searches for part of an entry, so a tag also matches longer ones that begin with it:
    // "LadderInteraction" is found in "LadderInteraction2" too.
    bool Logged(const std::string& tag) {
        for (const std::string& entry : Global::debugControls) {
            if (entry.find(tag) != std::string::npos) return true;
        }
        return false;
    }
    LadderInteraction& Ladder() {
        return *GameObject::Find(worldtest::kLadder)->GetComponent<LadderInteraction>();
    }
    // Stands half a unit from the foot in x and z, inside its volume, and taps it. Nothing is
    // checked here, so tests that depend on it look at m_bOnThisLadder or at the climb itself.
    void Mount() {
        StandAt({14.5f, 0, 4.5f});
        TapAt(kFoot, {11, 1, 1});
    }
};

TEST_F(TappedPropsTest, ATapOnTheFootFromOutsideItLeavesTheLadderAlone) {
    // The tap is the same as in Mount and only the player's place differs, so a refusal can only
    // come from standing outside the volume.
    StandAt({12, 0, 0});
    TapAt(kFoot, {11, 1, 1});
    EXPECT_FALSE(Ladder().m_bOnThisLadder);
    EXPECT_TRUE(Movement().GetMovement());
}

TEST_F(TappedPropsTest, ATapInTheFootVolumePutsThePlayerOnTheLadderFacingIt) {
    Mount();
    ASSERT_TRUE(Ladder().m_bOnThisLadder);
    EXPECT_TRUE(Logged("False FROM:LadderTrigger"));
    EXPECT_TRUE(Movement().IsOnLadder());
    // Wherever in the volume the player stood, it is moved to half a unit before the foot on x and
    // turned along +x towards the ladder.
    EXPECT_LT(glm::distance(PlayerPosition(), kFoot + Vector3(-0.5f, 0, 0)), 1e-3f);
    EXPECT_NEAR(PlayerForward().x, 1.f, 1e-3f);
    EXPECT_TRUE(PlayerPlays("climb"));
    // With no input the player hangs in the held climbing pose, silent.
    Step(10);
    EXPECT_LT(glm::distance(PlayerPosition(), kFoot + Vector3(-0.5f, 0, 0)), 1e-3f);
    // The climb clip stays on at speed 0, which holds the pose. Climbing up sets the speed to 1
    // and climbing down to -1, which runs the clip backwards.
    EXPECT_EQ(Player()->GetComponent<engine::Animation>()->GetState("climb")->speed(), 0.f);
    EXPECT_TRUE(m_log.Contains("Touch Ladder"));
    EXPECT_TRUE(Logged("True FROM:LadderInteraction"));

    // A second tap while on the ladder changes nothing.
    const float height = Ladder().fPlayerPositionOnLadder;
    Hold(KeyCode::UpArrow);
    Step(10);
    Release(KeyCode::UpArrow);
    // The axis the key feeds dies down over a few frames.
    Step(30);
    const Vector3 climbed = PlayerPosition();
    TapAt(kFoot, {11, 1, 1});
    EXPECT_EQ(PlayerPosition(), climbed);
    // The height was read before the climb, so being above it shows that the second tap did not
    // put the player back at the foot.
    EXPECT_GT(Ladder().fPlayerPositionOnLadder, height);
}

TEST_F(TappedPropsTest, ClimbingUpPutsThePlayerAtTheTopAndFreesIt) {
    Mount();
    Hold(KeyCode::UpArrow);
    // At 0.02 seconds a frame, ten frames climb 3 * 0.2 = 0.6 units, from y 0.5 to 1.1.
    Step(10);
    // Three units a second, straight up.
    EXPECT_NEAR(PlayerPosition().y, kFoot.y + 3.f * 10 * kStep, 1e-3f);
    EXPECT_EQ(Player()->GetComponent<engine::Animation>()->GetState("climb")->speed(), 1.f);
    // From the foot at 0.5 to the top at 0 + 10 / 2 - 2 / 2 = 4.
    ASSERT_TRUE(engine().RunUntil([&] { return !Ladder().m_bOnThisLadder; }, 100));
    Release(KeyCode::UpArrow);
    // Climbing ends near height 4, but the player is then set exactly on the top point at y 5, so
    // this compares without a tolerance.
    EXPECT_EQ(PlayerPosition(), kTop);
    EXPECT_TRUE(PlayerPlays("idle"));
    EXPECT_TRUE(Logged("True FROM:LadderInteraction2"));
    EXPECT_FALSE(Movement().IsOnLadder());
}

TEST_F(TappedPropsTest, ALadderThatLeadsNowhereHoldsThePlayerAtTheTopUntilItClimbsDown) {
    Ladder().m_bCorrectLadder = false;
    Mount();
    Hold(KeyCode::UpArrow);
    // A hundred frames would climb six units, while only 3.5 lie between foot and top. The height
    // staying near 4 therefore shows that the climb is held there.
    Step(100);
    Release(KeyCode::UpArrow);
    EXPECT_TRUE(Ladder().m_bOnThisLadder);
    // The tolerance is the climb of a single frame, as the limit may be passed by part of a step.
    // The same holds for the foot further down.
    EXPECT_NEAR(Ladder().fPlayerPositionOnLadder, 4.f, 3.f * kStep);
    Hold(KeyCode::DownArrow);
    Step(5);
    EXPECT_EQ(Player()->GetComponent<engine::Animation>()->GetState("climb")->speed(), -1.f);
    ASSERT_TRUE(engine().RunUntil([&] { return !Ladder().m_bOnThisLadder; }, 100));
    Release(KeyCode::DownArrow);
    EXPECT_NEAR(PlayerPosition().y, kFoot.y, 3.f * kStep);
    EXPECT_TRUE(Logged("True FROM:LadderInteraction3"));
    EXPECT_TRUE(PlayerPlays("idle"));
}

TEST_F(TappedPropsTest, AMovingEndPointTakesThePlayerToTheMiddleOfItsCollider) {
    GameObject* ledge = GameObject::Create("MoveLedge");
    ledge->transform()->SetPosition({16, 5, 4});
    auto* box = ledge->AddComponent<engine::BoxCollider>();
    // The centre is an offset from the object, so the player should end at (16 + 1, 5 + 0.5, 4) =
    // (17, 5.5, 4) and not at the object's own position.
    box->SetCenter({1, 0.5f, 0});
    Ladder().EndPos = ledge;
    Mount();
    // W climbs just as the up arrow does in the other tests.
    Hold(KeyCode::W);
    ASSERT_TRUE(engine().RunUntil([&] { return !Ladder().m_bOnThisLadder; }, 100));
    Release(KeyCode::W);
    EXPECT_EQ(PlayerPosition(), Vector3(17, 5.5f, 4));
}

TEST_F(TappedPropsTest, TheLadderFootShowsTheHoverImageOnlyToAPlayerStandingInIt) {
    auto& foot = *GameObject::Find(worldtest::kLadderFoot)->GetComponent<LadderTrigger>();
    foot.MouseOverTexture = std::make_shared<engine::Texture>("LadderHover", 32, 32);
    foot.MouseOriTexture = std::make_shared<engine::Texture>("PlainPointer", 32, 32);
    auto pointerImage = [] {
        const auto& t = engine::Cursor::texture();
        return t ? t->name() : std::string("(system)");
    };
    StandAt({12, 0, 0});
    Camera().SnapCameraTo(kFoot, {11, 1, 1});
    engine::InputDriver::MoveMouse({512, 384});
    Step(2);
    // The pointer is already on the foot, but the player is not. Only the hover image is ruled
    // out, since nothing here has set another image yet.
    EXPECT_NE(pointerImage(), "LadderHover");
    StandAt({14.5f, 0, 4.5f});
    Step();
    EXPECT_EQ(pointerImage(), "LadderHover");
    engine::InputDriver::MoveMouse({5, 5});
    Step(2);
    EXPECT_EQ(pointerImage(), "PlainPointer");
}

// ---- cave fires ----

class CaveFireTest : public TappedPropsTest {
protected:
    // The base has to load the level first; the scene name is then set on the running world.
    void SetUp() override {
        TappedPropsTest::SetUp();
        RunAsScene("Level2_Ice");
    }
    GameObject& Fire() { return *GameObject::Find(worldtest::kCaveFire); }
    CaveFireInteraction& Lighting() { return *Fire().GetComponent<CaveFireInteraction>(); }
    engine::Light& FireLight() { return *Fire().GetComponent<engine::Light>(); }
    // Tells whether the lantern's particle system is set to emit, which is what lighting a fire
    // switches on.
    bool Flames(const char* lantern) {
        return GameObject::Find(lantern)->GetComponent<engine::ParticleSystem>()->emission().enabled;
    }
    int LitFires() { return GameObject::Find("Level2")->GetComponent<LevelTwoScript>()->m_iLitFires; }
    void TapFire() { TapAt({-14, 1, 4}, {-14, 1.5f, 0}); }
};

TEST_F(CaveFireTest, AFireTappedFromThreeUnitsOrMoreStaysDark) {
    // The player is at x -11 and the fire at x -14, so they are three units apart along x, which
    // already counts as too far. The next test stands one unit nearer.
    StandAt({-11, 0, 4});
    TapFire();
    EXPECT_FALSE(Lighting().StartToLight);
    EXPECT_FALSE(FireLight().IsEnabled());
    EXPECT_TRUE(Movement().GetMovement());
}

TEST_F(CaveFireTest, ATapFromCloseByLightsTheFireAndItsLanternAndCountsItOnce) {
    StandAt({-12, 0, 4});
    TapFire();
    ASSERT_TRUE(Lighting().StartToLight);
    // Lighting removes the collider, so no later tap can reach this fire. That is what keeps the
    // count at one.
    EXPECT_EQ(Fire().GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_NEAR(PlayerForward().x, -1.f, 1e-3f);
    EXPECT_TRUE(PlayerPlays("aim shoot"));
    // Control is taken away while the shot plays and is given back once the component has finished
    // and switched itself off.
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_TRUE(Logged("False FROM:CaveFireInteraction2"));
    EXPECT_TRUE(FireLight().IsEnabled());
    // Fire 7 lights the eighth lantern.
    EXPECT_TRUE(Flames("Lantern Fire8"));
    EXPECT_FALSE(Flames("Lantern Fire7"));

    // The light fades up one a second; the count comes once the shot is over.
    Step(25);
    // 25 frames at 0.02 seconds make half a second and so half the intensity. The tolerance allows
    // for about one frame more or less.
    EXPECT_NEAR(FireLight().intensity(), 0.5f, 0.03f);
    EXPECT_EQ(LitFires(), 0);
    ASSERT_TRUE(engine().RunUntil([&] { return !Lighting().IsEnabled(); }, 100));
    EXPECT_TRUE(Lighting().Lighted);
    EXPECT_GE(FireLight().intensity(), 1.f);
    EXPECT_EQ(LitFires(), 1);
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_TRUE(Logged("True FROM:CaveFireInteraction"));

    // Lit once: a tap now finds nothing to light.
    TapFire();
    Step(60);
    EXPECT_EQ(LitFires(), 1);
}

TEST_F(CaveFireTest, EachFireStartsItsOwnLanternAndSevenAndEightCrossOver) {
    const std::pair<int, int> pairs[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},
                                         {5, 5}, {6, 6}, {7, 8}, {8, 7}};
    // Creates only the lanterns the level does not have, so that all eight exist before any is
    // checked.
    for (int lantern = 1; lantern <= 8; ++lantern) {
        if (!GameObject::Find("Lantern Fire" + std::to_string(lantern)))
            GameObject::Create("Lantern Fire" + std::to_string(lantern))
                ->AddComponent<engine::ParticleSystem>();
    }
    for (auto [fire, lantern] : pairs) {
        SCOPED_TRACE(fire);
        // All eight are put out before each fire, so a lantern lit by the fire before cannot be
        // taken for this one's.
        for (int other = 1; other <= 8; ++other) {
            GameObject::Find("Lantern Fire" + std::to_string(other))
                ->GetComponent<engine::ParticleSystem>()
                ->emission()
                .enabled = false;
        }
        // These fires are set up alike apart from the number in their names, so the choice of
        // lantern has to come from the name.
        GameObject* object = GameObject::Create("Light Cave Fire " + std::to_string(fire));
        object->transform()->SetPosition({-12, 1, 12});
        object->AddComponent<engine::Light>();
        auto* lighting = object->AddComponent<CaveFireInteraction>();
        StandAt({-12, 0, 11});
        // Called directly because this fire has no collider to tap. The player stands one unit
        // from it in z, so distance is no obstacle.
        lighting->OnMouseDown();
        for (int other = 1; other <= 8; ++other) {
            EXPECT_EQ(Flames(("Lantern Fire" + std::to_string(other)).c_str()), other == lantern)
                << other;
        }
        // Removed before the next fire is made at the same place, with 40 frames to let this one's
        // effects run on.
        engine().Destroy(object);
        Step(40);
    }
}

// ---- the rock game's rocks ----

class RockTest : public TappedPropsTest {
protected:
    // The pointer is taken while the rock is still visible. The push test needs it after the rock
    // has been hidden.
    void SetUp() override {
        TappedPropsTest::SetUp();
        m_rock = GameObject::Find(worldtest::kRock);
    }
    // Kept: a pushed rock is hidden, and hidden objects are not found by name.
    GameObject& Rock() { return *m_rock; }
    GameObject* m_rock = nullptr;
    DropRock& Drop() { return *Rock().GetComponent<DropRock>(); }
    float RockY() { return Rock().transform()->position().y; }
};

TEST_F(RockTest, ADroppingRockSinksTenUnitsWithItsCountdownAndThenStops) {
    auto* countdown = Rock().transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_FALSE(countdown->IsEnabled());
    Drop().m_bIsDropping = true;
    Step(50);
    // 50 frames at 0.02 seconds and three units a second sink the rock by three units, from y 1 to
    // -2.
    EXPECT_NEAR(RockY(), 1.f - 3.f, 1e-3f);
    EXPECT_TRUE(countdown->IsEnabled());
    // m_fDropRate holds the distance still to sink and starts at 10. The whole way takes about 167
    // frames, so some 117 remain here, within the limit of 200.
    ASSERT_TRUE(engine().RunUntil([&] { return Drop().m_fDropRate <= 0.f; }, 200));
    const float bottom = RockY();
    EXPECT_NEAR(bottom, 1.f - 10.f, 3.f * kStep);
    Step(30);
    EXPECT_EQ(RockY(), bottom);
    // The rock stops because its distance is used up. The dropping flag stays set until something
    // such as Reset clears it.
    EXPECT_TRUE(Drop().m_bIsDropping);
}

TEST_F(RockTest, APushPlaysTakeThenMovesTheRockAwayAndAResetBringsItBack) {
    Drop().m_bIsDropping = true;
    // Sinks the rock by about 1.2 units first, so that Reset has a position and a countdown to
    // restore.
    Step(20);
    Drop().PushOff();
    EXPECT_TRUE(PlayerPlays("take"));
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_TRUE(Logged("False FROM:DropRock"));
    auto* rockClips = Rock().GetComponent<engine::Animation>();
    // The rock moves once the player's "take" (1.2 s) is over.
    Step(50);
    // 50 frames are 1.0 second, still within the 1.2 seconds of "take". The 20 frames allowed next
    // reach 1.4, so the move must start in between.
    EXPECT_FALSE(rockClips->IsPlaying("Move"));
    ASSERT_TRUE(engine().RunUntil([&] { return rockClips->IsPlaying("Move"); }, 20));
    EXPECT_FALSE(Drop().m_bPushOff);
    ASSERT_TRUE(engine().RunUntil([&] { return !Rock().activeSelf(); }, 60));

    // Called on the hidden rock. It must show it again, restore place, distance and flag, and
    // leave the collider on so that the rock can be tapped again.
    Drop().Reset();
    EXPECT_TRUE(Rock().activeSelf());
    EXPECT_EQ(Rock().transform()->position(), Vector3(-14, 1, 9));
    EXPECT_EQ(Drop().m_fDropRate, 10.f);
    EXPECT_FALSE(Drop().m_bIsDropping);
    EXPECT_TRUE(Rock().GetComponent<engine::SphereCollider>()->IsEnabled());
}

}  // namespace
}  // namespace world_test
