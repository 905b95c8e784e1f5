// The gem's way onto its beacon in the hub, and the portal that opens after.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/levels/LevelOneScript.h"
#include "game/levels/ReleaseGem.h"
#include "game/state/Global.h"
#include "game/world/Links.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Checks how the carried gem is placed on its beacon in the hub, and when the portal is enabled.
// The saved state says that level 3's gem is held and the hub has been visited, and it is set
// before the load so that the scripts start from it. A click on the beacon sends the player
// walking; the release script then shows the gem, raises it, waits, and sets the released flag.
// The portal tests skip all that and change only the global state that LevelOneScript watches.
class GemBeaconTest : public world_test::WorldLevelTest {
protected:
    void SetUp() override {
        Global::CurrentLevelNumber() = 3;
        Global::m_bGotCurrentLevelGem = true;
        Global::LevelSVisited = true;
        LoadLevelWith([this] { AddHub(); });
        RunAsScene("LevelS");
        Settle();
    }

    void AddHub() {
        GameObject* root = GameObject::Create("LevelS");
        GameObject* point = GameObject::Create("_[id]30023_point", root->transform());
        point->transform()->SetPosition({2.5f, 0, 2});
        beacon = GameObject::Create("_[id]30013_[aabb]_beacon3");
        beacon->transform()->SetPosition({2.5f, 1, 2.5f});
        beacon->AddComponent<engine::BoxCollider>();
        outline = GameObject::Create("BeaconOutline");
        // Begins inactive, so finding it active later proves that the release script switched it
        // on.
        outline->SetActive(false);
        release = beacon->AddComponent<ReleaseGem>();
        release->outlineTrigger = outline;
        // A second beacon, for level 2, that must stay untouched while level 3's gem is placed.
        GameObject* other = GameObject::Create("_[id]30012_[aabb]_beacon2");
        other->transform()->SetPosition({-6, 1, 7});
        otherRelease = other->AddComponent<ReleaseGem>();

        gem = GameObject::Create("Gem3");
        gem->transform()->SetPosition({2.5f, 1, 2.5f});
        // Hidden while carried; the release script has to enable the renderer when the gem is set
        // down.
        gem->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
        gem->AddComponent<ObjectMovement>()->m_vMovement = {0, 2, 0};

        portal = GameObject::Create("PortalPos");
        portal->SetActive(false);
        // Added by name and read back through the same name, so the test needs only the
        // component's enabled state.
        portal->AddComponent("PortalInteraction")->SetEnabled(false);
        portal->SetActive(true);
        GameObject::Create("PortalKeeper")->AddComponent<LevelOneScript>();
    }

    void ClickBeacon() {
        const Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(beacon->transform()->position());
        engine::InputDriver::Click({screen.x, screen.y});
        Step();
    }

    GameObject* beacon = nullptr;
    GameObject* outline = nullptr;
    GameObject* gem = nullptr;
    GameObject* portal = nullptr;
    ReleaseGem* release = nullptr;
    ReleaseGem* otherRelease = nullptr;
};

TEST_F(GemBeaconTest, GemGoesOnItsBeaconRisesAndLightningFollowsTwoSecondsLater) {
    EXPECT_TRUE(outline->activeSelf()) << "the level's beacon shows while the gem is carried";
    ClickBeacon();
    ASSERT_TRUE(release->m_bReadyToPutGem);
    EXPECT_FLOAT_EQ(release->m_bReleaseGemRadius, 4.5f);
    EXPECT_FALSE(otherRelease->m_bReadyToPutGem);

    // The walk, the take, the rise.
    for (int i = 0; i < 600 && !release->m_bGemStartsRaising; ++i) Step();
    ASSERT_TRUE(release->m_bGemStartsRaising);
    EXPECT_TRUE(ReleaseGem::bagOff);
    EXPECT_TRUE(WorldHooks::releaseGemBagOff()) << "the bag stops glowing";
    EXPECT_TRUE(gem->GetComponent<engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(Movement().GetMovement());

    // With the 0.02 s step this is about 105 frames, enough for the 2 s rise but well short of the
    // pause's end, so the flag must still be false.
    Step(int(2.f / world_test::kStep) + 5);  // the rise
    EXPECT_FALSE(Global::m_bGemIsFullyReleased);
    // Brings the total to about 207 frames, or 4.14 s, just past the 4 s that rise and pause take
    // together.
    Step(int(2.f / world_test::kStep) + 2);  // the pause before the lightning
    EXPECT_TRUE(Global::m_bGemIsFullyReleased);
    EXPECT_FALSE(Global::levelStarted);
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_FALSE(otherRelease->m_bGemRaiseCompleted) << "only the level's beacon acts";
}

TEST_F(GemBeaconTest, PortalOpensWhenTheMentorTalksAfterTheReturn) {
    auto* portalInteraction = portal->GetComponent("PortalInteraction");
    // A frame with no talk begun shows that the gem flags alone do not open the portal.
    Step();
    EXPECT_FALSE(portalInteraction->IsEnabled());
    Global::CurrentInteractNPC() = "Mentor";
    Step();
    EXPECT_TRUE(portalInteraction->IsEnabled());
}

TEST_F(GemBeaconTest, OnLevelSevenThePortalWaitsForTheMentorsLastScene) {
    // Changed after the load, so the hub is still the one built for level 3 and only the portal's
    // condition sees level 7.
    Global::CurrentLevelNumber() = 7;
    Global::CurrentInteractNPC() = "Mentor";
    auto* portalInteraction = portal->GetComponent("PortalInteraction");
    Step();
    EXPECT_FALSE(portalInteraction->IsEnabled());
    // The NPC name is left as it was, so this scene name is the one thing that changes between the
    // two checks.
    Global::PreviousSceneName = "L7MentorScene6";
    Step();
    EXPECT_TRUE(portalInteraction->IsEnabled());
}

}  // namespace
