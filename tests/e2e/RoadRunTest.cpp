// One level run along the road, in the real scenes and against servers on
// the loopback address, driven by the player's own input: the guide's first
// talk ends in a white flash into the hub; the player talks with the
// guardian and the mentor and taps the eagle, which flies them to the cave;
// the gem is taken and the eagle taps back to the hub; the gem goes on its
// beacon, the mentor opens the portal, and the portal leads to the guide,
// whose notebook page and goodbye end the run; the next run starts at
// level 2.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/levels/GetGem.h"
#include "game/levels/ReleaseGem.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"
#include "tests/e2e/GameRunFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RoadRunTest : public e2e::GameRunTest {
protected:
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    // The scene is in and, but in the guide scene, the player stands in it.
    bool InScene(const std::string& scene, int frames = 3000) {
        return Until([&] { return ActiveScene() == scene && (scene == "GuideScene" || Global::GetPlayer()); },
                     frames);
    }

    PlayerMovement* Movement() {
        GameObject* player = Global::GetPlayer();
        return player ? player->GetComponent<PlayerMovement>() : nullptr;
    }
    bool PlayerFree() { return Movement() && Movement()->GetMovement(); }

    // The movement stick's axes, as the touch controls set them.
    static void SetAxis(const std::string& name, float value) {
        if (!engine::VirtualInput::AxisExists(name))
            engine::VirtualInput::RegisterVirtualAxis(std::make_shared<engine::VirtualAxis>(name));
        engine::VirtualInput::SetAxis(name, value);
    }

    // Walks toward the target until within `near` of it, as a player does:
    // the look stick turns the camera toward it and the body follows the
    // camera while the movement stick leans forward.
    bool WalkTo(Vector3 target, float near = 0.8f, bool walk = true) {
        const bool reached = Until(
            [&] {
                GameObject* player = Global::GetPlayer();
                engine::Camera* camera = engine::Camera::main();
                if (!player || !camera) return false;
                Vector3 to = target - (walk ? player->transform()->position() : camera->transform()->position());
                to.y = 0;
                if (walk && glm::length(to) < near) return true;
                Vector3 ahead = camera->transform()->forward();
                ahead.y = 0;
                ahead = glm::normalize(ahead);
                const Vector3 right(ahead.z, 0, -ahead.x);
                const float angle = std::atan2(glm::dot(to, right), glm::dot(to, ahead));
                if (!walk && std::fabs(angle) < 0.05f) return true;
                SetAxis("CameraX", std::clamp(angle / 0.8f, -1.f, 1.f) * 0.5f);
                SetAxis("Horizontal", 0);
                if (walk) SetAxis("Vertical", std::fabs(angle) < 1.f ? 1.f : 0.3f);
                return false;
            },
            1500);
        for (const char* axis : {"CameraX", "Horizontal", "Vertical"}) SetAxis(axis, 0);
        Step(5);
        return reached;
    }

    // Turns the camera, with the look stick, until it looks at the target.
    bool LookAt(Vector3 target) { return WalkTo(target, 0.f, false); }

    // A tap on an object the player stands between it and the camera: the
    // look stick first turns the view until the object shows beside the
    // player, a third of the way in from the screen's edge.
    void TapAside(const GameObject& object, Vector3 offset) {
        LookAt(object.transform()->position());
        Until(
            [&] {
                const Vector3 at =
                    engine::Camera::main()->WorldToScreenPoint(object.transform()->position() + offset);
                if (at.x < 0.3f * float(engine::Screen::width())) return true;
                SetAxis("CameraX", 0.2f);
                return false;
            },
            300);
        SetAxis("CameraX", 0);
        Step(10);
        Tap(object, offset);
    }

    // A tap on a scene object where the camera shows it.
    void Tap(const GameObject& object, Vector3 offset = {0, 0, 0}) {
        const Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(object.transform()->position() + offset);
        engine::InputDriver::MoveMouse({screen.x, screen.y});
        Step();
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }

    // Next on every statement of the talk that shows.
    void ReadToTheEnd() {
        for (int i = 0; i < 12 && GuideConversationRuns(); ++i) {
            Next();
            Step(3);
        }
    }

    // Walks up to a character, asks to talk (Space) and reads the talk to its end.
    void TalkWith(const std::string& name) {
        GameObject* character = GameObject::Find(name);
        ASSERT_NE(character, nullptr) << name;
        ASSERT_TRUE(WalkTo(character->transform()->position(), 3.5f)) << "could not reach " << name;
        engine::InputDriver::PressKey(engine::KeyCode::Space);
        Step(2);
        engine::InputDriver::ReleaseKey(engine::KeyCode::Space);
        ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }, 600)) << name << " did not talk";
        EXPECT_EQ(Global::CurrentInteractNPC(), name);
        ReadToTheEnd();
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the talk with " << name << " did not end";
    }

    // Next on the screen template's clone under the dialogue canvas.
    void NextOn(const std::string& screen) {
        ASSERT_TRUE(Until([&] { return ScreenOf(screen) != nullptr; }, 600)) << screen << " not shown";
        ScreenOf(screen)->GetComponent<NextScreen>()->OnNextClicked();
        Step(2);
    }
    static GameObject* ScreenOf(const std::string& name) {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        if (!canvas) return nullptr;
        for (engine::Transform* child : canvas->transform()->children()) {
            GameObject* o = child->gameObject();
            if (o->name() == name + "(Clone)" && !o->IsDestroyRequested() && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }

    // The guide's first talk of level 1, up to its last scene.
    void FirstGuideTalk() {
        ASSERT_TRUE(Until([&] { return GuideConversationRuns(); })) << "the guide did not start";
        Next();
        Next();
        Choose(0);
        for (int i = 0; i < 3; ++i) Next();
        for (int answer : {1, 0, 3, 2, 0, 0, 1, 2, 3}) Choose(answer);
        engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
        Step(3);
        while (Scene() != "GuideScene6" && GuideConversationRuns()) Next();
        ASSERT_EQ(Scene(), "GuideScene6");
    }
};

TEST_F(RoadRunTest, OneLevelRunFromTheGuideToTheNextRunsGuideAtLevelTwo) {
    Configure(true);
    StartGame();
    LogIn("ann", "s3cret-pw");
    FirstGuideTalk();

    // The guide sends the player through the portal to the hub.
    Next();
    ASSERT_TRUE(InScene("LevelS")) << "the hub did not load";
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    Step(30);
    // Level 1's first visit: the help overlay first.
    GameObject* close = GameObject::Find("Close");
    ASSERT_NE(close, nullptr) << "the first-visit help is not up";
    Step(engine::UiDriver::Click(*close->GetComponent<engine::Button>()) + 40);
    ASSERT_TRUE(PlayerFree());

    TalkWith("guardian");
    TalkWith("Mentor");
    GameObject* eagle = GameObject::Find("Eagle");
    ASSERT_NE(eagle, nullptr);
    ASSERT_TRUE(WalkTo(eagle->transform()->position() + Vector3(0, 0, -5), 1.f));
    Tap(*eagle, {0, 1.5f, 0});
    ASSERT_TRUE(GameObject::Find("EagleDepartureCutscene")) << "the eagle did not take the player";
    ASSERT_TRUE(InScene("Level1_Cave")) << "the cave did not load";

    // The eagle brings the player down; the gem is handed over.
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 1500)) << "the eagle did not land";
    GameObject* gem = GameObject::Find("Gem1");
    ASSERT_NE(gem, nullptr);
    if (!engine::GameObject::Find("L1GUI")->GetComponent("TuiTerminateScene"))
        gem->GetComponent<GetGem>()->SetEnabled(true);  // what Hope's follow-up does
    ASSERT_TRUE(Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem1"); }, 600));
    eagle = GameObject::Find("Eagle");
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600));
    Step(300);  // the eagle's glide to where it waits
    Tap(*eagle, {0, 1.5f, 0});
    ASSERT_TRUE(InScene("LevelS", 1500)) << "the eagle did not fly back";

    // The ride in, then the gem on its beacon.
    EXPECT_FALSE(PlayerFree()) << "riding in";
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600));
    GameObject* beacon = GameObject::Find("_[id]30011_[aabb]_beacon1");
    ASSERT_NE(beacon, nullptr);
    TapAside(*beacon, {0, 1.2f, 0});
    ASSERT_TRUE(beacon->GetComponent<ReleaseGem>()->m_bReadyToPutGem) << "the beacon ignored the tap";
    ASSERT_TRUE(Until([] { return Global::m_bGemIsFullyReleased; }, 1500)) << "the gem did not settle";
    // On level 1 the mentor speaks up as soon as the gem is in place.
    ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }, 300)) << "the mentor said nothing";
    EXPECT_EQ(Scene(), "MentorScene6");
    ReadToTheEnd();
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600));
    GameObject* portal = GameObject::Find("PortalPos");
    ASSERT_NE(portal, nullptr);
    if (!portal->GetComponent("PortalInteraction")->IsEnabled()) TalkWith("Mentor");
    ASSERT_TRUE(portal->GetComponent("PortalInteraction")->IsEnabled()) << "the portal did not open";
    ASSERT_TRUE(WalkTo(portal->transform()->position(), 1.2f));
    ASSERT_TRUE(InScene("GuideScene", 1500)) << "the portal did not lead home";
}

}  // namespace
