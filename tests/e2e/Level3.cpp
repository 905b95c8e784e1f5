// Level 3, the lava fields, played from the guide's first talk of its run
// to the guide of the next run.

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/scenes/level3/PuzzleStations.h"
#include "e2e/LevelPlay.h"
#include "e2e/Levels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/levels/L3TriGameHandler.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"

namespace e2e {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::Contains;
using testing::IsSupersetOf;
using namespace play;

// The rock slide: each rock that has dropped into its slot is tapped,
// and the player walks over and pushes it off, until all three are gone.
void PushTheRocks(GameRunTest& run) {
    std::vector<GameObject*> rocks;
    for (const char* name : {"LavaRock1", "LavaRock2", "LavaRock3"})
        rocks.push_back(GameObject::Find(name));
    for (GameObject* rock : rocks) ASSERT_NE(rock, nullptr);
    for (GameObject* rock : rocks) {
        const engine::Ref<GameObject> held(rock);
        // Down in its slot, still and in view.
        ASSERT_TRUE(run.Until([&] { return rock->transform()->position().y < 1.5f; }, 900))
            << rock->name() << " never dropped";
        run.Step(30);
        run.Tap(*rock);
        ASSERT_TRUE(run.Until([&] { return !rock->activeInHierarchy(); }, 900))
            << rock->name() << " was not pushed off";
    }
}

// Walks on toward the station until its puzzle opens.
GameObject* OpenStation(GameRunTest& run, int n) {
    // The puzzles lie closed (inactive) until their station opens them.
    GameObject* stations = GameObject::Find("TriGameHandler");
    auto* handler = stations ? stations->GetComponent<L3TriGameHandler>() : nullptr;
    GameObject* puzzle = handler ? handler->m_Games[static_cast<std::size_t>(n)].Get() : nullptr;
    EXPECT_TRUE(puzzle && puzzle->name() == level3::kPuzzles[n]);
    if (!puzzle) return nullptr;
    const float z = level3::kFirstStationZ + level3::kStationGap * float(n);
    run.WalkTo({0, 0, z - 9.f}, 1.f);
    EXPECT_TRUE(run.Until([&] { return puzzle->activeInHierarchy(); }, 600))
        << "station " << n + 1 << " did not open";
    EXPECT_FALSE(run.PlayerFree()) << "the player stands at the puzzle";
    return puzzle;
}

// Until the puzzle has closed itself and the player may go on.
void Closes(GameRunTest& run, GameObject& puzzle) {
    ASSERT_TRUE(run.Until([&] { return !puzzle.activeInHierarchy(); }, 600))
        << puzzle.name() << " stays open";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300));
}

void SolveTheReels(GameRunTest& run) {
    GameObject* puzzle = OpenStation(run, 0);
    ASSERT_NE(puzzle, nullptr);
    for (int reel = 1; reel <= 3; ++reel) {
        engine::Transform* word = puzzle->transform()->Find("Word" + std::to_string(reel));
        engine::Transform* up = puzzle->transform()->Find("Up" + std::to_string(reel));
        ASSERT_TRUE(word && up);
        auto* shown = word->gameObject()->GetComponent<engine::Text>();
        for (int turn = 0; turn < 4 && shown->text() != level3::kReelSentence[reel - 1]; ++turn)
            run.Step(engine::UiDriver::Click(*up->gameObject()->GetComponent<engine::Button>()) +
                     2);
        EXPECT_EQ(shown->text(), level3::kReelSentence[reel - 1]);
    }
    ASSERT_NO_FATAL_FAILURE(Closes(run, *puzzle));
    EXPECT_TRUE(run.Until([] { return !GameObject::Find(level3::kBirds[0]); }, 600))
        << "the first spirit stays";
}

void SolveTheJigsaw(GameRunTest& run) {
    GameObject* puzzle = OpenStation(run, 1);
    ASSERT_NE(puzzle, nullptr);
    const auto onScreen = [](Vector2 viewport) {
        return Vector2(viewport.x * float(engine::Screen::width()),
                       viewport.y * float(engine::Screen::height()));
    };
    for (int n = 1; n <= 9; ++n) {
        engine::Transform* piece = puzzle->transform()->Find("Piece" + std::to_string(n));
        ASSERT_NE(piece, nullptr);
        const Vector3 at = piece->localPosition();
        const Vector2 place = piece->gameObject()->GetComponent<PuzzlePiece>()->m_vCorrectPos;
        run.Step(engine::InputDriver::Drag(onScreen({at.x, at.y}), onScreen(place), 4) + 1);
    }
    ASSERT_NO_FATAL_FAILURE(Closes(run, *puzzle));
    EXPECT_TRUE(run.Until([] { return !GameObject::Find(level3::kBirds[1]); }, 600))
        << "the second spirit stays";
}

// The player finds each phrase along a row of the grid and clicks its letters.
void SolveTheWordSearch(GameRunTest& run) {
    GameObject* puzzle = OpenStation(run, 2);
    ASSERT_NE(puzzle, nullptr);
    auto* search = puzzle->GetComponent<WordSearchPuzzle>();
    for (const char* phrase : level3::kSearchPhrases) {
        const std::size_t cell = search->Grid.find(phrase);
        ASSERT_NE(cell, std::string::npos) << phrase << " is not in the grid";
        for (std::size_t c = cell; c < cell + std::string(phrase).size(); ++c) {
            const float w = search->BlockWidth / 6.f, h = search->BlockHeight / 6.f;
            const float x = search->BlockLeft + (float(c % 6) + 0.5f) * w;
            const float y = search->BlockTop + (float(c / 6) + 0.5f) * h;
            engine::InputDriver::Click({x, float(engine::Screen::height()) - y});
            run.Step(3);
        }
    }
    ASSERT_NO_FATAL_FAILURE(Closes(run, *puzzle));
}

// From past the second save trigger: Hope comes down once more before the
// three puzzle stations; a fire spirit leaves after each of the first two,
// and the last spirit speaks after the third; the gem is handed over and
// the player walks up to the eagle that waits past the stations.
void TheStationsToTheEagle(GameRunTest& run) {
    HopeSpeaks(run, "L3HopeScene6");
    EXPECT_THAT(run.TalkThrough(), Contains("L3TuiTerminateScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    ASSERT_NO_FATAL_FAILURE(SolveTheReels(run));
    ASSERT_NO_FATAL_FAILURE(SolveTheJigsaw(run));
    ASSERT_NO_FATAL_FAILURE(SolveTheWordSearch(run));
    ASSERT_TRUE(run.Until(
        [&] { return Talking(run) && Global::CurrentInteractNPC() == "FirespiritA"; }, 600))
        << "the last fire spirit did not speak";
    EXPECT_THAT(TalkAnswering(run, {}), IsSupersetOf({"L3FirepspiritScene2", "L3HopeScene7"}));

    ASSERT_TRUE(
        run.Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem3"); }, 600))
        << "the gem was not taken";
    ASSERT_NO_FATAL_FAILURE(UpToTheWaitingEagle(run));
}

}  // namespace

void PlayLevel3(GameRunTest& run) {
    // The guide's first talk: strong feelings, what the player did and
    // felt, the shield, how the player reacts; then the hub.
    const std::vector<std::string> first = TalkAnswering(run, {});
    EXPECT_THAT(first,
                IsSupersetOf({"L3GuideScene1", "L3HowIFeelMiniGame", "L3GuideScene8",
                              "L3ShieldAgaDepression", "L3GuideScene11", "L3DragWordsHowIReact",
                              "L3GuideScene13", "GuideEndTransition"}));
    // The mentor hands over the BLINC letters' key.
    ASSERT_NO_FATAL_FAILURE(
        run.HubToTheLevel(3, {"Mentor"}, [&] { ExpectTheMentorGave(run, "_[id]30008_blinc"); }));

    // The keeper by the arrival; then Hope, who waits there, speaks once
    // the player steps onto the path.
    EXPECT_THAT(run.TalkWith("npclava"), Contains("L3NpcScene3"));
    ASSERT_TRUE(run.WalkTo({2, 0, 6}, 2.5f));
    HopeSpeaks(run, "L3HopeScene1");
    EXPECT_THAT(run.TalkThrough(), testing::ElementsAre("L3HopeScene1", "L3TuiTerminateScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // At the fountains Hope flies down; the player says they are ready and
    // answers the fire spirit's questions; the spirit flies off and Hope
    // speaks again.
    ASSERT_TRUE(run.WalkTo({0, 0, 17}, 1.f));
    HopeSpeaks(run, "L3HopeScene2");
    const std::vector<std::string> spirit = TalkAnswering(run, {0, 0, 1, 0, 2, 0});
    EXPECT_THAT(spirit, IsSupersetOf({"L3HopeScene2", "L3HopeScene2_1", "L3FirepspiritScene1",
                                      "L3FirepspiritScene1_1_1_1_1_1", "L3HopeScene3"}));
    EXPECT_FALSE(GameObject::Find("Fountains")) << "the fountains stay";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // Past the fountains the run is saved; Cass goes on ahead after her talk.
    EXPECT_THAT(run.TalkWith("Cass"), Contains("L3CassScene1_2"));
    EXPECT_TRUE(run.Until([&] { return run.Count("/svc/event", 0, "L3GameMid1") == 1; }, 300))
        << "the first save trigger did not save";

    // The second keeper's path is blocked by rocks; after the talk Hope
    // flies down and the rocks start to slide into their slots.
    ASSERT_TRUE(run.WalkTo("npclava2", 3.f));
    engine::InputDriver::TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(run.Until([&] { return Talking(run); }, 400)) << "npclava2 does not talk";
    EXPECT_THAT(run.TalkThrough(), Contains("L3Npc2Scene1"));
    HopeSpeaks(run, "L3HopeScene4");
    EXPECT_THAT(run.TalkThrough(), Contains("L3TuiTerminateScene"));
    ASSERT_NO_FATAL_FAILURE(PushTheRocks(run));
    // Once the path is clear the keeper speaks again, and lets the player on.
    ASSERT_TRUE(run.Until([&] { return Talking(run) && run.Scene() == "L3Npc2Scene2"; }, 600))
        << "npclava2 did not speak after the rocks";
    EXPECT_THAT(run.TalkThrough(), Contains("TerminateTalkScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // On past the second save trigger; before the puzzles Hope comes down once more.
    ASSERT_TRUE(run.WalkTo({0, 0, 46}, 1.5f));
    ASSERT_TRUE(run.WalkTo({0, 0, 54}, 1.f));
    EXPECT_TRUE(run.Until([&] { return run.Count("/svc/event", 0, "L3GameMid2") == 1; }, 300))
        << "the second save trigger did not save";
    ASSERT_NO_FATAL_FAILURE(TheStationsToTheEagle(run));
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(3));

    // The guide's return talk: the body's signs of anger and hurt, triggers,
    // distractions, stop it, trash it, turn it down, the BLINC letters and
    // the skill to try; then the notebook page.
    EXPECT_EQ(run.Scene(), "L3GuideScene14");
    const std::vector<std::string> back = TalkAnswering(run, {0});
    EXPECT_THAT(back, IsSupersetOf({"L3DragDropWords", "L3DragDropWords2", "L3DragDropWords3",
                                    "L3DragDropWords4", "L3StopIt", "L3StopItWithText", "L3TrashIt",
                                    "L3TurnItDown", "L3GuideScene35", "L3DragAndDropBlinc",
                                    "L3GuideScene36", "L3DragDropWords5", "L3NoteBook"}));
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(3));
}

namespace {

class Level3Test : public GameRunTest {};

TEST_F(Level3Test, PlayedFromTheGuideToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    PlayLevel3(*this);

    // The level's events and save points, each once but the level end's
    // save point, which the notebook page and the goodbye both send.
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":3)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":3,"level":3)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":4)"), 1) << "the next run's start";
    for (const char* point : {"LevelsSP1", "L3Game\"", "L3GameMid1", "L3GameMid2", "LevelsSP2"})
        EXPECT_EQ(Count("/svc/event", 0, std::string(R"("savepoint": ")") + point), 1) << point;
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "levelEnd")"), 2);

    // Every level-end record carries the level's notebook: the player's
    // triggers, distractions and the skill to try.
    const std::vector<std::string> ends = LevelEndRecords(*this);
    for (const std::string& body : ends) {
        EXPECT_NE(body.find(R"({"Question":"Mytriggersare","Answer":["Humiliations"]})"),
                  std::string::npos)
            << body;
        EXPECT_NE(body.find(R"({"Question":"Mydistractionskills","Answer":["Fuir"]})"),
                  std::string::npos);
        EXPECT_NE(
            body.find(
                R"({"Question":"WhatIwouldliketotryoutfromtoday","Answer":["REPÉRERlacolère"]})"),
            std::string::npos);
    }
    EXPECT_GE(ends.size(), 2u);

    // The study participant's level-end record; no questionnaire at level 3.
    const auto records = To("POST", "/VIDIVE_Platform/v1/BitApi/bitData");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].body.find(R"("event":"Complete Level")"), std::string::npos);
    EXPECT_NE(records[0].body.find(R"("modName":"Level 3")"), std::string::npos);
    EXPECT_TRUE(To("POST", "/VIDIVE_Platform/v1/SurveyApi/result").empty());
    EXPECT_EQ(Count("/svc/event", 0, R"("type":1,)"), 0);
}

// A run stopped past the second save trigger goes on from there: the keeper
// and the rocks are behind, and the player plays on through the stations to
// the eagle; nothing up to the loaded point is saved again.
TEST_F(Level3Test, ResumedPastTheSecondSaveTriggerThePlayerGoesOnToTheEagle) {
    ASSERT_NO_FATAL_FAILURE(ResumeAt(3, "L3GameMid2"));
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the resumed player is held";
    Vector3 at = Global::GetPlayer()->transform()->position();
    Vector3 save = GameObject::Find("saveTrigger2")->transform()->position();
    at.y = save.y = 0;
    EXPECT_LT(glm::distance(at, save), 0.5f) << "not put back at the second save trigger";
    EXPECT_FALSE(Talking(*this));
    // Hope comes to her place by the stations and waits there.
    auto* hope = GameObject::Find("Hope")->GetComponent<HopeTalk>();
    EXPECT_TRUE(Until([&] { return !hope->m_bMovingToTarget; }, 3000)) << "Hope did not come back";
    EXPECT_LT(glm::distance(hope->transform()->position(), Global::GetObjectPositionByID("33046")), 0.5f);

    // The player looks around once: only then does the avatar turn with the view.
    SetAxis("CameraX", 0.5f);
    Step(10);
    SetAxis("CameraX", -0.5f);
    Step(10);
    SetAxis("CameraX", 0);
    ASSERT_TRUE(WalkTo({0, 0, 54}, 1.f));
    ASSERT_NO_FATAL_FAILURE(TheStationsToTheEagle(*this));
    for (const char* point : {"\"L3Game\"", "L3GameMid1", "L3GameMid2"}) {
        EXPECT_EQ(Count("/svc/event", 0, point), 0) << point;
        EXPECT_EQ(Count("/svc/UserResponse", 0, point), 0) << point;
    }
}

}  // namespace
}  // namespace e2e
