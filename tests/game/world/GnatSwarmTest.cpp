// The gnat swarm of the test level from its fly-in to the end of the fight,
// shot with the staff's fireball (or, without one, at once).

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/WorldTestLevelGnats.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/TooltipBox.h"
#include "game/world/GnatsCombat.h"
#include "game/world/GnatsGoToPos.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/GnatsMovement.h"
#include "game/world/PlayerEffect.h"
#include "tests/game/world/WorldFixture.h"

// The level 1 fly-down trigger on "1_pool3".
class L1DetectTuiFlyDown : public engine::Component, public PoolThreeFlyDownLink {
public:
    bool m_bPool3MiniGameFinished = false;
    void SetPool3MiniGameFinished(bool finished) override { m_bPool3MiniGameFinished = finished; }
};

namespace world_test {
namespace {

using engine::Vector3;

// The view sits ten units back along z and 2.5 units above the swarm's centre. SnapCameraTo takes
// the point looked at first and the camera's own place second.
constexpr Vector3 kFightView{13, 4, -3};
constexpr Vector3 kSwarmCentre{13, 1.5f, -13};

// Fixture for the swarm tests. SetUp finds the swarm's three components, StartFight brings them
// from the fly-in to the first dive, and PressOn shoots. The components take turns: movement flies
// and circles, interaction steps from one action to the next, and combat is enabled only for the
// fight, so the tests read their enabled flags to tell which stage is running.
class GnatSwarmTest : public WorldLevelTest {
protected:
    // The pool object is added to the loaded level by hand so that the end of the fight has
    // something to report to. The audio events are cleared last, which makes Sounds count only
    // what the test itself causes.
    void SetUp() override {
        Global::CurrentLevelNumber() = 1;
        LoadLevel();
        engine::GameObject* pool = engine::GameObject::Create("1_pool3");
        flyDown = pool->AddComponent<L1DetectTuiFlyDown>();
        swarm = engine::GameObject::Find(worldtest::kSwarm);
        movement = swarm->GetComponent<GnatsMovement>();
        interaction = swarm->GetComponent<GnatsInteraction>();
        combat = swarm->GetComponent<GnatsCombat>();
        engine::AudioSystem::Get().ClearEvents();
    }

    // Puts the player straight on a named point, without walking, and runs one frame so that the
    // swarm can notice. The point has to exist under that name, as the lookup is used unchecked.
    void PlacePlayer(const char* point) {
        Player()->transform()->SetPosition(engine::GameObject::Find(point)->transform()->position());
        Step();
    }

    // Flies the swarm in, then walks the player to the fight point.
    void StartFight() {
        PlacePlayer(worldtest::kSwarmFlyInPoint);
        // ASSERT macros need a function that returns void, and a failed one leaves this helper
        // only. The player must stay at the fly-in point until the gnats circle, because the fight
        // point counts only after that stage.
        ASSERT_TRUE(engine().RunUntil([&] { return movement->m_bCircling; }, 1500));
        PlacePlayer(worldtest::kSwarmFightPoint);
        // The frame inside PlacePlayer enables the combat component; it takes this second frame
        // before the combat reports itself triggered.
        Step();
        ASSERT_TRUE(combat->m_bIsTriggered);
        // The fight's camera view, as the level's markers would give it, at
        // once, before the first gnat has dived.
        Camera().SnapCameraTo(kSwarmCentre, kFightView);
        Step();
    }

    // The index is shared: gnat i belongs to BattleFormation[i], CombatTargets[i], Defeated[i] and
    // rest point i, and iCurrentAttackingUnit holds the same number.
    engine::GameObject* Gnat(int i) { return engine::GameObject::Find(worldtest::kSwarmGnats[i]); }
    float ToPlayer(engine::GameObject* gnat) {
        return glm::distance(gnat->transform()->position(), PlayerPosition());
    }

    // A press on the gnat where the camera shows it, for one frame.
    void PressOn(engine::GameObject* gnat) {
        // The mouse works in screen coordinates, so the gnat's place is projected through the main
        // camera at the moment of the press. A gnat that moves has to be projected afresh for each
        // shot.
        const Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(gnat->transform()->position());
        engine::InputDriver::PressMouse({screen.x, screen.y});
        // The frame has to run between press and release, or the game would never see the button
        // down. The release itself is taken up by whatever frame the test runs next.
        Step();
        engine::InputDriver::ReleaseMouse({screen.x, screen.y});
    }

    // Gives null when the global player effect is missing or is of another type, so callers use it
    // only in cases that keep the fireball.
    PlayerEffect* Fireball() { return dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect()); }
    bool BallShown() {
        return engine::GameObject::Find("Fireball")->GetComponent<engine::Renderer>()->IsEnabled();
    }
    // A hidden box gives "", whatever text it still holds, so a test for "" means that the player
    // sees no hint.
    std::string Tooltip() {
        const TooltipBox* box = TextDisplayCanvas::instance->toolTipBox.Get();
        if (!box->gameObject()->activeInHierarchy()) return "";
        return box->toolTipText->text();
    }
    // Counts only the start of a clip, not other kinds of audio event, over the time since SetUp
    // cleared the list.
    int Sounds(const std::string& clip) {
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
            count += e.clip == clip && e.kind == engine::AudioEvent::Kind::Play ? 1 : 0;
        return count;
    }

    // None of these pointers is owned here. SetUp fills them for each test and the engine's
    // objects stay behind them.
    L1DetectTuiFlyDown* flyDown = nullptr;
    engine::GameObject* swarm = nullptr;
    GnatsMovement* movement = nullptr;
    GnatsInteraction* interaction = nullptr;
    GnatsCombat* combat = nullptr;
};

// Follows the handover between the stages: fly-in, circling, waiting while the player stays put,
// then combat once the player has moved to the fight point.
TEST_F(GnatSwarmTest, FliesInAtTheFirstPointAndFightsOnlyAfterThePlayerLeftIt) {
    EXPECT_EQ(interaction->distanceInteraction, 2.5f);
    PlacePlayer(worldtest::kSwarmFlyInPoint);
    EXPECT_TRUE(movement->IsTriggered());
    // The player may only walk while the gnats fly in. The limit is lifted again once they circle,
    // as checked below.
    EXPECT_TRUE(Movement().m_bWalkOnly);
    Step();
    EXPECT_EQ(Tooltip(), "Touche les Gnats pour les tirer s’ils t’attaquent.");

    ASSERT_TRUE(engine().RunUntil([&] { return movement->m_bCircling; }, 1500));
    EXPECT_FALSE(Movement().m_bWalkOnly);
    for (int i = 0; i < 3; ++i) {
        const Vector3 place = movement->BattleFormation[i]->transform()->position();
        // The gnats need only be near their formation points, within two units, since they are
        // already circling and do not rest exactly on them.
        EXPECT_LT(glm::distance(Gnat(i)->transform()->position(), place), 2.f);
    }
    // Circling, 3 degrees a frame about the swarm, at an unchanged distance.
    const Vector3 before = Gnat(0)->transform()->position();
    // Ten frames at 3 degrees make 30 degrees, a chord of about 0.52 times the radius. The
    // unchanged distance to the centre proves a circle, and the distance between both places
    // proves that the gnat moved at all.
    Step(10);
    const Vector3 after = Gnat(0)->transform()->position();
    EXPECT_NEAR(glm::distance(before, kSwarmCentre), glm::distance(after, kSwarmCentre), 1e-3f);
    EXPECT_GT(glm::distance(before, after), 0.5f);

    // Still inside the first radius: the swarm waits.
    Step(20);
    EXPECT_EQ(interaction->IndexOfAction, 0);
    EXPECT_FALSE(combat->IsEnabled());

    PlacePlayer(worldtest::kSwarmFightPoint);
    // Leaving the first point moves the action index from 0 to 1 and enables combat in the same
    // frame. The effects on player, camera and fireball are checked one frame later, when combat
    // has triggered.
    EXPECT_EQ(interaction->IndexOfAction, 1);
    EXPECT_TRUE(combat->IsEnabled());
    Step();
    EXPECT_TRUE(combat->m_bIsTriggered);
    // Movement has to be off during the fight, as combat now steers the same gnats. The player
    // loses control as well, until the fight is over.
    EXPECT_FALSE(movement->IsEnabled());
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_TRUE(Camera().m_bCameraLookAt);
    EXPECT_TRUE(Player()->GetComponent<engine::Animation>()->IsPlaying("aim idle"));
    EXPECT_TRUE(BallShown());
}

// One way to win the fight. The first four fields set the scene and poolThreeTold is the expected
// result: true only on level 1 with no conversation partner set, with or without the fireball.
struct WonFightCase {
    const char* name;
    int level;
    const char* partner;
    bool withFireball;
    bool poolThreeTold;
};

class WonFightTest : public GnatSwarmTest, public ::testing::WithParamInterface<WonFightCase> {};

TEST_P(WonFightTest, EveryGnatShotEndsTheFightAtTheRestPoints) {
    const WonFightCase& c = GetParam();
    // SetUp has loaded the level as number 1 and this changes only the number, before the fight
    // starts. The objects in the scene are the same in all four cases.
    Global::CurrentLevelNumber() = c.level;
    Global::CurrentInteractNPC() = c.partner;
    // With no ball to fly, a press has to beat the gnat by itself, so the effect must be gone
    // before the first shot.
    if (!c.withFireball) engine::DestroyImmediate(Fireball());
    StartFight();

    for (int round = 0; round < 3; ++round) {
        // Read anew in each round, because the dive passes to another gnat after a defeat. The
        // Defeated check makes sure that it never passes to one already beaten.
        const int attacker = combat->iCurrentAttackingUnit;
        SCOPED_TRACE(attacker);
        ASSERT_FALSE(combat->Defeated[attacker]);
        // A gnat within one unit of the player cannot be shot, so the press below would prove
        // nothing from there.
        ASSERT_GT(ToPlayer(Gnat(attacker)), 1.f);
        PressOn(Gnat(attacker));
        EXPECT_TRUE(combat->bAttackFirst);
        if (c.withFireball) {
            EXPECT_TRUE(Fireball()->HasTarget());
        }
        // Covers both ways to win: the ball needs some frames to reach the gnat, while without it
        // the defeat needs no flight. Sixty frames are the upper limit for either.
        ASSERT_TRUE(engine().RunUntil([&] { return combat->Defeated[attacker]; }, 60));
        // Past the shot's sound, so the next one sounds again.
        Step(30);
    }
    // The third defeat does not close the fight at once. Interaction stays on until combat
    // switches itself off, with the gnats near their rest points.
    EXPECT_TRUE(interaction->IsEnabled());
    ASSERT_TRUE(engine().RunUntil([&] { return !combat->IsEnabled(); }, 600));

    EXPECT_TRUE(combat->bCombatEnded);
    EXPECT_FALSE(interaction->IsEnabled());
    EXPECT_FALSE(movement->IsEnabled());
    for (int i = 0; i < 3; ++i) {
        const Vector3 rest =
            engine::GameObject::Find(worldtest::kSwarmRestPoints[i])->transform()->position();
        EXPECT_LE(glm::distance(Gnat(i)->transform()->position(), rest), 2.f);
    }
    EXPECT_EQ(flyDown->m_bPool3MiniGameFinished, c.poolThreeTold);
    EXPECT_FALSE(Camera().m_bCameraLookAt);
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_EQ(Sounds("sfx-staff-shoot"), 3);
    // The staff sounds for each shot, but the hit sound belongs to the ball's arrival, so the case
    // without a ball has three shots and no hits.
    EXPECT_EQ(Sounds("sfx-shoot-hit"), c.withFireball ? 3 : 0);
    Step();
    EXPECT_EQ(Tooltip(), "");
}

// The last argument turns each row's name into the test's name, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Swarm, WonFightTest,
    ::testing::Values(WonFightCase{"PoolThreeOnLevelOne", 1, "", true, true},
                      WonFightCase{"AfterTheChestCharacter", 1, "1npc", true, false},
                      WonFightCase{"OtherLevel", 4, "", true, false},
                      WonFightCase{"WithoutFireball", 1, "", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GnatSwarmTest, TheHintPraisesTheFirstShotAndGoesFiveSecondsLater) {
    StartFight();
    Step();
    EXPECT_EQ(Tooltip(), "Touche les Gnats pour les tirer s’ils t’attaquent.");
    PressOn(Gnat(combat->iCurrentAttackingUnit));
    Step();
    EXPECT_EQ(Tooltip(), "Bien joué");
    // The two waits lie on either side of five seconds: 4.9 seconds first, then ten frames more,
    // which at 0.02 seconds a frame brings the total past 5.1.
    Step(static_cast<int>(4.9f / kStep));
    EXPECT_EQ(Tooltip(), "Bien joué");
    Step(10);
    EXPECT_EQ(Tooltip(), "");
}

// Gnat 0 dives first. The hit flag stays set through its retreat and is cleared when the dive
// passes to gnat 1, and reaching the player does not count as a defeat.
TEST_F(GnatSwarmTest, ADivingGnatThatReachesThePlayerRetreatsAndTheNextDives) {
    StartFight();
    engine::GameObject* first = Gnat(0);
    ASSERT_TRUE(engine().RunUntil([&] { return combat->m_bHitPlayer; }, 600));
    EXPECT_TRUE(Player()->GetComponent<engine::Animation>()->IsPlaying("aim hit"));
    ASSERT_TRUE(engine().RunUntil([&] { return combat->iCurrentAttackingUnit != 0; }, 600));
    EXPECT_EQ(combat->iCurrentAttackingUnit, 1);
    EXPECT_FALSE(combat->m_bHitPlayer);
    // Back at its point, and a frame's circling on.
    EXPECT_LT(glm::distance(first->transform()->position(),
                            combat->CombatTargets[0]->transform()->position()),
              2.2f);
    EXPECT_FALSE(combat->Defeated[0]);
}

TEST_F(GnatSwarmTest, AGnatAtThePlayerCannotBeShot) {
    StartFight();
    engine::GameObject* diver = Gnat(0);
    // Half a unit above the player is well inside the one-unit limit, so the next frame registers
    // the hit without waiting for a real dive.
    diver->transform()->SetPosition(PlayerPosition() + Vector3(0, 0.5f, 0));
    Step();
    ASSERT_TRUE(combat->m_bHitPlayer);
    PressOn(diver);
    // Checked after the press, as the gnat moves during that frame too. Only if it is still within
    // one unit does the missing target show that the shot was refused for closeness.
    ASSERT_LE(ToPlayer(diver), 1.f);
    EXPECT_FALSE(Fireball()->HasTarget());
    EXPECT_FALSE(combat->bAttackFirst);
}

// The ball is still on its way when the shot gnat hands the dive over: the
// hit beats the gnat that was shot, not the one diving by then.
TEST_F(GnatSwarmTest, ALateHitBeatsTheShotGnatOnly) {
    StartFight();
    engine::GameObject* first = Gnat(0);
    const Vector3 back = combat->CombatTargets[0]->transform()->position();
    ASSERT_TRUE(engine().RunUntil([&] { return combat->m_bHitPlayer; }, 600));
    // Shot while it retreats, a few frames before it is back.
    ASSERT_TRUE(engine().RunUntil(
        [&] { return glm::distance(first->transform()->position(), back) < 2.2f; }, 600));
    PressOn(first);
    ASSERT_EQ(Fireball()->GetTarget(), first);
    // These three checks pin down the situation the test needs: the dive has passed on, the ball
    // is still flying and the shot gnat is not yet beaten. Without them the final checks could
    // pass on an ordinary hit.
    ASSERT_TRUE(engine().RunUntil([&] { return combat->iCurrentAttackingUnit == 1; }, 60));
    ASSERT_TRUE(Fireball()->HasTarget());
    ASSERT_FALSE(combat->Defeated[0]);

    ASSERT_TRUE(engine().RunUntil([&] { return !Fireball()->HasTarget(); }, 60));
    EXPECT_TRUE(combat->Defeated[0]);
    EXPECT_FALSE(combat->Defeated[1]);
    EXPECT_EQ(combat->iCurrentAttackingUnit, 1);
    // Time for a wrong second defeat to show up after the ball has landed.
    Step(30);
    EXPECT_FALSE(combat->Defeated[1]);
    EXPECT_FALSE(combat->Defeated[2]);
}

TEST_F(GnatSwarmTest, AGatheredGnatSettlesOnItsPoint) {
    engine::GameObject* point = engine::GameObject::Create("GatherPoint");
    point->transform()->SetPosition({0, 4, 10});
    engine::GameObject* gnat = Gnat(0);
    auto* gather = gnat->AddComponent<GnatsGoToPos>();
    // The target is given before the first frame runs, so the gnat heads for it from the start.
    gather->TargetPos = point;
    float last = glm::distance(gnat->transform()->position(), Vector3(0, 4, 10));
    Step();
    EXPECT_LT(glm::distance(gnat->transform()->position(), Vector3(0, 4, 10)), last);
    EXPECT_FALSE(gather->m_bFinishedMoving);
    ASSERT_TRUE(engine().RunUntil([&] { return gather->m_bFinishedMoving; }, 600));
    EXPECT_LE(glm::distance(gnat->transform()->position(), Vector3(0, 4, 10)), 0.1f);
    // It follows a point that moves on, and stays finished.
    point->transform()->SetPosition({0, 4, 0});
    Step(5);
    EXPECT_TRUE(gather->m_bFinishedMoving);
    // The gnat had settled within 0.1 of z 10, so a z below 9 means at least 0.9 units travelled
    // in five frames, although the finished flag was already set.
    EXPECT_LT(gnat->transform()->position().z, 9.f);
}

TEST_F(GnatSwarmTest, MismatchedActionsOrMissingGnatsAreLogged) {
    engine::GameObject* other = engine::GameObject::Create("OtherSwarm");
    // Kept inactive while it is put together, so that the components start only when the mismatch
    // is in place: one action with no trigger points set, and a movement with no gnats assigned.
    other->SetActive(false);
    other->AddComponent<GnatsMovement>();
    other->AddComponent<GnatsInteraction>()->Actions = {GnatsAction::MOVING};
    other->SetActive(true);
    Step();
    EXPECT_TRUE(m_log.Contains("Actions should match the trigger points!!!"));
    EXPECT_TRUE(m_log.Contains("Gnats and BattleFormations needs to be assigned in the editor"));
}

}  // namespace
}  // namespace world_test
