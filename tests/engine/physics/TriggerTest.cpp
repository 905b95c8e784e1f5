#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<own object> <event> <other object>" for every trigger callback.
class TriggerLog : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    Log* log = nullptr;
    std::function<void(Collider&)> onEnter;

private:
    void Write(const char* event, Collider& other) {
        log->push_back(name() + " " + event + " " + other.name());
        if (onEnter && std::string(event) == "enter") onEnter(other);
    }
};

// A save-trigger volume and the player, who walks in by its controller.
class TriggerTest : public testing_support::EngineTest {
protected:
    TriggerTest() {
        engine().SetFrameTime(0.02f);  // one physics step per frame
        volume = GameObject::Create("saveTrigger");
        volume->transform()->SetPosition(Vector3(5, 1, 0));
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2, 2, 2));
        box->SetTrigger(true);
        volumeLog = Listen(volume);

        player = GameObject::Create("Boy");
        controller = player->AddComponent<CharacterController>();
        controller->SetCenter(Vector3(0, 1, 0));
        playerLog = Listen(player);
    }

    TriggerLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<TriggerLog>();
        l->log = &log;
        return l;
    }

    void PlacePlayer(float x) { player->transform()->SetPosition(Vector3(x, 0, 0)); }
    Log Take() { return std::exchange(log, {}); }

    Log log;
    GameObject* volume;
    TriggerLog* volumeLog;
    GameObject* player;
    CharacterController* controller;
    TriggerLog* playerLog;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothObjects) {
    Step();
    EXPECT_TRUE(Take().empty());

    PlacePlayer(3.8f);  // the capsule's side reaches x = 4.3, inside the volume
    Step();
    EXPECT_EQ((Log{"saveTrigger enter Boy", "Boy enter saveTrigger", "saveTrigger stay Boy",
                   "Boy stay saveTrigger"}),
              Take());
    Step();
    EXPECT_EQ((Log{"saveTrigger stay Boy", "Boy stay saveTrigger"}), Take());

    controller->Move(Vector3(-1, 0, 0));
    Step();
    EXPECT_EQ((Log{"saveTrigger exit Boy", "Boy exit saveTrigger"}), Take());
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(0, PhysicsWorld::Get().contactCount());
}

TEST_F(TriggerTest, OnlyAMovingColliderIsSensed) {
    // A still rock inside the volume: never sensed.
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition(Vector3(5, 1, 0));
    rock->AddComponent<SphereCollider>();
    Step(2);
    EXPECT_TRUE(Take().empty());

    // Given a body, it is a moving collider, even a kinematic one on a parent.
    GameObject* leaf = GameObject::Create("Leaf");
    leaf->transform()->SetPosition(Vector3(5, 1, 0));
    leaf->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* blade = GameObject::Create("Blade", leaf->transform());
    blade->AddComponent<SphereCollider>();
    Step();
    EXPECT_EQ((Log{"saveTrigger enter Blade", "saveTrigger stay Blade"}), Take());
}

TEST_F(TriggerTest, ExitComesAtOnceWhenASideStopsTakingPart) {
    struct Case {
        const char* name;
        std::function<void()> end;
        Log expected;
    };
    const Case cases[] = {
        {"controller disabled",
         [this] { controller->SetEnabled(false); },
         {"saveTrigger exit Boy", "Boy exit saveTrigger"}},
        {"player deactivated", [this] { player->SetActive(false); }, {"saveTrigger exit Boy"}},
        {"volume deactivated", [this] { volume->SetActive(false); }, {"Boy exit saveTrigger"}},
        {"trigger collider destroyed",
         [this] { DestroyImmediate(volume->GetComponent<BoxCollider>()); },
         {"saveTrigger exit Boy", "Boy exit saveTrigger"}},
    };
    for (const Case& c : cases) {
        PlacePlayer(4.f);
        Step();
        Take();
        c.end();
        EXPECT_EQ(c.expected, Take()) << c.name;
        Step();
        EXPECT_TRUE(Take().empty()) << c.name;
        // Put the scene back for the next case.
        controller->SetEnabled(true);
        player->SetActive(true);
        volume->SetActive(true);
        if (!volume->GetComponent<BoxCollider>()) {
            auto* box = volume->AddComponent<BoxCollider>();
            box->SetSize(Vector3(2, 2, 2));
            box->SetTrigger(true);
        }
        PlacePlayer(0.f);
        Step();
        Take();
    }
}

TEST_F(TriggerTest, AnObjectDestroyedOnEntryExitsWhenItGoes) {
    // The approach trigger that removes whoever walks in; it is also the first
    // in the scene to use the cameras, from inside the physics step.
    volumeLog->onEnter = [](Collider& other) {
        Camera::allCameras();
        Destroy(other.gameObject());
    };
    PlacePlayer(4.f);
    Step();
    // The player is gone at the end of the frame, and its contact with it.
    EXPECT_EQ((Log{"saveTrigger enter Boy", "saveTrigger stay Boy", "saveTrigger exit Boy"}),
              Take());
    EXPECT_EQ(0, PhysicsWorld::Get().contactCount());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisabledHandlersHearTooSoTheyCanWakeThemselves) {
    volumeLog->SetEnabled(false);
    PlacePlayer(4.f);
    Step();
    EXPECT_EQ((Log{"saveTrigger enter Boy", "Boy enter saveTrigger", "saveTrigger stay Boy",
                   "Boy stay saveTrigger"}),
              Take());
}

}  // namespace
}  // namespace engine
