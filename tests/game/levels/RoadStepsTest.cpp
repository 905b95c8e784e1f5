// The road's hand-overs one at a time: the guide scene's white flash into
// the hub, the eagle's arrival in a level (or the resume at a mid-level
// save point), the hub's portal back, and the leave-the-programme screen.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "engine/render/ParticleSystem.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/EagleBackToLevelS.h"
#include "game/levels/EagleFlyToPosition.h"
#include "game/levels/GuideEndTransition.h"
#include "game/levels/PortalInteraction.h"
#include "game/levels/QuiteScreen.h"
#include "game/state/Global.h"
#include "game/world/Whiteout.h"
#include "tests/game/levels/RoadFixture.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

std::chrono::milliseconds Seconds(double s) { return std::chrono::milliseconds(int(s * 1000)); }

// Finds the flash among the canvas's direct children by its instantiated name. One already marked
// for destruction counts as gone, though it may stay a child until the frame ends. Returns null
// when there is none; the canvas itself must exist.
GameObject* Flash() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    for (engine::Transform* child : canvas->transform()->children()) {
        GameObject* o = child->gameObject();
        if (o->name() == "Whiteout(Clone)" && !o->IsDestroyRequested()) return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- guide scene exit

class GuideExitTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // The scene is entered before the portal is made, because objects created earlier would go
        // with the scene that the load replaces.
        Enter("GuideScene");
        GameObject* holder = GameObject::Create("PortalHolder");
        portal = GameObject::Create("Portal", holder->transform());
        // Starts closed under an active holder, so turning the portal itself on is enough to make
        // it active.
        portal->SetActive(false);
        // Added disabled so that each test chooses the frame in which the exit begins.
        exit = static_cast<GuideEndTransition*>(AddDisabled(gui, "GuideEndTransition"));
    }
    GameObject* portal = nullptr;
    GuideEndTransition* exit = nullptr;
};

TEST_F(GuideExitTest, FlashesWhiteOpensThePortalAndLoadsTheHubBehindTheFlash) {
    exit->SetEnabled(true);
    GameObject* flash = Flash();
    ASSERT_NE(flash, nullptr);
    int frames = 0;
    // The key is set again before each frame, so the check covers the whole fade to white and not
    // just its first frame. The limit of 60 frames ends the loop if the portal stays shut.
    while (!portal->activeSelf() && frames++ < 60) {
        Global::arrowKey = "right";
        Step();
        EXPECT_EQ(Global::arrowKey, "") << "keys are swallowed during the flash";
    }
    ASSERT_TRUE(portal->activeSelf()) << "opened once the screen is white";
    // The portal opens at the turn of the flash, when the fade has just gone over to clearing.
    EXPECT_EQ(flash->GetComponent<Whiteout>()->fadeState, Whiteout::FadeState::FADE_OUT);
    EXPECT_EQ(ActiveScene(), "GuideScene") << "half a second first";
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LevelS"; }, Seconds(2.)));
    // Gives the flash's removal time to take effect after the load.
    Step(2);
    EXPECT_EQ(Flash(), nullptr);
}

TEST_F(GuideExitTest, StaysOnUntilAPlayerExists) {
    exit->SetEnabled(true);
    // The condition is never true, so this just lets two seconds pass, more than the exit needs to
    // load the hub.
    StepUntil([] { return false; }, Seconds(2.));
    EXPECT_TRUE(exit->IsEnabled()) << "no player in the scene yet";
    GameObject::Create("Boy");
    Step();
    EXPECT_FALSE(exit->IsEnabled());
    // The timer is back at zero, so enabling the exit again would start a full run.
    EXPECT_EQ(exit->fTime, 0.f);
}

// ---------------------------------------------------------------- leave screen

class LeaveScreenTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        screen = static_cast<QuiteScreen*>(AddDisabled(gui, "QuiteScreen"));
        screen->m_skin = engine::GuiSkin::Create();
        // Shows recognises a part of the screen by the style it was drawn in, so each part needs
        // its own named style in the skin.
        for (const char* style :
             {"FullSizeDialogBox", "EndHelpRemainder", "EndGreeting", "dilogBoxNextButton"})
            screen->m_skin->AddCustomStyle(engine::GuiStyle(style));
    }
    // Steps until `seconds` after the screen was enabled.
    void RunTo(double seconds) {
        // Times count from the screen's start and do not add up: RunTo(4) after RunTo(1) waits
        // about three more seconds.
        StepUntil([&] { return engine::Time::time() - screen->m_fStartTime >= seconds; }, Seconds(20.));
    }
    bool Shows(const std::string& style) { return DrawnAlpha(style).has_value(); }
    QuiteScreen* screen = nullptr;
};

TEST_F(LeaveScreenTest, TextThenIdeasThenNextFromSixSecondsAndTheEndAtTwelve) {
    screen->SetEnabled(true);
    RunTo(1);
    EXPECT_TRUE(Shows("FullSizeDialogBox"));
    EXPECT_NE(screen->m_sQuiteText.find("OK, you said you'd like to leave TAVIK."), std::string::npos);
    RunTo(4);
    EXPECT_TRUE(Shows("EndHelpRemainder"));
    EXPECT_FALSE(Shows("FullSizeDialogBox"));
    EXPECT_FALSE(Shows("dilogBoxNextButton")) << "no Next before 6 s";
    EXPECT_EQ(screen->m_sQuiteText, "");
    // Eleven seconds lies past the six at which Next appears and before the twelve at which the
    // screen ends, which leaves room for the key press.
    RunTo(11);
    EXPECT_TRUE(Shows("dilogBoxNextButton"));
    Global::arrowKey = "right";
    Step();
    EXPECT_EQ(Global::arrowKey, "");
    // The first step uses up the key and the greeting is looked for in the frame after it.
    Step();
    EXPECT_TRUE(Shows("EndGreeting"));
    EXPECT_FALSE(Shows("dilogBoxNextButton"));
    RunTo(12.1);
    Step();
    EXPECT_FALSE(screen->IsEnabled());
}

// ---------------------------------------------------------------- eagle arrival

class EagleArrivalTest : public world_test::WorldLevelTest {
protected:
    void Arrive(int level, const std::string& savePoint) {
        // The level and save point are set before the load, so they are in place when the eagle's
        // components first run. An empty save point means a normal flight in.
        Global::CurrentLevelNumber() = level;
        Global::loadedSavePoint = savePoint;
        LoadLevelWith([this] {
            eagle = GameObject::Create("Eagle");
            eagle->transform()->SetPosition({0, 12, 25});
            // Kept inactive until the points and the seat are linked, since the arrival needs them
            // as soon as it wakes.
            eagle->SetActive(false);
            arrival = eagle->AddComponent<EagleFlyToPosition>();
            back = eagle->AddComponent<EagleBackToLevelS>();
            back->SetEnabled(false);
            arrival->DownPosition = Point("EagleDown", {0, 1, 5});
            arrival->FlyAwayPosition = Point("EagleAway", {0, 20, -40});
            arrival->EagleEndPos = Point("EagleEnd", {3, 1.5f, 8});
            back->FlyTo = Point("EagleParked", {30, 6, 30});
            GameObject* seat = Point("Saddle", {0, 13, 25});
            // As the eagle's child the seat moves with it, which lets the player ride along.
            seat->transform()->SetParent(eagle->transform());
            arrival->ridePos = seat;
            // The place of the mid-level save: a resume at "L6GameMid4" is expected to put the
            // player here.
            Point("saveTrigger4", {4, 0, 6});
            eagle->SetActive(true);
        });
    }
    static GameObject* Point(const std::string& name, Vector3 at) {
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition(at);
        return p;
    }
    GameObject* eagle = nullptr;
    EagleFlyToPosition* arrival = nullptr;
    EagleBackToLevelS* back = nullptr;
};

TEST_F(EagleArrivalTest, FliesThePlayerDownThenFliesOffAndParksForTheRideBack) {
    Arrive(3, "");
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_GT(Player()->transform()->position().y, 5.f) << "on the eagle's back";
    ASSERT_TRUE(StepUntil([&] { return !arrival->m_bIsFlyingDown; }, Seconds(10.)));
    EXPECT_LT(glm::distance(eagle->transform()->position(), Vector3(0, 1, 5)), 1.f);
    // Control comes back a few frames after the landing, not in the same frame.
    Settle(3);
    EXPECT_TRUE(Movement().GetMovement());
    ASSERT_TRUE(StepUntil([&] { return !arrival->IsEnabled(); }, Seconds(10.)));
    // Compared exactly: the eagle must be set down on the FlyTo point, not merely come close to
    // it.
    EXPECT_EQ(eagle->transform()->position(), Vector3(30, 6, 30));
}

TEST_F(EagleArrivalTest, MidLevelResumePutsThePlayerBackWhereTheSaveWasMade) {
    Arrive(6, "L6GameMid4");
    Step();
    EXPECT_TRUE(m_log.Contains("Loading Mid Save"));
    EXPECT_FALSE(arrival->m_bIsFlyingDown);
    EXPECT_LT(glm::distance(Player()->transform()->position(), Vector3(4, 0, 6)), 1e-4f);
    EXPECT_NEAR(Player()->transform()->eulerAngles().y, 230.f, 0.1f);
    EXPECT_GT(eagle->transform()->position().y, 5.f) << "the eagle never comes down";
}

// ---------------------------------------------------------------- hub portal

class PortalTest : public world_test::WorldLevelTest {
protected:
    void SetUp() override {
        const engine::SceneBuilder* real = engine::SceneRegistry::Find("GuideScene");
        // Copies the builder, because the next line replaces the registered one and TearDown has
        // to put the real one back.
        if (real) m_realGuideScene = *real;
        engine::SceneRegistry::Register("GuideScene", [] {});
        LoadLevelWith([this] {
            portal = GameObject::Create("PortalPos");
            portal->transform()->SetPosition({0, 0, 2});
            portal->SetActive(false);
            interaction = portal->AddComponent<PortalInteraction>();
            portal->SetActive(true);
            particles = GameObject::Create("Portal Transition Particle")
                            ->AddComponent<engine::ParticleSystem>();
            // With play on awake off, running particles can only mean that the interaction started
            // them.
            particles->main().playOnAwake = false;
        });
        RunAsScene("LevelS");
        Settle();
    }
    void TearDown() override {
        // The level is torn down first. The registry is then put back as it was found, which means
        // removing the name if no scene had it.
        WorldLevelTest::TearDown();
        if (m_realGuideScene) {
            engine::SceneRegistry::Register("GuideScene", *m_realGuideScene);
        } else {
            engine::SceneRegistry::Unregister("GuideScene");
        }
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    GameObject* portal = nullptr;
    PortalInteraction* interaction = nullptr;
    engine::ParticleSystem* particles = nullptr;

private:
    std::optional<engine::SceneBuilder> m_realGuideScene;
};

TEST_F(PortalTest, WaitsForThePlacedGemThenWalksThePlayerInAndLoadsTheGuideScene) {
    // The portal is at z 2, so z 1.7 is 0.3 away and within the half unit; only the missing gem
    // holds it back.
    Player()->transform()->SetPosition({0, 0, 1.7f});
    Settle();
    EXPECT_FALSE(interaction->m_playerStartMoving) << "the gem is not in place";
    // The player steps back to a distance of 1 before the gem is set; at 0.3 the portal would
    // start at once.
    Player()->transform()->SetPosition({0, 0, 1.f});
    Global::m_bGemIsFullyReleased = true;
    Settle();
    EXPECT_FALSE(interaction->m_playerStartMoving) << "farther than half a unit";

    Player()->transform()->SetPosition({0, 0, 1.7f});
    Step();
    EXPECT_TRUE(interaction->m_playerStartMoving);
    EXPECT_TRUE(particles->isPlaying());
    // Walking in and the transition are separate stages: the player is stopped and the flash
    // appears only when the second begins.
    ASSERT_TRUE(StepUntil([&] { return interaction->m_bTransitionStarts; }, Seconds(5.)));
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_EQ(Global::CurrentInteractNPC(), "Guide");
    EXPECT_NE(Flash(), nullptr);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GuideScene"; }, Seconds(3.)));
    Step(2);
    EXPECT_EQ(Flash(), nullptr);
}

}  // namespace
