// The guide bird's flights, the characters' walks, the fire spirit's flight
// away and the level 7 Taviks crossing the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/FireSpritFlyAway.h"
#include "game/world/FlyingTavik.h"
#include "game/world/HopeTalk.h"
#include "game/world/NPCMoveTo.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// These have to match the level's markers: kHopePerchID leads to the first, kHopeStartID to the
// second and kWalkAwayID to the third. Hope's arrivals are compared exactly, so moving a marker
// means changing its value here too.
const Vector3 kPerch{0, 4, 8};
const Vector3 kHopeStart{10, 4, 0};
const Vector3 kWalkAwaySpot{-10, 0, 8};

class ScriptedFlightTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        RunAsScene("Level4_Cliff");
        Settle();
    }

public:

    // Public because the lambdas in the case table below call these through a ScriptedFlightTest&,
    // and a derived test class may not reach protected members through a reference to its base.
    // Find's result is dereferenced unchecked, so the name has to belong to an object in the
    // scene.
    GameObject& Object(const char* name) { return *GameObject::Find(name); }
    Vector3 At(const char* name) { return Object(name).transform()->position(); }
    HopeTalk& Hope() { return *Object(worldtest::kHope).GetComponent<HopeTalk>(); }
    bool Plays(const char* name, const char* clip) {
        return Object(name).GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    // Frames a flight of that many seconds needs.
    static int FramesFor(float seconds) { return int(std::ceil(seconds / kStep)); }
    static bool Finite(const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
    // Facing the point, seen from above.
    static float FlatFacing(GameObject& object, Vector3 point) {
        // Both heights are zeroed before normalising, so a difference in height does not count.
        // The result is the cosine of the angle: 1 straight ahead, 0 sideways, -1 behind; 0.999
        // allows about 2.6 degrees. A point straight above or below has no direction left and
        // gives NaN, which fails the comparisons.
        Vector3 to = point - object.transform()->position();
        Vector3 forward = object.transform()->forward();
        to.y = forward.y = 0;
        return glm::dot(glm::normalize(to), glm::normalize(forward));
    }
};

TEST_F(ScriptedFlightTest, HopeFliesToAPointAtConstantSpeedAndTurnsToThePlayerOnArrival) {
    const Vector3 start = At(worldtest::kHope);
    Hope().HopeFlyTo(worldtest::kHopePerchID);
    // A flight takes 0.15 seconds per unit. From (10, 4, 0) to the perch it is 12.81 units, so
    // 1.92 seconds, or 97 frames of 0.02 rounded up. m_fTuiFlySpeed holds this duration, so a
    // larger value means a slower flight.
    const float seconds = glm::distance(start, kPerch) * 0.15f;
    EXPECT_FLOAT_EQ(Hope().m_fTuiFlySpeed, seconds);
    EXPECT_TRUE(Hope().m_bMovingToTarget);
    EXPECT_TRUE(Plays(worldtest::kHope, "fly"));

    // Halfway through the time, halfway along the line: constant speed.
    const int frames = FramesFor(seconds);
    Step(frames / 2);
    const float share = float(frames / 2) * kStep / seconds;
    EXPECT_LT(glm::distance(At(worldtest::kHope), glm::mix(start, kPerch, share)), 1e-3f);
    EXPECT_GT(FlatFacing(Object(worldtest::kHope), kPerch), 0.999f);

    // With the first half this makes one frame less than the flight needs, so the flag must still
    // be set; the single step after it ends the flight.
    Step(frames - frames / 2 - 1);
    EXPECT_TRUE(Hope().m_bMovingToTarget);
    Step();
    EXPECT_FALSE(Hope().m_bMovingToTarget);
    // Arrival lands on the point itself and sets the progress back to 0. A new order keeps the
    // progress it finds, so a leftover would start the next flight partway along.
    EXPECT_EQ(At(worldtest::kHope), kPerch);
    EXPECT_EQ(Hope().time, 0.f);
    EXPECT_GT(FlatFacing(Object(worldtest::kHope), PlayerPosition()), 0.999f);
}

TEST_F(ScriptedFlightTest, AnOrderMidFlightKeepsTheProgressAlongTheNewLine) {
    const Vector3 start = At(worldtest::kHope);
    Hope().HopeFlyTo(worldtest::kHopePerchID);
    Step(30);
    const float progress = Hope().time;
    const Vector3 here = At(worldtest::kHope);
    // Only the line and the duration are replaced. Had she left from (10, 4, 0), 30 frames bring
    // the progress to 0.6 / 1.92 = 0.31, 4 units out. The way back then takes 0.6 seconds, one
    // frame adds 0.02 / 0.6 = 0.033, and the next step puts her 0.35 of the way along it, not at
    // its beginning.
    Hope().HopeFlyTo(kHopeStart);
    EXPECT_FLOAT_EQ(Hope().time, progress);
    Step();
    const float seconds = glm::distance(here, kHopeStart) * 0.15f;
    const float share = progress + kStep / seconds;
    EXPECT_LT(glm::distance(At(worldtest::kHope), glm::mix(here, kHopeStart, share)), 1e-3f);
    EXPECT_GT(glm::distance(At(worldtest::kHope), start), 0.f);
    ASSERT_TRUE(engine().RunUntil([&] { return !Hope().m_bMovingToTarget; }, 500));
    EXPECT_EQ(At(worldtest::kHope), kHopeStart);
}

TEST_F(ScriptedFlightTest, AFlightFromAStartPointPutsHopeThereInTheNextFrame) {
    // The destination comes first, the start second. The duration is measured from the start
    // point, not from where she stands, and the first frame both places her there and moves her on
    // by 0.02 / 1.92, about 0.01 of the way.
    Hope().HopeFlyMotion(worldtest::kHopePerchID, worldtest::kHopeStartID);
    const float seconds = glm::distance(kHopeStart, kPerch) * 0.15f;
    Step();
    EXPECT_LT(glm::distance(At(worldtest::kHope), glm::mix(kHopeStart, kPerch, kStep / seconds)),
              1e-3f);
    ASSERT_TRUE(engine().RunUntil([&] { return !Hope().m_bMovingToTarget; }, 500));
    EXPECT_EQ(At(worldtest::kHope), kPerch);
}

TEST_F(ScriptedFlightTest, AFlightOfNoLengthEndsInTheNextStepEvenWithoutFrameTime) {
    // Dividing by a duration of 0 would give infinity at the normal frame time and NaN at a frame
    // time of 0, so both are tried.
    for (const float frameTime : {kStep, 0.f}) {
        SCOPED_TRACE(frameTime);
        engine().SetFrameTime(frameTime);
        const Vector3 here = At(worldtest::kHope);
        Hope().HopeFlyTo(here);
        EXPECT_EQ(Hope().m_fTuiFlySpeed, 0.f);
        Step();
        EXPECT_FALSE(Hope().m_bMovingToTarget);
        EXPECT_TRUE(Finite(At(worldtest::kHope)));
        EXPECT_EQ(At(worldtest::kHope), here);
    }
}

TEST_F(ScriptedFlightTest, WithoutAPlayerHopeWaitsWithHerFlight) {
    Hope().HopeFlyTo(worldtest::kHopePerchID);
    const Vector3 start = At(worldtest::kHope);
    // The player goes only after the order, so a flight already under way has to pause. It stays
    // pending through all 40 frames and is not dropped.
    Player()->SetActive(false);
    Step(40);
    EXPECT_EQ(At(worldtest::kHope), start);
    EXPECT_TRUE(Hope().m_bMovingToTarget);
}

TEST_F(ScriptedFlightTest, AResumedLevelOneLeavesHopeIdleOnArrival) {
    Global::loadedSavePoint = "L1GameMid";
    Global::tuiScene = "HopeScene2";
    Hope().HopeFlyTo(worldtest::kHopePerchID);
    ASSERT_TRUE(engine().RunUntil([&] { return !Hope().m_bMovingToTarget; }, 500));
    EXPECT_TRUE(Plays(worldtest::kHope, "idle"));
}

// A point ID that names no marker is a logged miss: nothing sets off
// toward the world origin.
TEST_F(ScriptedFlightTest, AMissingPointIsLoggedAndNothingMoves) {
    // One row per way of naming a missing point. order gives the command and moving reads the same
    // mover's flag, so components of different classes can share the checks below.
    struct Case {
        const char* name;
        const char* mover;
        std::function<void(ScriptedFlightTest&)> order;
        std::function<bool(ScriptedFlightTest&)> moving;
    };
    const auto hopeMoving = [](ScriptedFlightTest& t) { return t.Hope().m_bMovingToTarget; };
    // 39999 must stay unused as a marker ID in the level. In the row with a position as start, the
    // bird must not be put at (1, 1, 1) when the destination is missing.
    const Case cases[] = {
        {"HopeFlyTo", worldtest::kHope,
         [](ScriptedFlightTest& t) { t.Hope().HopeFlyTo("39999"); }, hopeMoving},
        {"HopeFlyMotion to a missing point", worldtest::kHope,
         [](ScriptedFlightTest& t) { t.Hope().HopeFlyMotion("39999", worldtest::kHopeStartID); },
         hopeMoving},
        {"HopeFlyMotion from a missing point", worldtest::kHope,
         [](ScriptedFlightTest& t) { t.Hope().HopeFlyMotion(worldtest::kHopePerchID, "39999"); },
         hopeMoving},
        {"HopeFlyMotion from a position", worldtest::kHope,
         [](ScriptedFlightTest& t) { t.Hope().HopeFlyMotion("39999", Vector3(1, 1, 1)); },
         hopeMoving},
        {"InteractCharacterWalkTo", worldtest::kWalker,
         [](ScriptedFlightTest& t) {
             t.Object(worldtest::kWalker).GetComponent<CharacterWalkAway>()->InteractCharacterWalkTo(
                 "39999");
         },
         [](ScriptedFlightTest& t) {
             return t.Object(worldtest::kWalker).GetComponent<CharacterWalkAway>()->m_bMovingToTarget;
         }},
        {"FireSpritFlyTo", worldtest::kFireSpirit,
         [](ScriptedFlightTest& t) {
             t.Object(worldtest::kFireSpirit).GetComponent<FireSpritFlyAway>()->FireSpritFlyTo("39999");
         },
         [](ScriptedFlightTest& t) {
             return t.Object(worldtest::kFireSpirit).GetComponent<FireSpritFlyAway>()->m_bMovingToTarget;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the error logged by an earlier row would satisfy the check of a later one.
        m_log.Clear();
        const Vector3 before = At(c.mover);
        c.order(*this);
        EXPECT_TRUE(m_log.Contains("_Error>: no point 39999"));
        // The flag is needed beside the position: the fire spirit hovers for 0.67 seconds before
        // it moves, longer than the 30 frames stepped below, so standing still would not prove
        // that it was never sent.
        EXPECT_FALSE(c.moving(*this));
        Step(30);
        EXPECT_EQ(At(c.mover), before);
    }
}

TEST_F(ScriptedFlightTest, AWalkerSlowsAsItNearsAndStopsWithinHalfAUnitFacingThePlayer) {
    auto& walker = *Object(worldtest::kWalker).GetComponent<CharacterWalkAway>();
    const Vector3 start = At(worldtest::kWalker);
    walker.InteractCharacterWalkTo(worldtest::kWalkAwayID);
    EXPECT_TRUE(Plays(worldtest::kWalker, "walk"));
    Step();
    // Each frame covers the frame time's share of the way left.
    EXPECT_LT(glm::distance(At(worldtest::kWalker), glm::mix(start, kWalkAwaySpot, kStep)), 1e-4f);

    ASSERT_TRUE(engine().RunUntil([&] { return !walker.m_bMovingToTarget; }, 1000));
    // Each frame leaves 98 percent of the distance, so the walk needs a threshold to end at all.
    // The last distance before stopping is at least 0.5, and 0.5 * 0.98 = 0.49, hence the narrow
    // range.
    const float left = glm::distance(At(worldtest::kWalker), kWalkAwaySpot);
    EXPECT_LT(left, 0.5f);
    EXPECT_GT(left, 0.49f);
    EXPECT_TRUE(Plays(worldtest::kWalker, "idle"));
    EXPECT_GT(FlatFacing(Object(worldtest::kWalker), PlayerPosition()), 0.999f);
}

TEST_F(ScriptedFlightTest, AWalkToTheSpotWhereTheWalkerStandsEndsAtOnce) {
    GameObject* level = GameObject::Find(worldtest::kLevelRoot);
    // The order finds its marker by the ID inside the object's name, so this object becomes point
    // 34099.
    GameObject::Create("_[id]34099_here", level->transform())
        ->transform()
        ->SetPosition(At(worldtest::kWalker));
    auto& walker = *Object(worldtest::kWalker).GetComponent<CharacterWalkAway>();
    // With no frame time the walker cannot advance, so arrival has to follow from the distance
    // alone.
    engine().SetFrameTime(0.f);
    walker.InteractCharacterWalkTo("34099");
    Step();
    EXPECT_FALSE(walker.m_bMovingToTarget);
    EXPECT_TRUE(Finite(At(worldtest::kWalker)));
}

TEST_F(ScriptedFlightTest, TheInnkeeperWalksToItsMarkerOnceAndStaysArrived) {
    auto& innkeeper = *Object(worldtest::kInnkeeper).GetComponent<NPCMoveTo>();
    const Vector3 spot = At(worldtest::kInnkeeperSpot);
    Step(20);
    EXPECT_EQ(At(worldtest::kInnkeeper), Vector3(4, 0, 8));
    innkeeper.StartWalking();
    ASSERT_TRUE(engine().RunUntil([&] { return innkeeper.ArrivedAtPosition; }, 1000));
    EXPECT_LT(glm::distance(At(worldtest::kInnkeeper), spot), 0.5f);
    EXPECT_TRUE(Plays(worldtest::kInnkeeper, "idle"));

    // Moving the marker later changes nothing: arrived is final.
    const Vector3 arrived = At(worldtest::kInnkeeper);
    Object(worldtest::kInnkeeperSpot).transform()->SetPosition({4, 0, 20});
    Step(30);
    EXPECT_EQ(At(worldtest::kInnkeeper), arrived);
}

TEST_F(ScriptedFlightTest, AWalkerWhoseMarkerIsGoneStaysAndSaysSo) {
    auto& innkeeper = *Object(worldtest::kInnkeeper).GetComponent<NPCMoveTo>();
    // The marker is gone a frame before the order, so the walk starts without a target and does
    // not lose one on the way.
    engine().Destroy(&Object(worldtest::kInnkeeperSpot));
    Step();
    innkeeper.StartWalking();
    Step(10);
    EXPECT_EQ(At(worldtest::kInnkeeper), Vector3(4, 0, 8));
    EXPECT_FALSE(innkeeper.IsWalking);
    EXPECT_TRUE(m_log.Contains("<NPCMoveTo_Error>"));
}

TEST_F(ScriptedFlightTest, TheFireSpiritHoversThenFliesAndVanishes) {
    GameObject& spirit = Object(worldtest::kFireSpirit);
    auto& fly = *spirit.GetComponent<FireSpritFlyAway>();
    const Vector3 start = At(worldtest::kFireSpirit);
    const Vector3 sky{-6, 8, -16};
    fly.FireSpritFlyTo(worldtest::kSpiritGoneID);
    // Its time starts at -0.2 and rises 0.3 a second: 0.67 s of hovering.
    Step(30);
    // After 30 frames the time is -0.2 + 0.6 * 0.3 = -0.02. Below zero the spirit must hold its
    // start exactly, not drift backwards along the line.
    EXPECT_EQ(spirit.transform()->position(), start);
    Step(70);
    // 100 frames are 2 seconds, so t is 0.4. It reaches 1 after 4 seconds, or 200 frames, well
    // inside the limit of 400 below.
    const float t = -0.2f + 100 * kStep * 0.3f;
    EXPECT_LT(glm::distance(spirit.transform()->position(), glm::mix(start, sky, t)), 1e-3f);
    ASSERT_TRUE(engine().RunUntil([&] { return !spirit.activeSelf(); }, 400));
    EXPECT_FALSE(fly.m_bMovingToTarget);
    EXPECT_LT(glm::distance(spirit.transform()->position(), sky), 1e-4f);
}

TEST_F(ScriptedFlightTest, TaviksCrossTheScreenFromBeyondOneEdgeTowardTheOther) {
    GameObject* tavik = GameObject::Create("FlyingTavik1");
    auto* flying = tavik->AddComponent<FlyingTavik>();
    Step();
    EXPECT_GE(flying->fSpawnDelay, 0.f);
    EXPECT_LE(flying->fSpawnDelay, 10.f);

    engine::Camera* camera = engine::Camera::main();
    // The starting edge and the heights may differ from one crossing to the next, so several are
    // tried and the checks accept either edge.
    for (int crossing = 0; crossing < 6; ++crossing) {
        SCOPED_TRACE(crossing);
        flying->Spawn();
        EXPECT_TRUE(flying->bFlying);
        EXPECT_FALSE(flying->bSpawn);
        const Vector3 from = camera->WorldToScreenPoint(tavik->transform()->position());
        const Vector3 to = camera->WorldToScreenPoint(flying->Target);
        // 180 pixels beyond one edge, aimed 180 beyond the other.
        EXPECT_NEAR(std::fabs(from.x - 512.f), 512.f + 180.f, 0.5f);
        // From the left a Tavik starts at x = -180 and aims for 1204; from the right it is the
        // reverse. Either way the two add up to 1024, which shows that start and target lie on
        // opposite sides.
        EXPECT_NEAR(from.x + to.x, 1024.f, 0.5f);
        EXPECT_GE(from.y, 100.f - 0.5f);
        EXPECT_LE(to.y, 500.f + 0.5f);
        EXPECT_NEAR(from.z, camera->nearClipPlane() + 5.f, 1e-3f);
    }
    // A long delay keeps another crossing from starting before the checks below, since each Spawn
    // sets a new Target.
    flying->fSpawnDelay = 1000.f;
    ASSERT_TRUE(engine().RunUntil([&] { return !flying->bFlying; }, 2000));
    EXPECT_LT(glm::distance(tavik->transform()->position(), flying->Target), 1.f);

    flying->Kill();
    EXPECT_FALSE(flying->IsEnabled());
    EXPECT_FALSE(tavik->activeSelf());
}

}  // namespace
}  // namespace world_test
