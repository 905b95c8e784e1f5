// Cutscenes: the picture panel and the guardian's pictures, the custom
// track kinds on the sequence player, the boat crossing and the trigger zone.

#include <memory>
#include <string>

#include "LevelsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/levels/BoatCutSceneManager.h"
#include "game/levels/BoatTrigger.h"
#include "game/levels/CutSceneCanvas.h"
#include "game/levels/CutSceneStart.h"
#include "game/levels/CutsceneScriptControl.h"
#include "game/levels/SceneReloader.h"
#include "game/levels/SetLocation.h"
#include "game/levels/TimelineTriggerZone.h"
#include "game/world/PlayerInput.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class CutscenesTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        // Twenty frames make one second, so Step(12) runs 0.6 s. Changing this value shifts the
        // timed checks in these tests.
        engine().SetFrameTime(0.05f);
        pictures = canvas->cutSceneCanvas->GetComponent<CutSceneCanvas>();
    }
    bool PanelShows() const { return canvas->cutSceneCanvas->activeSelf(); }

    CutSceneCanvas* pictures = nullptr;
};

// ---- the picture panel ----

TEST_F(CutscenesTest, PanelOpensWithThePictureHoldsThePlayerAndAnnouncesItsClose) {
    ASSERT_NE(pictures, nullptr);
    int closes = 0;
    CutSceneCanvas::OnClose.Subscribe([&] { ++closes; });
    canvas->ShowCutSceneCanvas(2);
    EXPECT_TRUE(PanelShows());
    EXPECT_EQ(pictures->image->sprite(), pictures->scenes[2]);
    // The panel is active at once but starts at zero scale; 0.6 s later it has grown to full size
    // and the background has reached half opacity.
    EXPECT_EQ(pictures->panel->transform()->localScale(), engine::Vector3(0, 0, 0));
    Step(12);
    EXPECT_NEAR(pictures->panel->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(pictures->background->color().a, 0.5f, 1e-4f);
    // Freed by someone else, the player is held again in the next frame.
    movement->SetMovement(true, "Other");
    Step();
    EXPECT_EQ(movement->calls.back(), "freeze:HelpTavik_Update");

    canvas->HideCutSceneCanvas();
    // Closing takes time: after 0.25 s the panel still shows, after 0.65 s it is gone, and OnClose
    // has been raised just once.
    Step(5);
    EXPECT_TRUE(PanelShows());
    Step(8);
    EXPECT_FALSE(PanelShows());
    EXPECT_EQ(closes, 1);
}

TEST_F(CutscenesTest, PictureNumberOutsideThePicturesShowsNothing) {
    engine::CapturedLog log;
    // Both sides of the valid range 0 to 3: -1 is just below it, and 4 equals the number of
    // pictures.
    for (int num : {-1, 4}) {
        canvas->ShowCutSceneCanvas(num);
        EXPECT_FALSE(PanelShows());
    }
    EXPECT_TRUE(log.Contains("<CutSceneCanvas_Error>: no picture 4 of 4"));
}

// ---- the guardian's pictures ----

struct GuardianCase {
    const char* scene;
    int picture;
    const char* resumesAt;
};

TEST_F(CutscenesTest, GuardianScenesShowTheirPictureAndResumeAtTheNextScene) {
    const GuardianCase cases[] = {
        {"GuardianScene1", 0, "GuardianScene2"}, {"GuardianScene2", 1, "GuardianScene3"},
        {"GuardianScene3", 2, "GuardianScene4"}, {"GuardianScene4", 3, "GuardianScene5"},
        // Any other scene: the first picture, and the number left from before.
        {"GuardianScene7", 0, "GuardianScene1"},
    };
    for (const GuardianCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case needs a fresh engine. SetUp has to follow the restart, because it fills the
        // fixture's pointers again for the new world.
        RestartEngine();
        SetUp();
        Level(1, {});
        auto* start = levelGui[0]->AddComponent<CutSceneStart>();
        // Off from the start, so that the check after PressNext proves that the conversation
        // switched it on.
        start->SetEnabled(false);
        Load("<t>" + Scene(c.scene, "guardian", "ImagCutSceneStart") + "</t>");
        Begin(1, "guardian", c.scene);
        PressNext();
        EXPECT_TRUE(start->IsEnabled());
        EXPECT_FALSE(runner->IsEnabled());
        ASSERT_TRUE(PanelShows());
        EXPECT_EQ(pictures->currentImage, pictures->scenes[static_cast<std::size_t>(c.picture)]);
        Step(12);
        canvas->HideCutSceneCanvas();
        // Hiding is animated, so the test waits for the panel to go before it checks the
        // hand-back; 40 bounds the wait.
        ASSERT_TRUE(engine().RunUntil([&] { return !PanelShows(); }, 40));
        EXPECT_FALSE(start->IsEnabled());
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(runner->GetCurrentScene(), c.resumesAt);
    }
}

// ---- the custom tracks ----

class TracksTest : public CutscenesTest {
protected:
    // Adds a clip of the given kind and returns that same clip, so a test can fill in its own
    // fields afterwards. With both eases left at 0 the clip has full weight from its first frame.
    template <class Clip>
    std::shared_ptr<Clip> AddClip(engine::SequenceTrack& track, double start, double duration,
                                  double easeIn = 0, double easeOut = 0) {
        auto clip = std::make_shared<Clip>();
        clip->start = start;
        clip->duration = duration;
        clip->easeIn = easeIn;
        clip->easeOut = easeOut;
        track.AddClip(clip);
        return clip;
    }
    // Builds a player for the sequence on an inactive object. Nothing plays until the test
    // activates the holder, which leaves time to set bindings and reference values first.
    engine::SequencePlayer* Director(std::shared_ptr<engine::Sequence> sequence) {
        engine::GameObject* holder = engine::GameObject::Create("Director");
        holder->SetActive(false);
        auto* director = holder->AddComponent<engine::SequencePlayer>();
        director->SetSequence(std::move(sequence));
        return director;
    }
};

// The first clip takes the input from 0 to 1 s; the second gives it back from 2 s with a 0.5 s
// blend, so it acts at 2.5 s. In the gap between them the input stays off: the end of a clip
// restores nothing.
TEST_F(TracksTest, ScriptControlTakesThePlayerInputAndGivesItBack) {
    auto* input = player->AddComponent<PlayerInput>();
    auto sequence = std::make_shared<engine::Sequence>("Intro");
    engine::SequenceTrack& track = sequence->AddTrack("Controls", CutsceneScriptControlTrack::kKind);
    auto off = AddClip<CutsceneScriptControlClip>(track, 0, 1);
    off->playerInput = "Player";
    off->templateBehaviour.playerInputEnabled = false;
    // Blends in: nothing happens until it is fully weighted.
    auto on = AddClip<CutsceneScriptControlClip>(track, 2, 1, 0.5);
    on->playerInput = "Player";
    on->templateBehaviour.playerInputEnabled = true;
    engine::SequencePlayer* director = Director(sequence);
    director->SetReferenceValue("Player", player);
    director->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(input->IsEnabled());
    // The first step above stands at 0 s, which is why 46 more make 2.3 s and not 2.35 s.
    Step(46);  // 2.3 s: blending in
    EXPECT_FALSE(input->IsEnabled());
    Step(6);  // 2.6 s: full weight
    EXPECT_TRUE(input->IsEnabled());
}

TEST_F(TracksTest, SetLocationPlacesTheBoundObjectOnlyAtFullWeight) {
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->transform()->SetPosition({1, 1, 1});
    auto sequence = std::make_shared<engine::Sequence>("Moor");
    engine::SequenceTrack& track = sequence->AddTrack("Boat place", SetLocationTrack::kKind);
    // Runs from 1 s to 3 s with a 0.5 s blend, so full weight begins at 1.5 s, between the checks
    // at 1.25 s and 1.75 s. The blend gives no part-way position: until then the boat stays at (1,
    // 1, 1).
    auto clip = AddClip<SetLocationClip>(track, 1, 2, 0.5);
    clip->templateBehaviour.position = {5, 0, 9};
    clip->templateBehaviour.eulerAngles = {0, 90, 0};
    engine::SequencePlayer* director = Director(sequence);
    // The binding key is the name of the track; it has to match the AddTrack call above.
    director->SetBinding("Boat place", boat);
    director->gameObject()->SetActive(true);
    Step(26);  // 1.25 s: blending in
    EXPECT_EQ(boat->transform()->position(), engine::Vector3(1, 1, 1));
    Step(10);  // 1.75 s
    EXPECT_EQ(boat->transform()->position(), engine::Vector3(5, 0, 9));
    EXPECT_NEAR(engine::math::EulerAngles(boat->transform()->rotation()).y, 90.f, 1e-3f);
}

TEST_F(TracksTest, SceneReloaderReloadsOncePerActivation) {
    state_tests::TestScenes scenes;
    int loads = 0;
    engine::GameObject* director = nullptr;
    scenes.Load("Level3_Lava", [&] {
        ++loads;
        auto sequence = std::make_shared<engine::Sequence>("Fall");
        engine::SequenceTrack& track = sequence->AddTrack("Reload", SceneReloaderTrack::kKind);
        auto clip = std::make_shared<SceneReloaderClip>();
        // The clip begins after about ten frames and lasts far longer than the 30 steps the test
        // runs.
        clip->start = 0.5;
        clip->duration = 10;
        track.AddClip(clip);
        director = engine::GameObject::Create("Director");
        director->SetActive(false);
        auto* player = director->AddComponent<engine::SequencePlayer>();
        player->SetSequence(sequence);
        // Without a bound object the track would do nothing, as the next test shows.
        player->SetBinding("Reload", engine::GameObject::Create("Lava"));
        // Only the director of the first load runs. If the reloaded scene started its own as well,
        // it would reload again after 0.5 s, and so on.
        director->SetActive(loads == 1);
    });
    ASSERT_EQ(loads, 1);
    // Held at full weight for several frames while the load is under way: one reload.
    Step(30);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level3_Lava");
}

TEST_F(TracksTest, TracksWithoutABoundObjectDoNothing) {
    auto sequence = std::make_shared<engine::Sequence>("Loose");
    AddClip<SceneReloaderClip>(sequence->AddTrack("Reload", SceneReloaderTrack::kKind), 0, 1);
    AddClip<SetLocationClip>(sequence->AddTrack("Place", SetLocationTrack::kKind), 0, 1);
    // No binding is set for either track. The 30 steps cover 1.5 s, past the end of the 1 s clips,
    // so the sequence has also stopped by itself.
    engine::SequencePlayer* director = Director(sequence);
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    director->gameObject()->SetActive(true);
    Step(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    EXPECT_EQ(director->state(), engine::SequenceState::Stopped);
}

// ---- the boat crossing ----

class BoatTest : public TracksTest {
protected:
    void SetUp() override {
        TracksTest::SetUp();
        auto sequence = std::make_shared<engine::Sequence>("Crossing");
        // The clip is on a track without a bound object, so it moves nothing; it only gives the
        // sequence its length of 8 s.
        AddClip<SetLocationClip>(sequence->AddTrack("Nothing", SetLocationTrack::kKind), 0, 8);
        timeline = Director(sequence);
        timeline->gameObject()->SetName("BoatTimeline");
        manager = engine::GameObject::Create("BoatCrossing")->AddComponent<BoatCutSceneManager>();
        for (int i = 0; i < 2; ++i)
            manager->boatsPlaceHolder[static_cast<std::size_t>(i)] =
                engine::GameObject::Create("Boat" + std::to_string(i));
        manager->boatTimeline = timeline;
        manager->fireball = engine::GameObject::Create("Fireball");
        player->AddComponent<engine::MeshRenderer>();
        // One renderer on the player and one on a child, so showing the player again has to reach
        // the child as well.
        engine::GameObject::Create("Body", player->transform())->AddComponent<engine::MeshRenderer>();
        collider = player->AddComponent<engine::BoxCollider>();
        dock = Mooring("BoatTrigger-Dock", 1, 3, {40, 0, 0});
        // A frame runs before the tests, which expect boat 0 to show and boat 1 to be hidden.
        Step();
    }
    // Builds a trigger that plays the shared timeline from `from` to `to` and sends the player to
    // `across`. `teleportPos` is a separate object that only carries the target position.
    BoatTrigger* Mooring(const char* name, float from, float to, engine::Vector3 across) {
        auto* trigger = engine::GameObject::Create(name)->AddComponent<BoatTrigger>();
        trigger->_boatCutSceneManagerRef = manager;
        trigger->CutSceneInitialTime = from;
        trigger->CutSceneStopTime = to;
        trigger->teleportPos = engine::GameObject::Create(std::string(name) + "Across");
        trigger->teleportPos->transform()->SetPosition(across);
        return trigger;
    }
    bool Shown(int boat) { return manager->boatsPlaceHolder[static_cast<std::size_t>(boat)]->activeSelf(); }
    // A single disabled renderer makes this false. It would be true for a player without
    // renderers, so SetUp has to add some.
    bool PlayerVisible() {
        for (auto* r : player->GetComponentsInChildren<engine::Renderer>(true))
            if (!r->IsEnabled()) return false;
        return true;
    }

    engine::SequencePlayer* timeline = nullptr;
    BoatCutSceneManager* manager = nullptr;
    engine::BoxCollider* collider = nullptr;
    BoatTrigger* dock = nullptr;
};

TEST_F(BoatTest, CrossingFromTheDockHidesThePlayerAndMoorsTheBoatAcross) {
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    engine::CapturedLog log;
    dock->OnTriggerEnter(*collider);
    EXPECT_TRUE(log.Contains("Yes. the name is Boy"));
    EXPECT_TRUE(manager->CinematicTrigger());
    EXPECT_EQ(timeline->state(), engine::SequenceState::Playing);
    // Playback jumps straight to the trigger's start time, and the player is moved across at once,
    // while hidden.
    EXPECT_DOUBLE_EQ(timeline->time(), 1.0);
    EXPECT_EQ(player->transform()->position(), engine::Vector3(40, 0, 0));
    EXPECT_FALSE(Shown(0) || Shown(1));
    EXPECT_FALSE(PlayerVisible());
    EXPECT_FALSE(manager->fireball->activeSelf());
    // A second entry while crossing does nothing.
    dock->OnTriggerEnter(*collider);
    // From 1 s, 30 steps reach about 2.5 s, still short of the stop time of 3 s; 15 more reach
    // about 3.25 s.
    Step(30);
    EXPECT_TRUE(manager->CinematicTrigger());
    Step(15);  // past 3 s of the sequence
    EXPECT_FALSE(manager->CinematicTrigger());
    EXPECT_FALSE(timeline->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(PlayerVisible());
    EXPECT_TRUE(manager->fireball->activeSelf());
}

TEST_F(BoatTest, OnlyThePlayerStartsACrossing) {
    auto* other = engine::GameObject::Create("Cass")->AddComponent<engine::BoxCollider>();
    dock->OnTriggerEnter(*other);
    EXPECT_FALSE(manager->CinematicTrigger());
    EXPECT_FALSE(timeline->gameObject()->activeSelf());
}

TEST_F(BoatTest, ASequenceThatStopsEarlyStillEndsTheCrossing) {
    // Cut off after the sequence's end: the end of the sequence ends the crossing.
    BoatTrigger* collectible = Mooring("BoatTrigger-Collectible", 6, 20, {0, 0, 0});
    collectible->OnTriggerEnter(*collider);
    ASSERT_TRUE(engine().RunUntil([&] { return !manager->CinematicTrigger(); }, 80));
    EXPECT_TRUE(PlayerVisible());
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

// ---- the trigger zone ----

TEST_F(TracksTest, TriggerZonePlaysOnceOrEveryTimeAndFinishesOneLengthLater) {
    for (auto type : {TimelineTriggerZone::TriggerType::Once, TimelineTriggerZone::TriggerType::Everytime}) {
        SCOPED_TRACE(static_cast<int>(type));
        RestartEngine();
        SetUp();
        auto sequence = std::make_shared<engine::Sequence>("Zone");
        AddClip<SetLocationClip>(sequence->AddTrack("Nothing", SetLocationTrack::kKind), 0, 2);
        engine::SequencePlayer* director = Director(sequence);
        // Keeps the activation on the next line from starting playback; only the zone may start
        // it.
        director->SetPlayOnAwake(false);
        director->gameObject()->SetActive(true);
        auto* zone = engine::GameObject::Create("Zone")->AddComponent<TimelineTriggerZone>();
        zone->triggeringGameObject = player;
        zone->director = director;
        zone->triggerType = type;
        int plays = 0, finishes = 0;
        zone->OnDirectorPlay.Subscribe([&] { ++plays; });
        zone->OnDirectorFinish.Subscribe([&] { ++finishes; });
        auto* body = player->AddComponent<engine::BoxCollider>();
        auto* stranger = engine::GameObject::Create("Cass")->AddComponent<engine::BoxCollider>();

        zone->OnTriggerEnter(*stranger);
        EXPECT_EQ(plays, 0);
        zone->OnTriggerEnter(*body);
        EXPECT_EQ(director->state(), engine::SequenceState::Playing);
        // The sequence is 2 s, or 40 frames, long: after 38 nothing is finished, after 42 it is.
        Step(38);
        EXPECT_EQ(finishes, 0);
        Step(4);
        EXPECT_EQ(finishes, 1);
        zone->OnTriggerEnter(*body);
        // Long enough for a whole second run, so a zone that plays each time ends with 2 plays and
        // 2 finishes, and a one-time zone stays at 1 and 1.
        Step(42);
        const int again = type == TimelineTriggerZone::TriggerType::Once ? 1 : 2;
        EXPECT_EQ(plays, again);
        EXPECT_EQ(finishes, again);
    }
}

}  // namespace
