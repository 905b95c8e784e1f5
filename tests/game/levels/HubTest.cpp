// The hub's own scripts: the arrival with or without the gem, the eagle's
// departure, the first-visit help, the hints and the cutscene camera
// switches.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/TooltipBox.h"
#include "game/levels/CMEagleDeactivateCam.h"
#include "game/levels/CMFollowGemPlacement.h"
#include "game/levels/EagleFlyDownOnReturn.h"
#include "game/levels/EagleHelp.h"
#include "game/levels/EagleHelpTrigger.h"
#include "game/levels/EagleInteraction.h"
#include "game/levels/GemHelp.h"
#include "game/levels/GemHelpTriger.h"
#include "game/levels/GetAroundTavik.h"
#include "game/levels/LevelSScript.h"
#include "game/levels/splashscreen/IslandSplashScreen.h"
#include "game/levels/splashscreen/LevelSplashScreen.h"
#include "game/screens/HelpCanvas.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "engine/ui/Text.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Plays through the hub's scripts on a small hub built in code: the eagle's arrival and departure,
// the first visit's help, the hints and the camera switches. Each test sets the global flags it
// needs, loads the hub once, then steps frames and reads back object states. The arrival and
// departure scripts depend on the gem flag, while the talk flags on the runner decide whether the
// eagle may be clicked. Long waits are cut short by setting flags by hand or by moving a
// cutscene's time.
constexpr const char* kEagleHint = "Click the eagle to fly";
constexpr const char* kGemHint = "Put the gem on its beacon";

// Holds the hub's objects as plain pointers that AddHub fills during the load, so they can be used
// only after Enter or an equivalent load. Gem and visit flags have to be set before that, since
// the hub scripts choose between arrival and departure as they start.
class HubTest : public world_test::WorldLevelTest {
protected:
    // Once per test: the run's "GUI" outlives the load.
    void Enter(int level) {
        // Comes before the load because scripts read the level number while they start.
        Global::CurrentLevelNumber() = level;
        LoadLevelWith([this] { AddHub(); });
        RunAsScene("LevelS");
    }

    static GameObject* Point(const std::string& name, Vector3 at) {
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition(at);
        return p;
    }
    // Adds a component and disables it at once. Callers use it on objects that are still inactive,
    // so the component is already off when its object is activated.
    template <class T>
    static T* AddOff(GameObject* object) {
        T* c = object->AddComponent<T>();
        c->SetEnabled(false);
        return c;
    }

    void AddHub() {
        gui = GameObject::Create("GUI");
        gui->SetActive(false);
        runner = AddOff<TalkScenes>(gui);
        island = AddOff<IslandSplashScreen>(gui);
        GameObject* l2 = GameObject::Create("L2GUI", gui->transform());
        // Sits under the GUI object for level 2 and is held through its base type. The departure
        // script has to find it and enable it.
        levelSplash = AddOff<IceCaveSpashScreen>(l2);
        gui->SetActive(true);

        root = GameObject::Create("LevelS");
        // Kept inactive until every point is assigned, so the hub script does not wake with empty
        // fields.
        root->SetActive(false);
        hub = root->AddComponent<LevelSScript>();
        hub->FlyFrom = Point("FlyFrom", {0, 10, 20});
        hub->StationaryPosition = Point("Stationary", {4, 0.5f, 6});
        hub->PlayerPos = Point("PlayerPos", {2, 0, 4});
        hub->SeatPosition = Point("Seat", {6, 0.5f, 6});
        tavik = root->AddComponent<GetAroundTavik>();
        // The guardian must exist before the root is activated below, because GetAroundTavik sits
        // on that root and looks after him.
        if (withGuardian) {
            guardian = GameObject::Create("guardian");
            guardian->transform()->SetPosition({-5, 0, 5});
            guardian->AddComponent<CharacterInteraction>();
        }
        root->SetActive(true);

        eagle = GameObject::Create("Eagle");
        eagle->SetActive(false);
        eagle->AddComponent<engine::SphereCollider>()->SetEnabled(false);
        // Gives the eagle a visible child, so the departure test can check that the regular bird
        // is hidden while the cutscene shows its own.
        GameObject::Create("EagleLook", eagle->transform())->AddComponent<engine::MeshRenderer>();
        departure = AddOff<EagleInteraction>(eagle);
        departure->StartPosition = Point("EagleStands", {3, 1, 8});
        cutscene = GameObject::Create("DepartureCutscene");
        cutscene->AddComponent<engine::SequencePlayer>();
        cutscene->SetActive(false);
        departure->eagleCutscene = cutscene;
        // The departure test moves the cutscene to 2.5 s, half a second past this point.
        departure->fadeOutTime = 2.f;
        eagle->SetActive(true);

        GameObject::Create("Mentor")->AddComponent<CharacterInteraction>();
        npcs = GameObject::Create("NPCs");

        // The test level has volumes of these names of its own; the hints
        // read the first.
        for (const char* name : {"TriggerEagleHelp", "TriggerGemHelp", worldtest::kHints}) {
            // Has to run before the new volumes are created, or the search could find and
            // deactivate one of those instead.
            if (GameObject* old = GameObject::Find(name)) old->SetActive(false);
        }
        // The volumes have no colliders here; tests set their entered flag by hand. Both kinds use
        // the same field name, m_EagleTriggerEntered.
        eagleVolume = GameObject::Create("TriggerEagleHelp")->AddComponent<EagleHelpTrigger>();
        gemVolume = GameObject::Create("TriggerGemHelp")->AddComponent<GemHelpTriger>();
        GameObject* hints = GameObject::Create("Hints");
        hints->AddComponent<EagleHelp>()->Text = kEagleHint;
        hints->AddComponent<GemHelp>()->Text = kGemHint;
    }

    // Lets one frame pass with the mouse over the eagle before clicking, then one more for the
    // click to take effect. It projects the eagle's current position, so the main camera must be
    // able to see the bird.
    void ClickEagle() {
        const Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(eagle->transform()->position());
        engine::InputDriver::MoveMouse({screen.x, screen.y});
        Step();
        engine::InputDriver::Click({screen.x, screen.y});
        Step();
    }
    // Gives an empty string both when there is no box and when the box is hidden, so comparing
    // with "" means that no hint is on screen, even if old text is still in the box.
    std::string Tooltip() {
        TooltipBox* box = TextDisplayCanvas::instance->toolTipBox.Get();
        if (!box || !box->gameObject()->activeInHierarchy()) return "";
        return box->toolTipText->text();
    }
    // Reads the Mentor's CharacterInteraction, which the arrival keeps disabled until the player
    // has been set down and the pause is over.
    bool MentorTalkable() { return GameObject::Find("Mentor")->GetComponent<CharacterInteraction>()->IsEnabled(); }

    // AddHub reads this during the load, so it must be set beforehand.
    bool withGuardian = false;
    EagleHelpTrigger* eagleVolume = nullptr;
    GemHelpTriger* gemVolume = nullptr;
    GameObject* gui = nullptr;
    GameObject* root = nullptr;
    GameObject* eagle = nullptr;
    GameObject* cutscene = nullptr;
    GameObject* npcs = nullptr;
    GameObject* guardian = nullptr;
    TalkScenes* runner = nullptr;
    IslandSplashScreen* island = nullptr;
    LevelSplashScreen* levelSplash = nullptr;
    LevelSScript* hub = nullptr;
    GetAroundTavik* tavik = nullptr;
    EagleInteraction* departure = nullptr;
};

TEST_F(HubTest, WithoutTheGemTheEagleWaitsForBothTalksThenStartsTheLevelsSplash) {
    Enter(2);
    Settle();
    EXPECT_TRUE(hub->m_bStartSetupComplete);
    EXPECT_TRUE(departure->IsEnabled());
    EXPECT_FALSE(npcs->activeSelf());
    EXPECT_EQ(eagle->transform()->position(), Vector3(3, 1, 8));
    EXPECT_TRUE(runner->m_bTalkedWithGuardian) << "no guardian in the hub after level 1";
    EXPECT_TRUE(Movement().GetMovement()) << "no ride in";

    // The guardian already counts as talked with, so this click fails on the mentor's flag alone.
    ClickEagle();
    EXPECT_FALSE(cutscene->activeSelf()) << "the mentor has not been talked with";
    runner->m_bTalkedWithMentor = true;
    // Taken while the player is active; the ride deactivates the player and the check below needs
    // the pointer.
    GameObject* player = Player();
    ClickEagle();
    ASSERT_TRUE(cutscene->activeSelf());
    EXPECT_FALSE(player->activeSelf()) << "the cutscene shows the ride";
    EXPECT_FALSE(eagle->GetComponentInChildren<engine::Renderer>(true)->IsEnabled());

    Step(5);
    EXPECT_FALSE(levelSplash->IsEnabled());
    // Cleared first, so that finding it true afterwards proves the departure script set it.
    levelSplash->m_bIsFadeIn = false;
    cutscene->GetComponent<engine::SequencePlayer>()->SetTime(2.5);
    Step();
    EXPECT_TRUE(levelSplash->IsEnabled());
    EXPECT_TRUE(levelSplash->m_bIsFadeIn);
}

TEST_F(HubTest, WithTheGemTheEagleFliesThePlayerInAndFreesThemAfterThePause) {
    Global::m_bGotCurrentLevelGem = true;
    Global::LevelSVisited = true;
    Enter(3);
    island->SetEnabled(true);  // still covering the change of scene
    // The frame the hub started in has run.
    EXPECT_FALSE(hub->m_bStartSetupComplete);
    EXPECT_FALSE(departure->IsEnabled());
    EXPECT_FALSE(npcs->activeSelf());
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_FALSE(MentorTalkable());
    EXPECT_FALSE(island->m_bFadeIn) << "the picture fades away over the hub";

    // 150 frames of 0.02 s. The player is a child of the eagle during the ride and so is carried
    // along with it.
    Step(150);  // 3 of the 3.3 s ride
    EXPECT_EQ(hub->status, EagleReturnToLvS::EagleFlyDown);
    EXPECT_EQ(Player()->transform()->parent(), eagle->transform());
    // 170 frames are 3.4 s, so the ride has ended 0.1 s ago: the player is detached and stands at
    // PlayerPos, but is still held.
    Step(20);
    EXPECT_EQ(hub->status, EagleReturnToLvS::PauseForEffect);
    EXPECT_EQ(Player()->transform()->parent(), nullptr);
    EXPECT_LT(glm::distance(Player()->transform()->position(), Vector3(2, 0, 4)), 0.01f);
    EXPECT_LT(glm::distance(eagle->transform()->position(), Vector3(4, 0.5f, 6)), 0.01f);
    EXPECT_FALSE(Movement().GetMovement());

    // 230 frames are 4.6 s, inside the last stretch of the pause, when the status has changed but
    // the mentor is still not to be talked with.
    Step(60);
    EXPECT_EQ(hub->status, EagleReturnToLvS::EagleFlyBackToSeat) << "the pause's last 0.7 s";
    EXPECT_FALSE(MentorTalkable());
    // 260 frames are 5.2 s, past the end of the pause. The status and the mentor are released
    // first; the player's movement is checked after a further settle.
    Step(30);
    EXPECT_EQ(hub->status, EagleReturnToLvS::Udefined);
    EXPECT_TRUE(MentorTalkable());
    Settle(3);
    EXPECT_TRUE(Movement().GetMovement());
    // SeatPosition lies two units further along x, so this tells a bird that stayed from one that
    // flew on to its seat.
    EXPECT_LT(glm::distance(eagle->transform()->position(), Vector3(4, 0.5f, 6)), 0.01f)
        << "the eagle stays where it landed";
}

TEST_F(HubTest, WithTheGemButNoRideStartTheNpcsAreStillHidden) {
    Global::m_bGotCurrentLevelGem = true;
    Global::CurrentLevelNumber() = 3;
    // Loads directly instead of through Enter, because FlyFrom has to be emptied after AddHub has
    // set it but before the load goes on.
    LoadLevelWith([this] {
        AddHub();
        hub->FlyFrom = {};
    });
    // The log line shows that the hub took the path without a ride, which must hide the NPCs as
    // the ride does.
    EXPECT_TRUE(m_log.Contains("Attempting to hide npcs"));
    EXPECT_FALSE(npcs->activeSelf());
}

// Adds the guardian before the load, for the scripts that hold the player on the first visit or
// hide the guardian on later ones.
class FirstVisitTest : public HubTest {
protected:
    void SetUp() override {
        withGuardian = true;
        HubTest::SetUp();
    }
};

TEST_F(FirstVisitTest, LevelOnesFirstVisitHoldsThePlayerUntilTheHelpCloses) {
    Enter(1);
    EXPECT_TRUE(tavik->IsEnabled());
    EXPECT_FALSE(runner->IsEnabled());
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_TRUE(guardian->activeSelf());
    EXPECT_FALSE(runner->m_bTalkedWithGuardian) << "the guardian waits to be talked with";

    // A leftover key, set so that the test can see it cleared when the help closes.
    Global::arrowKey = "right";
    TextDisplayCanvas::instance->CloseHelp();
    Settle();
    EXPECT_FALSE(tavik->IsEnabled());
    EXPECT_EQ(Global::arrowKey, "");
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_EQ(guardian->GetComponent<CharacterInteraction>()->InteractionRadius, 6.f);
    EXPECT_EQ(tavik->GardianObject(), guardian);
    // A listener left behind would still be called by the next help to close, although its script
    // is disabled.
    EXPECT_EQ(HelpCanvas::OnCloseHelp.Count(), 0) << "stops listening once disabled";
}

// One way of not being on level 1's first visit: the level number, and whether the hub has been
// visited.
struct OtherVisit {
    int level;
    bool visited;
};
class OtherVisitTest : public FirstVisitTest, public testing::WithParamInterface<OtherVisit> {};

TEST_P(OtherVisitTest, HidesTheGuardianAtOnce) {
    Global::LevelSVisited = GetParam().visited;
    Enter(GetParam().level);
    // Checked before any settling, so the guardian must already be hidden when the load returns.
    EXPECT_FALSE(tavik->IsEnabled());
    EXPECT_FALSE(guardian->activeSelf());
    EXPECT_EQ(tavik->GardianObject(), guardian) << "kept for the end of level 7";
    EXPECT_TRUE(Movement().GetMovement());
    Settle(3);
    EXPECT_TRUE(runner->m_bTalkedWithGuardian) << "the eagle counts the hidden guardian as talked with";
}

// Each case breaks just one of the two conditions: level 1 on a later visit, and level 2 on a
// first visit.
INSTANTIATE_TEST_SUITE_P(Hub, OtherVisitTest,
                         testing::Values(OtherVisit{1, true}, OtherVisit{2, false}));

TEST_F(HubTest, EagleHintAfterTheMentorTalkUntilTheGemIsCarried) {
    Enter(2);
    Settle();
    // Stays true for the rest of the test, so each change in the hint comes from the talk and gem
    // flags alone.
    eagleVolume->m_EagleTriggerEntered = true;
    Step(3);
    EXPECT_EQ(Tooltip(), "") << "before the mentor talk";
    runner->m_bTalkedWithMentor = true;
    Step(3);
    EXPECT_EQ(Tooltip(), kEagleHint);
    Global::m_bGotCurrentLevelGem = true;
    Step(3);
    EXPECT_EQ(Tooltip(), "");
}

TEST_F(HubTest, GemHintWhileTheGemIsCarriedAndThePlayerMayMove) {
    Enter(2);
    Settle();
    gemVolume->m_EagleTriggerEntered = true;
    Step(3);
    EXPECT_EQ(Tooltip(), "") << "no gem yet";
    Global::m_bGotCurrentLevelGem = true;
    Step(3);
    EXPECT_EQ(Tooltip(), kGemHint);
    // The volume and the gem flag are unchanged, so only the lost movement can remove the hint.
    Movement().SetMovement(false, "test");
    Step(3);
    EXPECT_EQ(Tooltip(), "") << "not while the player is held";
    // Movement is given back in the same breath, so the last check depends on the released flag
    // and not on a held player.
    Movement().SetMovement(true, "test");
    Global::m_bGemIsFullyReleased = true;
    Step(3);
    EXPECT_EQ(Tooltip(), "") << "nor once the gem is in place";
}

TEST_F(HubTest, CutsceneCamerasTakeOverForTheirCutscenesAndGiveBackAfter) {
    Enter(2);
    Settle();
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    GameObject* placement = GameObject::Create("GemPlacementCutscene");
    GameObject* shot = GameObject::Create("CutsceneCamera", placement->transform());
    auto* shotCamera = shot->AddComponent<engine::Camera>();
    auto* follow = GameObject::Create("CameraSwitch")->AddComponent<CMFollowGemPlacement>();
    follow->timeline = placement;
    follow->camera2 = shotCamera;
    Step();
    // Moves the camera away from its parent's origin, so that the zero position checked after the
    // cutscene is a real reset.
    shot->transform()->SetLocalPosition({1, 2, 3});
    Step();
    EXPECT_FALSE(main->IsEnabled());
    EXPECT_FALSE(Movement().GetMovement());

    // Deactivating the cutscene object is what marks its end for the switch.
    placement->SetActive(false);
    Step(2);
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(shot->transform()->localPosition(), Vector3(0));
    EXPECT_TRUE(follow->bMovementSet);
    Settle(3);
    EXPECT_TRUE(Movement().GetMovement());

    // The regular camera is off while the eagle's cutscene shows its own.
    main->gameObject()->AddComponent<CMEagleDeactivateCam>()->timelineGO = cutscene;
    // The script sits on the camera's own object and switches off only the camera, so it keeps
    // running and can turn it on again.
    cutscene->SetActive(true);
    Step();
    EXPECT_FALSE(main->IsEnabled());
    cutscene->SetActive(false);
    Step();
    EXPECT_TRUE(main->IsEnabled());
}

TEST_F(HubTest, SecondFlyDownLandsThePlayerAndPutsTheEagleAway) {
    Enter(2);
    Settle();
    GameObject* bird = Point("ReturnEagle", {0, 12, 20});
    auto* down = bird->AddComponent<EagleFlyDownOnReturn>();
    down->DownPosition = Point("Landing", {0, 0.5f, 4});
    // Placed one unit above the bird and made its child, so the riding place comes down with the
    // eagle.
    down->ridePos = Point("Saddle", {0, 13, 20});
    down->ridePos->transform()->SetParent(bird->transform());
    down->playerEndLocation = Point("Stand", {1, 0, 3});
    Step(30);
    EXPECT_FALSE(down->hasReturbed);
    // The stand is at height 0, so a height above 1 means the player is being carried.
    EXPECT_GT(Player()->transform()->position().y, 1.f) << "riding";
    // 330 frames in all, or 6.6 s, give the flight time to finish before the landing is checked.
    Step(300);
    EXPECT_TRUE(down->hasReturbed);
    EXPECT_FALSE(bird->activeSelf());
    EXPECT_LT(glm::distance(Player()->transform()->position(), Vector3(1, 0, 3)), 0.3f);
    Settle(3);
    EXPECT_TRUE(Movement().GetMovement());
}

}  // namespace
