// The level's gem and the ride back: taking the gem readies the eagle, the
// eagle glides to its waiting place, and a click on it starts the return
// cutscene, part-way through which the island splash covers the hub's load.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/levels/EagleBackToLevelS.h"
#include "game/levels/EagleFlyToPosition.h"
#include "game/levels/GetGem.h"
#include "game/levels/splashscreen/IslandSplashScreen.h"
#include "game/state/Global.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the gem pickup and the eagle's return ride frame by frame on a test level numbered 3. The
// fixture adds its objects while the level loads and leaves the gem and eagle scripts disabled, so
// a test decides when each begins. Enabling GetGem sets the gem flag and then enables the eagle's
// return script, which the glide test enables by hand. Once the eagle has arrived, a click turns
// on the cutscene, whose playing time then brings in the island splash.
class GemAndEagleTest : public world_test::WorldLevelTest {
protected:
    void SetUp() override {
        Global::CurrentLevelNumber() = 3;
        LoadLevelWith([this] { AddRunObjects(); });
        Settle();
    }

    void AddRunObjects() {
        GameObject* gui = GameObject::Create("GUI");
        // The object stays inactive until its component has been disabled, so activating it does
        // not start the splash.
        gui->SetActive(false);
        gui->AddComponent<IslandSplashScreen>()->SetEnabled(false);
        gui->SetActive(true);

        gem = GameObject::Create("Gem3");
        gem->transform()->SetPosition({0, 1, 2});
        gem->SetActive(false);
        // Read during SetUp, so withRise has to be set before the base SetUp runs.
        if (withRise) gem->AddComponent<ObjectMovement>()->m_vMovement = {0, 1, 0};
        gem->AddComponent<GetGem>()->SetEnabled(false);
        gem->SetActive(true);

        eagle = GameObject::Create("Eagle");
        eagle->SetActive(false);
        eagle->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto* arrival = eagle->AddComponent<EagleFlyToPosition>();
        arrival->SetEnabled(false);
        back = eagle->AddComponent<EagleBackToLevelS>();
        back->SetEnabled(false);
        // FlyTo is where the eagle appears when the script is enabled; the glide ends at
        // EagleEndPos.
        back->FlyTo = Point("EagleParked", {20, 6, 20});
        arrival->EagleEndPos = Point("EagleWaits", {3, 1.5f, 8});
        cutscene = GameObject::Create("ReturnCutscene");
        cutscene->AddComponent<engine::SequencePlayer>();
        cutscene->SetActive(false);
        back->eagleCutscene = cutscene;
        back->fadeOutTime = 1.f;
        eagle->SetActive(true);
    }
    static GameObject* Point(const std::string& name, Vector3 at) {
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition(at);
        return p;
    }

    // Takes two frames: one for the mouse to rest on the eagle, one for the click to be handled.
    // The screen point is worked out afresh because the eagle moves.
    void ClickEagle() {
        const Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(eagle->transform()->position());
        engine::InputDriver::MoveMouse({screen.x, screen.y});
        Step();
        engine::InputDriver::Click({screen.x, screen.y});
        Step();
    }
    bool Playing(const char* clip) {
        auto* animation = Player()->GetComponent<engine::Animation>();
        return animation && animation->IsPlaying(clip);
    }

    bool withRise = false;
    GameObject* gem = nullptr;
    GameObject* eagle = nullptr;
    GameObject* cutscene = nullptr;
    EagleBackToLevelS* back = nullptr;
};

TEST_F(GemAndEagleTest, TakingTheGemPutsItInTheBagAndReadiesTheEagle) {
    gem->GetComponent<GetGem>()->SetEnabled(true);
    EXPECT_FALSE(Global::m_bGotCurrentLevelGem) << "taken in the frame after it is enabled";
    Step();
    EXPECT_TRUE(Global::m_bGotCurrentLevelGem);
    EXPECT_TRUE(Playing("take"));
    Step();
    EXPECT_EQ(GameObject::Find("Gem3"), nullptr);
    EXPECT_TRUE(back->IsEnabled());
    EXPECT_TRUE(Global::LevelSVisited);
    EXPECT_TRUE(Movement().GetMovement()) << "free to walk to the eagle";
}

TEST_F(GemAndEagleTest, EagleGlidesToItsPlaceThenTakesThePlayerBackAtTheCutscenesFadeOutTime) {
    back->SetEnabled(true);
    EXPECT_EQ(eagle->transform()->position(), Vector3(20, 6, 20));
    Step(100);  // 2 of the 5 seconds
    ClickEagle();
    EXPECT_FALSE(cutscene->activeSelf()) << "no ride before it has arrived";
    // With the 100 frames above and the two in ClickEagle this makes 262 frames of 0.02 s, or 5.24
    // s, just past the 5 s glide.
    Step(160);
    ASSERT_TRUE(back->ReadyToLeave);
    EXPECT_LT(glm::distance(eagle->transform()->position(), Vector3(3, 1.5f, 8)), 0.01f);

    // Fetched before the click, because the click deactivates the player and the object is still
    // needed for the check.
    GameObject* player = Player();
    ClickEagle();
    EXPECT_TRUE(cutscene->activeSelf());
    EXPECT_FALSE(player->activeSelf()) << "the cutscene shows the ride";
    auto* island = GameObject::Find("GUI")->GetComponent<IslandSplashScreen>();
    EXPECT_FALSE(island->IsEnabled());
    // Jumps past the fadeOutTime of 1 s instead of playing up to it; the splash follows on the
    // next frame.
    cutscene->GetComponent<engine::SequencePlayer>()->SetTime(1.5);
    Step();
    EXPECT_TRUE(island->IsEnabled());
}

class RisingGemTest : public GemAndEagleTest {
protected:
    void SetUp() override {
        withRise = true;
        GemAndEagleTest::SetUp();
    }
};

TEST_F(RisingGemTest, GemIsTakenOnlyOnceItsRiseIsOver) {
    gem->GetComponent<GetGem>()->SetEnabled(true);
    Step(50);  // one of its two seconds
    EXPECT_FALSE(Global::m_bGotCurrentLevelGem);
    // 110 frames in all are 2.2 s, which leaves ten frames after the rise for the take and the
    // gem's removal.
    Step(60);
    EXPECT_TRUE(Global::m_bGotCurrentLevelGem);
    EXPECT_EQ(GameObject::Find("Gem3"), nullptr);
}

}  // namespace
