// The King of Gnats: the player is walked up and held, the King forms out of
// the gathering swarm and fires six waves; the first three are shot off, the
// last three turn into Taviks at the shield and strike the King. A hit that
// lands on a gnat no longer in play counts for nothing.

#include <string>

#include <glm/geometric.hpp>

#include "Level7Fixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/levels/level7/Lv7KingOfGnatsFadeIn.h"
#include "game/world/CharacterInteraction.h"

namespace level7_test {
namespace {

class KingOfGnatsTest : public Level7Test {
protected:
    Lv7KingOfGnats& King() { return On<Lv7KingOfGnats>("KingOfGnats"); }
    engine::Vector3 KingPosition() { return Place("KingOfGnats").position(); }

    // In front of the King, close enough for the fight to begin.
    void ComeNear() {
        PutPlayerAt(KingPosition() + Place("KingOfGnats").forward() * 5.f);
        ASSERT_TRUE(StepUntil([&] { return King().status == KOGStatus::FireAtPlayer1; }, 20.f));
    }
    // Frames in which a gnat flies at the player or the shield; the button
    // is held on it while `shoot` says so.
    void Play(const std::function<bool()>& done, float seconds, bool shoot = true) {
        const int frames = static_cast<int>(seconds / world_test::kStep);
        for (int i = 0; i < frames && !done(); ++i) {
            engine::GameObject* gnat = King().CurrentGnat.Get();
            if (shoot && gnat && King().KingAttack == KOGAttack::GnatFlyingTowards) {
                PressOn(*gnat);
            } else {
                Release();
            }
            Step();
        }
        Release();
    }
    float ShieldAlpha() {
        return world::FindObjectAnyState("_[id]37090_shield")->GetComponent<engine::Renderer>()->material()->color().a;
    }
};

TEST_F(KingOfGnatsTest, ThePlayerIsWalkedUpFromEightUnitsAndHeldFromSix) {
    const engine::Vector3 ahead = Place("KingOfGnats").forward();
    PutPlayerAt(KingPosition() + ahead * 7.f);
    ASSERT_TRUE(StepUntil([&] { return Movement().m_bMovingToPosition(); }, 2.f)) << "walked toward the King";
    EXPECT_EQ(King().status, KOGStatus::Default);
    ASSERT_TRUE(StepUntil([&] { return King().status == KOGStatus::GnatsGathering; }, 3.f));
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_LT(glm::distance(PlayerPosition() + engine::Vector3(0, 1, 0), KingPosition()), 6.f);
}

TEST_F(KingOfGnatsTest, TheKingFormsOutOfTheSwarmInEachMaterialsOwnColour) {
    auto* model = world::FindObjectAnyState("KingOfGnatsm")->GetComponent<engine::Renderer>();
    const auto materials = model->materials();
    materials[1]->SetColor({0.9f, 0.1f, 0.1f, 0.f});
    for (const auto& m : materials) EXPECT_EQ(m->color().a, 0.f) << "hidden from the level's load";
    ComeNear();
    EXPECT_TRUE(On<Lv7KingOfGnatsFadeIn>("KingOfGnatsm").KOGFadeInFinished);
    EXPECT_EQ(materials[1]->color(), engine::Color(0.9f, 0.1f, 0.1f, 1.f));
    EXPECT_EQ(materials[0]->shader()->name(), "Transparent/Cutout/Diffuse");
    for (engine::Transform* child : Place("KingOfGnats").children())
        EXPECT_NE(child->gameObject()->name(), "Gnat") << "the gathered gnats are gone";
}

TEST_F(KingOfGnatsTest, AGnatThatGetsThroughFliesBackAndTheWaveWaitsForIt) {
    ComeNear();
    // The first gnat is let through; the second is shot.
    Play([&] { return King().m_iNumOfGnatsFiredOut == 1 && King().KingAttack == KOGAttack::GnatFlyingBack; }, 3.f,
         false);
    EXPECT_TRUE(Player()->GetComponent<engine::Animation>()->IsPlaying("aim hit"));
    Play([&] { return King().m_iNumOfGnatsKilled == 1; }, 6.f);
    EXPECT_EQ(King().m_iNumOfGnatsFiredOut, 2);
    EXPECT_EQ(King().status, KOGStatus::FireAtPlayer1) << "one gnat of the wave is still alive";
    Play([&] { return King().status != KOGStatus::FireAtPlayer1; }, 8.f);
    EXPECT_EQ(King().status, KOGStatus::FireAtPlayer2);
    EXPECT_EQ(King().m_iNumOfGnatsKilled, 0);
}

TEST_F(KingOfGnatsTest, AHitOnAGnatNoLongerInPlayIsDiscarded) {
    ComeNear();
    Play([&] { return King().m_iNumOfGnatsFiredOut == 1 && King().KingAttack == KOGAttack::GnatFlyingBack; }, 3.f,
         false);
    engine::GameObject* through = King().CurrentGnat.Get();
    ASSERT_NE(through, nullptr);
    ASSERT_TRUE(StepUntil([&] { return King().CurrentGnat.IsEmpty(); }, 2.f));
    // A ball still on its way to the first gnat, while none is in play and
    // then while the second flies.
    Fireball().SetFireBallMoveTo(through);
    Play([&] { return !Fireball().HasTarget(); }, 2.f, false);
    EXPECT_EQ(King().m_iNumOfGnatsKilled, 0);
    EXPECT_EQ(Fireball().GetTarget(), nullptr) << "the ball is reset";
    EXPECT_TRUE(through->activeInHierarchy()) << "the gnat waits to attack again";
}

TEST_F(KingOfGnatsTest, SixWavesToTheKingsFall) {
    ComeNear();
    Play([&] { return King().status == KOGStatus::ShieldFadeIn; }, 60.f);
    ASSERT_EQ(King().status, KOGStatus::ShieldFadeIn);
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_EQ(Runner().m_currentTuiScene(), "L7HopeScene5");
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(ShieldAlpha(), 1.f);
    EXPECT_EQ(King().AttackStrategy, AttackMethod::ChangeGnatToTavik);
    EXPECT_EQ(King().status, KOGStatus::ShieldFadeIn) << "held until Hope's talk is over";

    // Hope's follow-up sends the fourth wave once her talk ends.
    Runner().SetEnabled(false);
    King().SetStatus(KOGStatus::FireAtPlayer4);
    Play([&] { return King().m_iNumOfGnatsKilled == 1; }, 4.f);
    engine::GameObject* tavik = King().CurrentGnat.Get();
    ASSERT_NE(tavik, nullptr);
    EXPECT_EQ(tavik->name(), "Tavik0") << "a shot gnat turns into a Tavik";
    Play([&] { return King().status == KOGStatus::FireAtPlayer5; }, 6.f);
    EXPECT_TRUE(On<engine::Animation>("KingOfGnats").IsPlaying("hit"));

    Play([&] { return King().status == KOGStatus::KOGFall; }, 40.f);
    ASSERT_EQ(King().status, KOGStatus::KOGFall);
    EXPECT_FALSE(Movement().GetMovement());
    ASSERT_TRUE(StepUntil([&] { return !King().IsEnabled(); }, 4.f));
    EXPECT_TRUE(On<engine::Animation>("KingOfGnats").IsPlaying("sit"));
    EXPECT_FLOAT_EQ(ShieldAlpha(), 0.f);
    EXPECT_TRUE(Movement().m_bMovement);
    EXPECT_TRUE(world::FindObjectAnyState("Gem7")->activeSelf());
    EXPECT_TRUE(On<CharacterInteraction>("KingOfGnats").IsEnabled()) << "the King can be talked to";
}

}  // namespace
}  // namespace level7_test
