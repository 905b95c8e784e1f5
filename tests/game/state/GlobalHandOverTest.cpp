#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/levels/TerminateCassFiremanScene.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using stand_in::CameraMovement;
using stand_in::PlayerMovement;

// Has no behaviour; the tests only ask whether the hand-over has enabled it.
class GetGem : public engine::Component {};

// The clip lasts half a second and does not play by itself, so it runs only when the hand-over
// starts it. A character knows this one clip, which lets a test ask for a missing one by using
// another name.
engine::GameObject* Character(const std::string& name, engine::Vector3 at, const char* clip) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->SetPosition(at);
    auto* animation = o->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip({clip, 0.5f});
    return o;
}

class GlobalHandOverTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        scenes.Load("Level2_Ice", [this] {
            engine::GameObject::Create("Global")->AddComponent<Global>();
            Character("Fireman", {10, 0, 5}, "give");
            movement = Character("Boy", {0, 0, 0}, "take")->AddComponent<PlayerMovement>();
            Character("Cass", {3, 0, 0}, "take");
            camera = engine::GameObject::Create("Main Camera")->AddComponent<CameraMovement>();
            // The fire sequence's handler, asleep: only the hand-over's flag is under test.
            engine::GameObject* levelGui = engine::GameObject::Create("L2GUI");
            levelGui->SetActive(false);
            fireScene = levelGui->AddComponent<TerminateCassFiremanScene>();
            fireScene->SetEnabled(false);
            levelGui->SetActive(true);
            // Emission starts switched off, so finding it on later proves that giving the object
            // away did it.
            engine::GameObject::Create("Ember")
                ->AddComponent<engine::ParticleSystem>()
                ->emission()
                .enabled = false;
            engine::GameObject* gem = engine::GameObject::Create("Gem2");
            gem->AddComponent<engine::MeshRenderer>();
            gem->AddComponent<GetGem>()->SetEnabled(false);
            engine::GameObject* shield = engine::GameObject::Create("Shield");
            shield->AddComponent<engine::MeshRenderer>();
            // A child with a renderer of its own, to show that hiding the shield hides its parts
            // too.
            engine::GameObject::Create("Rim", shield->transform())
                ->AddComponent<engine::MeshRenderer>();
            engine::GameObject::Create("Staff")->AddComponent<engine::MeshRenderer>();
            // Needs no renderer, since only the place where it would appear is checked.
            engine::GameObject::Create("Gem7");
        });
        Step();
    }
    // Only the giver's half starts here. Receiver and clip wait in the statics for the second
    // half, so they must be set before the frames in which the giver finishes.
    void HandOver(const std::string& object, const std::string& receiver) {
        Global::NPCGiveAwayObject("Fireman", "give", object);
        Global::m_pickNPCName = receiver;
        Global::m_PickAniName = "take";
    }
    // Until both clips have played and the object has been taken.
    bool Finish() {
        // The taken flag alone would not do: a test with several hand-overs may still have it set
        // from the one before. Both running flags must be down as well.
        return engine().RunUntil(
            [] {
                return !Global::m_gObjectStartGivingAway && !Global::m_gObjectTakingStart &&
                       Global::m_ObjectTaken;
            },
            120);
    }
    engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }

    state_tests::TestScenes scenes;
    PlayerMovement* movement = nullptr;
    CameraMovement* camera = nullptr;
    TerminateCassFiremanScene* fireScene = nullptr;
};

TEST_F(GlobalHandOverTest, ObjectAppearsBesideTheGiverByKind) {
    struct Case {
        const char* object;
        engine::Vector3 at;
    };
    // The giver stands at (10, 0, 5), so each row is that point plus an offset for the object:
    // Gem7 is moved by (1.2, 0, 1.5), Staff by (-0.7, 0.2, 0). The position is known as soon as
    // the call returns, so no frame is run.
    const Case cases[] = {{"Gem7", {11.2f, 0, 6.5f}},
                          {"Shield", {10.7f, 0.2f, 6}},
                          {"Ember", {10, 0, 5.4f}},
                          {"Gem2", {10, 0, 5.7f}},
                          {"Staff", {9.3f, 0.2f, 5}}};
    for (const Case& c : cases) {
        Global::NPCGiveAwayObject("Fireman", "give", c.object);
        const engine::Vector3 d = Global::m_giveAwayObjAppearPos - c.at;
        EXPECT_LT(glm::length(d), 1e-5f) << c.object;
    }
}

TEST_F(GlobalHandOverTest, HandOverToThePlayerFreezesThroughBothClipsAndFreesOnce) {
    HandOver("Ember", "Boy");
    Step();
    EXPECT_TRUE(Global::m_gObjectStartGivingAway) << "the giver still plays its clip";
    // The object keeps its place at the origin until the giver's clip is over; only then is it
    // moved to the appear position.
    EXPECT_EQ(Find("Ember")->transform()->position(), engine::Vector3(0, 0, 0));
    // Stops in the frame in which the giving ends, so the checks below see the moment between the
    // two clips: object placed and burning, receiver started, nothing taken yet.
    ASSERT_TRUE(engine().RunUntil([] { return !Global::m_gObjectStartGivingAway; }, 60));
    EXPECT_LT(glm::length(Find("Ember")->transform()->position() - engine::Vector3(10, 0, 5.4f)),
              1e-5f);
    EXPECT_TRUE(Find("Ember")->GetComponent<engine::ParticleSystem>()->emission().enabled);
    EXPECT_TRUE(Global::m_gObjectTakingStart);
    EXPECT_FALSE(Global::m_ObjectTaken);

    ASSERT_TRUE(engine().RunUntil([] { return Global::m_ObjectTaken; }, 60));
    EXPECT_FALSE(Global::m_gObjectTakingStart);
    EXPECT_FALSE(Find("Ember")->GetComponent<engine::ParticleSystem>()->emission().enabled);
    EXPECT_TRUE(fireScene->m_firePersonConversationFinished);
    EXPECT_FALSE(camera->m_bCameraLookAt);
    ASSERT_FALSE(movement->calls.empty());
    EXPECT_EQ(movement->calls.back(), "free:Global_Update2");
    int frees = 0;
    // Counts the entries that begin with "free:". The colon matters, because it keeps the
    // "freeze:" entries out of the count.
    for (const auto& call : movement->calls) frees += call.rfind("free:", 0) == 0;
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(movement->calls.front(), "freeze:Global_Update1");
    // The pick-up asks for a freeze of its own, so the player is held through the second clip too.
    // Where it stands in the list is left open; the first and last entries are fixed by the checks
    // above.
    EXPECT_NE(
        std::find(movement->calls.begin(), movement->calls.end(), "freeze:Global_NPCPickUpObject"),
        movement->calls.end());
}

TEST_F(GlobalHandOverTest, WhatTheReceiverGetsByObject) {
    // What happens on taking depends on the object. Gem2 stays visible and its GetGem is enabled,
    // the shield is hidden with its child, and the staff is hidden.
    HandOver("Gem2", "Cass");
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(Find("Gem2")->GetComponent<GetGem>()->IsEnabled()) << "the gem can now be taken";
    EXPECT_TRUE(Find("Gem2")->GetComponent<engine::MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(movement->calls.empty())
        << "a hand-over between characters leaves the player alone";

    // Started only after the last one has finished, as all hand-overs share the same statics.
    HandOver("Shield", "Cass");
    ASSERT_TRUE(Finish());
    for (auto* r : Find("Shield")->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_FALSE(r->IsEnabled());

    HandOver("Staff", "Cass");
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(Find("Staff")->GetComponent<engine::MeshRenderer>()->IsEnabled());
}

TEST_F(GlobalHandOverTest, MissingClipsEndEachStepInTheNextFrame) {
    // The Fireman only has "give" and Cass only "take", so neither name finds a clip and there is
    // no playing time to wait for. The two steps still take a frame each: the first frame ends the
    // giving and starts the taking, the second ends the taking.
    Global::NPCGiveAwayObject("Fireman", "wave", "Staff");
    Global::m_pickNPCName = "Cass";
    Global::m_PickAniName = "grab";
    Step();
    EXPECT_FALSE(Global::m_gObjectStartGivingAway);
    EXPECT_TRUE(Global::m_gObjectTakingStart) << "the pick-up is first looked at in the next frame";
    Step();
    EXPECT_TRUE(Global::m_ObjectTaken);
}

}  // namespace
