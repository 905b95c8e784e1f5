// The level 2 fire sequence: from the Cass scene that hands off, through
// both walks, the timed talk and the ember's hand-over, to the Cass
// conversation resumed at "L2CassScene1_2".

#include <string>

#include "LevelsFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/conversation/Links.h"
#include "game/levels/Links.h"
#include "game/levels/TerminateCassFiremanScene.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"

namespace {

// The ice-cave door, under its real name: records what it is told.
class IceCaveDoor : public engine::Component, public IceCaveDoorFields, public IceCaveDoorLevelFields {
public:
    void toggleDoorHighlight(bool on) override { highlighted = on; }
    bool highlighted = false;
};

engine::GameObject* Actor(const std::string& name, engine::Vector3 at,
                          std::initializer_list<const char*> clips) {
    engine::GameObject* actor = engine::GameObject::Find(name);
    if (!actor) actor = engine::GameObject::Create(name);
    actor->transform()->SetPosition(at);
    auto* animation = actor->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    for (const char* clip : clips) animation->AddClip({clip, 0.5f});
    return actor;
}

class TerminateCassFiremanSceneTest : public LevelsTest {
protected:
    void SetUp() override {
        KeepTalkFilesOut();
        LevelsTest::SetUp();
        engine().SetFrameTime(0.05f);
        engine::GameObject::Create("Global")->AddComponent<Global>();
        // 32004 the fire person's side, 32005 the player's place, 32007 where Cass waits after.
        Level(2, {"32004", "32005", "32007", "32003", "22423"});
        door = Global::GetGameObjectByID("32003")->AddComponent<IceCaveDoor>();
        cass = Actor("Cass", {0, 0, 0}, {"walk", "idle", "talk", "take"});
        cass->AddComponent<CharacterInteraction>()->Interacted(true);
        Actor("Fireperson", {15, 0, 5}, {"idle", "give", "talk"});
        Actor("Boy", {0, 0, -4}, {"walk", "idle"});
        engine::GameObject::Create("Ember")->AddComponent<engine::ParticleSystem>();
        handler = levelGui[1]->AddComponent<TerminateCassFiremanScene>();
        handler->SetEnabled(false);
        Load("<t>" + Scene("L2CassScene1", "Cass", "ImagTerminateCassFiremanScene") +
             Scene("AutoL2CassScene2", "Cass", "TextAutoL2FireScene5") +
             Scene("AutoL2FireScene5", "Fireperson", "TextL2CassScene9") +
             Scene("L2CassScene1_2", "Cass", "ImagTerminateTalkScene") + "</t>");
    }

    engine::Vector3 At(const char* name) { return engine::GameObject::Find(name)->transform()->position(); }

    IceCaveDoor* door = nullptr;
    engine::GameObject* cass = nullptr;
    TerminateCassFiremanScene* handler = nullptr;
};

TEST_F(TerminateCassFiremanSceneTest, CassFetchesTheEmberAndTheTalkGoesOn) {
    Begin(2, "Cass", "L2CassScene1");
    PressNext();
    ASSERT_TRUE(handler->IsEnabled());
    EXPECT_FALSE(runner->IsEnabled());
    EXPECT_EQ(movement->calls.back(), "free:TerminateCassFiremanScene");
    // Cass may be talked to again afterwards.
    EXPECT_FALSE(cass->GetComponent<CharacterInteraction>()->Interacted());

    // Cass covers the 10 units to the fire person at 4 a second.
    ASSERT_TRUE(engine().RunUntil([&] { return handler->m_bCassReachesTarget; }, 200));
    EXPECT_NEAR(engine::Time::time(), 2.5f, 0.11f);
    EXPECT_EQ(At("Cass"), engine::Vector3(10, 2, 0));
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "AutoL2CassScene2");
    ASSERT_TRUE(engine().RunUntil([&] { return handler->m_bPlayerReachesTarget; }, 200));
    EXPECT_EQ(At("Boy"), engine::Vector3(20, 1, 0));

    // The timed talk, the ember to Cass, then Cass walks back to its place.
    ASSERT_TRUE(engine().RunUntil([&] { return !handler->IsEnabled(); }, 1000));
    EXPECT_TRUE(handler->m_firePersonConversationFinished);
    EXPECT_EQ(At("Cass"), engine::Vector3(30, 2, 0));
    EXPECT_TRUE(door->m_bGotL2OpenDoorFire);
    EXPECT_TRUE(door->highlighted);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(Global::CurrentInteractNPC(), "Cass");
    EXPECT_EQ(runner->GetCurrentScene(), "L2CassScene1_2");
}

TEST_F(TerminateCassFiremanSceneTest, CassWaitsForTheEmberBeforeWalkingBack) {
    Begin(2, "Cass", "L2CassScene1");
    PressNext();
    ASSERT_TRUE(engine().RunUntil([&] { return !handler->m_bMovingToTarget; }, 200));
    // The fire talk is over but the ember is not yet in Cass's hands.
    runner->SetEnabled(false);
    handler->m_firePersonConversationFinished = true;
    Global::m_ObjectTaken = false;
    Step(40);
    EXPECT_EQ(At("Cass"), engine::Vector3(10, 2, 0));
    EXPECT_TRUE(handler->IsEnabled());
    Global::m_ObjectTaken = true;
    ASSERT_TRUE(engine().RunUntil([&] { return !handler->IsEnabled(); }, 400));
    EXPECT_EQ(runner->GetCurrentScene(), "L2CassScene1_2");
}

TEST_F(TerminateCassFiremanSceneTest, MissingPointsLeaveTheWalkersWhereTheyStand) {
    engine::CapturedLog log;
    RestartEngine();
    LevelsTest::SetUp();
    Level(2, {});
    Actor("Cass", {3, 0, 0}, {"walk", "idle"});
    handler = levelGui[1]->AddComponent<TerminateCassFiremanScene>();
    Step(3);
    EXPECT_EQ(At("Cass"), engine::Vector3(3, 0, 0));
    EXPECT_NE(At("Boy"), engine::Vector3(0, -1, 0));
    EXPECT_TRUE(log.Contains("32004"));
    // The sequence goes on: the timed talk starts where Cass stands.
    EXPECT_EQ(runner->GetCurrentScene(), "AutoL2CassScene2");
}

}  // namespace
