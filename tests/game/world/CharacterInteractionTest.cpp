// Conversation start by approach: the flat distance test, the walk-up to
// stand face to face, the start once the player stands idle, the markers,
// the chest and the vanishing volume.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/world/CharacterInteraction.h"
#include "game/exercises/OpenChest.h"
#include "game/world/CharacterTalkTrigger.h"
#include "game/world/ChestInteraction.h"
#include "game/world/PlayerMovement.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {


// Runs single frames of a small scene to see when coming near a character starts a conversation. A
// character measures its distance to the player, claims the talk and, if need be, sends the player
// to a spot in front of it; the talk runner is enabled once the player is there and idle. Results
// are read from the runner, from the character's own flags and from the shared state in Global.
// Tests looping over cases restart the engine and call SetUp() again, which replaces every pointer
// held here.
class CharacterInteractionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The player walks only under the dialogue canvas, as in every level.
        engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
        gui = engine::GameObject::Create("GUI");
        // The object stays inactive until its components are added and set up, and is switched on
        // as a whole at the end.
        gui->SetActive(false);
        gui->AddComponent<LoadTalkSceneXMLData>();
        runner = gui->AddComponent<TalkScenes>();
        // The runner starts disabled, so finding it enabled later means that a talk has begun.
        runner->SetEnabled(false);
        end = gui->AddComponent<TerminateTalkScene>();
        // Left on, as after the canyon dweller's talk: a talk start must switch it off.
        end->m_bPlayerStayInDark = true;
        gui->SetActive(true);
        Global::levelStarted = true;

        player = engine::GameObject::Create("Boy");
        movement = player->AddComponent<PlayerMovement>();
        clips = player->AddComponent<engine::Animation>();
        // The clip being played decides whether the player counts as idle. Tests play "walk" to
        // hold a start back and "idle" to let it happen.
        clips->AddClip({"idle", 1.f, engine::WrapMode::Loop});
        clips->AddClip({"walk", 1.f, engine::WrapMode::Loop});
        clips->Play("idle");
    }

    CharacterInteraction* Character(const std::string& name, engine::Vector3 at, bool automatic) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* approach = object->AddComponent<CharacterInteraction>();
        // The tests' distances are chosen around these two numbers: beyond 6 nothing starts, and
        // 1.5 is where the player should stand to talk.
        approach->InteractionRadius = 6.f;
        approach->m_fFaceToFaceTalkDistance = 1.5f;
        approach->IsAutomatic = automatic;
        return approach;
    }

    engine::GameObject* gui = nullptr;
    TalkScenes* runner = nullptr;
    TerminateTalkScene* end = nullptr;
    engine::GameObject* player = nullptr;
    PlayerMovement* movement = nullptr;
    engine::Animation* clips = nullptr;
};

TEST_F(CharacterInteractionTest, DistanceIgnoresHeight) {
    // On a ledge 10 units up, 1 unit away on the ground plane.
    CharacterInteraction* guard = Character("Traveller", {0, 10, 1}, true);
    Step();
    // In a straight line the two are about 10.05 apart, outside the radius of 6. Measured flat it
    // is 1, so the talk starts.
    EXPECT_FLOAT_EQ(guard->m_fPlayerNPCDistance, 1.f);
    EXPECT_TRUE(guard->Interacting);
}

TEST_F(CharacterInteractionTest, AutomaticCharacterWithinTalkDistanceStartsAtOnce) {
    struct Case {
        float distance;
        bool startsAtOnce;
    };
    // 1.6 still counts as standing at the talk distance of 1.5, while 1.7 does not and needs a
    // walk first. 6.5 is outside the radius altogether.
    for (const Case c : {Case{1.6f, true}, Case{1.7f, false}, Case{6.5f, false}}) {
        SCOPED_TRACE(c.distance);
        // A talk leaves its mark in the scene and in Global, so each case begins with a restarted
        // engine and a newly built scene.
        RestartEngine();
        SetUp();
        CharacterInteraction* traveller = Character("Traveller", {0, 0, c.distance}, true);
        Step();
        EXPECT_EQ(traveller->Interacting, c.startsAtOnce);
        EXPECT_EQ(runner->IsEnabled(), c.startsAtOnce);
        if (c.startsAtOnce) {
            EXPECT_EQ(Global::CurrentInteractNPC(), "Traveller");
            EXPECT_FALSE(end->IsEnabled());
        }
    }
}

TEST_F(CharacterInteractionTest, WalkUpEndsFaceToFaceAndTheTalkStartsWhenIdle) {
    // The character faces the player (its forward is -z).
    CharacterInteraction* cass = Character("Cass", {0, 0, 5}, true);
    cass->gameObject()->transform()->SetEulerAngles({0, 180, 0});
    // Not being idle keeps the talk from starting, so the walk-up can be looked at by itself.
    clips->Play("walk");
    Step();
    ASSERT_TRUE(movement->m_bMovingToPosition());
    EXPECT_FALSE(runner->IsEnabled());

    ASSERT_TRUE(engine().RunUntil([&] { return !movement->m_bMovingToPosition(); }, 600));
    // The character at z 5 faces the player, so 1.5 in front of it is z 3.5. For an automatic
    // character the spot is also lowered by 1.
    const engine::Vector3 spot(0, -1, 3.5f);
    EXPECT_LT(glm::distance(player->transform()->position(), spot), 0.01f);
    const engine::Vector3 forward = player->transform()->forward();
    EXPECT_NEAR(forward.z, 1.f, 0.01f);

    // Arriving is not enough: the talk starts in the first frame that finds the player idle.
    clips->Play("idle");
    Step();
    EXPECT_TRUE(cass->Interacting);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(Global::CurrentInteractNPC(), "Cass");
}

TEST_F(CharacterInteractionTest, SpaceWalksThePlayerUpAndTheTalkStartsOnArrival) {
    CharacterInteraction* mentor = Character("Mentor", {0, 0, 4}, false);
    mentor->gameObject()->transform()->SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_FALSE(mentor->Interacting);
    // Space is the jump key too, so the player is not idle in that frame.
    engine::InputDriver::TapKey(engine::KeyCode::Space);
    Step();
    // The key press claims the conversation at once, partner name included, while the runner waits
    // for the player to arrive.
    EXPECT_TRUE(mentor->Interacting);
    EXPECT_EQ(Global::CurrentInteractNPC(), "Mentor");
    EXPECT_FALSE(runner->IsEnabled());

    // Waits for the runner itself, so the walk and the start of the talk must both fit into 600
    // frames. The spot is 1.5 in front of z 4, which is z 2.5.
    ASSERT_TRUE(engine().RunUntil([&] { return runner->IsEnabled(); }, 600));
    // Face to face, without the lowering of an automatic character's spot.
    EXPECT_LT(glm::distance(player->transform()->position(), engine::Vector3(0, 0, 2.5f)), 0.05f);
    EXPECT_NEAR(player->transform()->forward().z, 1.f, 0.01f);
    EXPECT_FALSE(end->IsEnabled());
}

TEST_F(CharacterInteractionTest, SpaceBesideHopeTheFireSpiritOrTheYetiTalksWhereThePlayerStands) {
    struct Case {
        const char* name;
        bool walksUp;
    };
    // All four stand 4 away, well beyond the talk distance. The first three claim the talk without
    // moving the player; npclava shows that other names still cause the walk.
    for (const Case c : {Case{"Hope", false}, Case{"FirespiritA", false}, Case{"Yeti", false},
                         Case{"npclava", true}}) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        SetUp();
        CharacterInteraction* other = Character(c.name, {0, 0, 4}, false);
        other->gameObject()->transform()->SetEulerAngles({0, 180, 0});
        Step();
        engine::InputDriver::TapKey(engine::KeyCode::Space);
        Step();
        EXPECT_TRUE(other->Interacting);
        EXPECT_EQ(movement->m_bMovingToPosition(), c.walksUp);
    }
}

TEST_F(CharacterInteractionTest, MarkersStartHopeOrLeaveTheirName) {
    struct Case {
        const char* marker;
        const char* partner;
        bool runnerStarts;
    };
    // The first two markers stand for Hope and start her talk. The others keep their own name as
    // the partner and leave the runner off.
    const Case cases[] = {
        {"FakeTuiIceCave", "Hope", true},
        {"FakeHopeCharStp1", "Hope", true},
        {"FakeChestCharacter", "FakeChestCharacter", false},
        {"FakeSomethingElse", "FakeSomethingElse", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        RestartEngine();
        SetUp();
        Character(c.marker, {0, 0, 1}, true);
        Step();
        EXPECT_EQ(Global::CurrentInteractNPC(), c.partner);
        EXPECT_EQ(runner->IsEnabled(), c.runnerStarts);
        // What the last marker leaves in this variable is not checked.
        if (std::string(c.marker) != "FakeSomethingElse") {
            EXPECT_EQ(Global::m_sCurrentFakeNPC, c.marker);
        }
    }
}

TEST_F(CharacterInteractionTest, IceCaveMarkerNamesHopesScene) {
    Character("FakeTuiIceCave", {0, 0, 1}, true);
    Step();
    // The marker decides the scene as well as the partner, so Hope can have a different talk at
    // another place.
    EXPECT_EQ(runner->GetCurrentScene(), "L2HopeScene2");
}

TEST_F(CharacterInteractionTest, DoneCharacterDoesNothingUntilReArmed) {
    CharacterInteraction* npc = Character("Traveller", {0, 0, 1}, true);
    npc->Interacted(true);
    Step();
    EXPECT_FALSE(npc->Interacting);
    // A finished character does not measure its distance, so the field still holds 1000 although
    // the player is 1 away.
    EXPECT_EQ(npc->m_fPlayerNPCDistance, 1000.f);
    npc->Interacted(false);
    Step();
    EXPECT_TRUE(npc->Interacting);
}

TEST_F(CharacterInteractionTest, LevelTwoCassWaitsForTheFirePerson) {
    Global::CurrentLevelNumber() = 2;
    Global::TempTalkCharacter = "Cass";
    CharacterInteraction* cass = Character("Cass", {0, 0, 1}, true);
    Step();
    EXPECT_FALSE(cass->Interacting);
    // Cass is within reach the whole time; the name of the scene played before is all that changes
    // between the two steps.
    Global::PreviousSceneName = "L2CassScene1_1_1_1";
    Step();
    EXPECT_TRUE(cass->Interacting);
}

TEST_F(CharacterInteractionTest, LevelTwoCassIsReArmedOnceThePlayerWalksOff) {
    Global::CurrentLevelNumber() = 2;
    Global::CurrentInteractNPC() = "Cass";
    // At 20 she is far outside her own radius of 6, which counts as the player having walked off.
    CharacterInteraction* cass = Character("Cass", {0, 0, 20}, true);
    cass->Interacted(true);
    CharacterInteraction* other = Character("Yeti", {0, 0, 40}, false);
    other->InteractionRadius = 10.f;
    Step();
    EXPECT_FALSE(cass->Interacted());
    EXPECT_FLOAT_EQ(other->m_fCassDistance, 20.f);
}

TEST_F(CharacterInteractionTest, ChestOpensOnlyWhileThePlayerStandsIdleAtIt) {
    engine::GameObject* chest = engine::GameObject::Create("Level1_Chest");
    chest->AddComponent<ChestInteraction>();
    auto* lock = engine::GameObject::Create("OpenChest")->AddComponent<OpenChest>();
    lock->SetEnabled(false);
    CharacterInteraction* marker = Character("FakeChestCharacter", {0, 0, 1}, true);
    clips->Play("walk");
    Step();
    // The marker claims the player even while he walks; it is the opening of the chest that waits
    // for idle.
    ASSERT_TRUE(marker->Interacting);
    EXPECT_FALSE(lock->IsEnabled());
    clips->Play("idle");
    Step();
    EXPECT_TRUE(lock->IsEnabled());
    // The chest leads to its lock and not to a talk, so the runner stays off.
    EXPECT_FALSE(runner->IsEnabled());
}

TEST_F(CharacterInteractionTest, WhateverEntersTheTalkTriggerVanishes) {
    engine::GameObject* volume = engine::GameObject::Create("Vanish");
    volume->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    volume->AddComponent<CharacterTalkTrigger>();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 0, 30});
    rock->AddComponent<engine::BoxCollider>();
    // The rigidbody lets the rock set off the trigger, and without gravity it stays at the height
    // where the test puts it.
    rock->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    // One step with the rock 30 away, so that the move to the origin is a real entry into the
    // volume.
    Step();
    // This reference turns false once the object is destroyed, whereas the plain pointer could not
    // be asked any more.
    const engine::Ref<engine::GameObject> kept = rock;
    rock->transform()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(kept);
}

}  // namespace
