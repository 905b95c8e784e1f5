// The scene events of levels 3, 5 and 6: the puzzle stations of the lava
// field, the swamp's circle of gnats, the bridge gnats' questions, the door
// zones and the doors that open once their puzzle is solved.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/level3/PuzzleStations.h"
#include "content/scenes/level5/SwampGnats.h"
#include "content/scenes/level6/BridgeDoors.h"
#include "engine/core/Lookup.h"
#include "engine/physics/Collider.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/Level5GnatsInteraction.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/levels/L3TriGameHandler.h"
#include "game/levels/Links.h"
#include "game/levels/Lv5GnatTavikGame.h"
#include "game/levels/Lv6GnatsConv.h"
#include "game/levels/LvSixDoor.h"
#include "game/levels/MiniGameCollider.h"
#include "game/levels/levelscript/LevelFiveScript.h"
#include "game/levels/levelscript/LevelSixScript.h"
#include "game/screens/Settings.h"
#include "game/world/FireSpritFlyAway.h"
#include "tests/game/levels/LevelEventsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// ---- level 3: the puzzle stations ----

class StationsTest : public levels_test::LevelEventsTest {
protected:
    // Has to come first in a test, because Station, Solve and Arrive go through the handler
    // pointer it sets. The level number is open so that the same stations can also be run at level
    // 4.
    void Open(int level = 3) {
        OpenLevel(level, level3::MakePuzzleStations);
        handler = &On<L3TriGameHandler>("TriGameHandler");
    }
    // Writes the solved flag straight into whichever puzzle component the game object carries, so
    // no puzzle is really played. A game with neither component is left untouched and has to be
    // closed by hand.
    void Solve(int n) {
        GameObject* puzzle = handler->m_Games[static_cast<std::size_t>(n)].Get();
        if (auto* jigsaw = puzzle->GetComponent<JigSawPuzzle>()) jigsaw->bSolved = true;
        if (auto* search = puzzle->GetComponent<WordSearchPuzzle>()) search->allclear = true;
    }
    GameObject* Station(int n) { return handler->m_TriggerPos[static_cast<std::size_t>(n)].Get(); }
    // Comes near the station and waits for its puzzle to open.
    void Arrive(int n) {
        // Two units off is well inside the 10-unit radius, so the handler sets off by itself. A
        // failed ASSERT ends just this helper; the test that called it carries on.
        StandAt(Station(n)->transform()->position() + Vector3(-2, 0, 0));
        ASSERT_TRUE(StepUntil([&] { return handler->m_Games[static_cast<std::size_t>(n)]->activeSelf(); }));
    }
    L3TriGameHandler* handler = nullptr;
};

TEST_F(StationsTest, SetOffIsStrictlyInsideTheRadius) {
    Open();
    // The limit itself is tried first: at exactly 10 units nothing may start, even over three
    // steps, while 9.9 is enough within one. Changing the comparison from < to <= would fail the
    // first half.
    StandAt(Station(0)->transform()->position() + Vector3(-10, 0, 0));
    Step(3);
    EXPECT_FALSE(handler->m_bMovingTo) << "exactly 10 units away";
    StandAt(Station(0)->transform()->position() + Vector3(-9.9f, 0, 0));
    Step();
    EXPECT_TRUE(handler->m_bMovingTo);
}

// The stations are taken in order, since the handler serves one game at a time, by m_iCurrentGame.
// A round has two stages: a solved puzzle frees the player and sets m_bWaiting, then the index
// moves on once the puzzle object is inactive.
TEST_F(StationsTest, EachPuzzleOpensAtItsStationAndABirdOrTheFireSpiritFollows) {
    Open();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        Arrive(n);
        EXPECT_FALSE(PlayerFree());
        if (n > 0) Solve(n);
        if (n == 0) {
            // The word reels' own test: stand in with what the reels report.
            handler->m_Games[0]->SetActive(false);
            // The same state that stations 1 and 2 reach through Solve and a step: solved, and
            // waiting for the puzzle to be gone.
            handler->m_bWaiting = true;
        } else {
            // This step runs while the puzzle is still active, which shows the first stage alone.
            // Were the object switched off before it, freeing the player and moving on could not
            // be told apart.
            Step();
            EXPECT_TRUE(PlayerFree()) << "solved: the player may move while it closes";
            EXPECT_TRUE(handler->m_bWaiting);
            EXPECT_EQ(handler->m_iCurrentGame, n) << "the next station waits for it to close";
            handler->m_Games[static_cast<std::size_t>(n)]->SetActive(false);
        }
        Step();
        EXPECT_EQ(handler->m_iCurrentGame, n + 1);
        // Stations 0 and 1 send off the bird of the same index. The last one has no bird: it
        // leaves the index at 3 and starts the fire spirit's talk, which is checked after the
        // loop.
        if (n < 2) {
            EXPECT_TRUE(Find(level3::kBirds[n])->GetComponent<FireSpritFlyAway>()->m_bMovingToTarget);
        }
    }
    EXPECT_EQ(Global::CurrentInteractNPC(), "FirespiritA");
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_EQ(Runner().GetCurrentScene(), "L3FirepspiritScene2");
}

TEST_F(StationsTest, ElsewhereTheStationsRunWithoutBirdsOrTalk) {
    // With the stations unchanged, a bird that stays put shows that the follow-up hangs on the
    // level number. The index still goes from 0 to 1.
    Open(4);
    Arrive(0);
    handler->m_Games[0]->SetActive(false);
    handler->m_bWaiting = true;
    Step();
    EXPECT_EQ(handler->m_iCurrentGame, 1);
    EXPECT_FALSE(Find(level3::kBirds[0])->GetComponent<FireSpritFlyAway>()->m_bMovingToTarget);
}

TEST_F(StationsTest, MissingPlacesAreReportedAndTheStationsStayShut) {
    // The entry is taken away inside the callback because the complaint is expected in the log as
    // soon as OpenLevel returns; a change made after that would come too late.
    OpenLevel(3, level3::MakePuzzleStations, [](GameObject&) {
        Find("TriGameHandler")->GetComponent<L3TriGameHandler>()->m_LookAts.pop_back();
    });
    handler = &On<L3TriGameHandler>("TriGameHandler");
    EXPECT_TRUE(m_log.Contains("<L3TriGameHandler_Error>: m_LookAts holds 2 entries, 3 needed"));
    // At distance 0 a working station would set off, and 30 steps give a late start time to show.
    StandAt(Station(0)->transform()->position());
    Step(30);
    EXPECT_FALSE(handler->m_Games[0]->activeSelf());
}

// ---- level 5: the circle of gnats ----

constexpr const char* kCircle = "GnatTavikMiniGame";

// The order of calls matters here: Begin, then Shoot, then a wait until Firing drops before the
// next Shoot, because a click during a flight does not count.
class GnatCircleTest : public levels_test::LevelEventsTest {
protected:
    void SetUp() override {
        // The test adds these two objects itself since it checks the game's effect on them: the
        // ending raises BarrelGame, and m_bShow of Settings goes off at the start and on again at
        // the end.
        OpenLevel(5, level5::MakeSwampGnats, [](GameObject&) {
            GameObject::Create("BarrelGame");
            GameObject::Create("Settings")->AddComponent<Settings>();
        });
        game = &On<Lv5GnatTavikGame>(kCircle);
    }
    // Matches direct children by the exact name "Gnat" and keeps them in child order, so a test
    // can hold on to gnat 0 and gnat 1 while shots move them about.
    std::vector<GameObject*> Gnats() {
        std::vector<GameObject*> gnats;
        for (engine::Transform* child : Find(kCircle)->transform()->children()) {
            if (child->gameObject()->name() == "Gnat") gnats.push_back(child->gameObject());
        }
        return gnats;
    }
    void Begin() {
        StandAt("GnatCircleTrigger");
        Step();
        ASSERT_TRUE(game->bTriggered);
    }
    void Shoot(GameObject* gnat) {
        // The camera has to be moved before OnScreen is asked, since the click point depends on
        // the view. The step afterwards lets the game take the click.
        Camera().SnapCameraTo(gnat->transform()->position(), gnat->transform()->position() + Vector3(0, 0, -4));
        engine::InputDriver::Click(OnScreen(gnat));
        Step();
    }
    Lv5GnatTavikGame* game = nullptr;
};

TEST_F(GnatCircleTest, EveryGnatShotOpensTheDoorAndBringsUpTheBarrels) {
    Begin();
    EXPECT_FALSE(PlayerFree());
    EXPECT_FALSE(On<Settings>("Settings").m_bShow) << "no bag during the game";
    const float barrels = Find("BarrelGame")->transform()->position().y;
    int shot = 0;
    for (GameObject* gnat : Gnats()) {
        SCOPED_TRACE(shot);
        Shoot(gnat);
        EXPECT_TRUE(game->Firing);
        ASSERT_TRUE(StepUntil([&] { return !game->Firing; }, std::chrono::seconds(2)));
        ++shot;
        // End places are numbered from 1 in the order of the hits, so the first gnat shot belongs
        // at GnatEndSpot1. The fourth shot completes the circle and leads into the ending, so
        // place and count are compared for shots 1 to 3.
        if (shot < 4) {
            EXPECT_LT(glm::distance(gnat->transform()->position(),
                                    Find("GnatEndSpot" + std::to_string(shot))->transform()->position()),
                      1e-4f);
            EXPECT_EQ(game->iCurrentNumOfGnatsShot, shot);
        }
    }
    Step();
    EXPECT_FALSE(game->IsEnabled());
    EXPECT_TRUE(PlayerFree());
    // Either sign will do: the script still holds the request to open, or the mover of the door
    // has already started.
    EXPECT_TRUE(On<LevelFiveScript>("Level5").bStartDoorOpen || Mover("35120").m_bStartMoving);
    // The wall object stays and merely stops blocking, whereas the trigger must no longer be found
    // at all.
    EXPECT_FALSE(Find("ProgressWall")->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(Find("ProgressTrigger"), nullptr);
    EXPECT_FLOAT_EQ(Find("BarrelGame")->transform()->position().y, barrels + 2.f);
    EXPECT_TRUE(On<Settings>("Settings").m_bShow);
    EXPECT_EQ(Find("GnatCircleMist"), nullptr) << "everything else in the circle goes";
}

TEST_F(GnatCircleTest, AHitGnatOrAClickDuringAFlightIsNoShot) {
    Begin();
    std::vector<GameObject*> gnats = Gnats();
    Shoot(gnats[0]);
    // Clicked while gnat 0 is still in flight, so this must change nothing: the count stays at 1
    // and gnat 1 stays Active, ready for a later shot.
    Shoot(gnats[1]);
    ASSERT_TRUE(StepUntil([&] { return !game->Firing; }, std::chrono::seconds(2)));
    EXPECT_EQ(game->iCurrentNumOfGnatsShot, 1);
    EXPECT_FALSE(gnats[0]->GetComponent<Level5GnatsInteraction>()->Active);
    EXPECT_TRUE(gnats[1]->GetComponent<Level5GnatsInteraction>()->Active);
    Shoot(gnats[0]);
    EXPECT_FALSE(game->Firing) << "already hit";
}

TEST_F(GnatCircleTest, MoreGnatsThanEndPlacesIsReportedAndTheExtraStaysWhereHit) {
    OpenLevel(5, level5::MakeSwampGnats, [](GameObject&) {
        Find(kCircle)->GetComponent<Lv5GnatTavikGame>()->GnatEndPosition.resize(2);
    });
    // The level was opened anew, so the pointer from SetUp belongs to the earlier one and must be
    // replaced before Begin uses it.
    game = &On<Lv5GnatTavikGame>(kCircle);
    EXPECT_TRUE(m_log.Contains("<Lv5GnatTavikGame_Error>: GnatEndPosition holds 2 entries, 4 needed"));
    Begin();
    std::vector<GameObject*> gnats = Gnats();
    for (GameObject* gnat : gnats) {
        Shoot(gnat);
        ASSERT_TRUE(StepUntil([&] { return !game->Firing; }, std::chrono::seconds(2)));
        // With two end places, shots 3 and 4 have nowhere to go. They must still count and still
        // finish their flight, or the game could not end.
        if (game->iCurrentNumOfGnatsShot > 2) {
            // Hit where it circled: at neither end place.
            for (const char* spot : {"GnatEndSpot1", "GnatEndSpot2"})
                EXPECT_GT(glm::distance(gnat->transform()->position(), Find(spot)->transform()->position()), 0.5f);
        }
    }
    Step();
    EXPECT_FALSE(game->IsEnabled()) << "the game still ends";
}

// ---- level 6: gnat questions, door zones, doors ----

class BridgeTest : public levels_test::LevelEventsTest {
protected:
    void SetUp() override {
        OpenLevel(6, level6::MakeBridgeDoors);
        script = &On<LevelSixScript>("Level6");
    }
    // Groups are numbered from 1 in their names, unlike the script's MiniGames list, which starts
    // at 0.
    GameObject* Group(int n) { return Find("GnatsConversation" + std::to_string(n)); }
    GameObject* Child(GameObject* group, const char* name) { return group->transform()->Find(name)->gameObject(); }
    LevelSixScript* script = nullptr;
};

TEST_F(BridgeTest, ARightAnswerSwapsTheGnatForATavikThatFliesOff) {
    GameObject* group = Group(1);
    GameObject* gnat = Child(group, "Gnat");
    auto& conv = *group->GetComponent<Lv6GnatsConv>();
    auto& question = *gnat->GetComponent<DisplayQuestion>();
    // The gnat hovers 1.5 up: 1.5 short of it is beyond 2 units, 1.2 within.
    const Vector3 below(gnat->transform()->position().x, 0, gnat->transform()->position().z);
    // The distance takes in the height: 1.5 back and 1.5 up gives about 2.12, outside the 2 units,
    // while 1.2 back gives about 1.92, inside.
    StandAt(below + Vector3(0, 0, -1.5f));
    Step(3);
    EXPECT_FALSE(conv.bActive);
    StandAt(below + Vector3(0, 0, -1.2f));
    Step();
    EXPECT_TRUE(conv.bActive);
    EXPECT_TRUE(question.IsEnabled());
    EXPECT_FALSE(PlayerFree());

    // Finishing without MarkAnsweredRight is what makes the answer wrong. The player must stay
    // held for as long as no right answer comes.
    question.bFinishedAnswering = true;  // a wrong answer
    Step(10);
    EXPECT_FALSE(conv.bAnsweredCorrectly);
    EXPECT_FALSE(PlayerFree());

    // Both places are noted before the right answer, because the swap moves the two objects in the
    // very next step.
    const Vector3 gnatAt = gnat->transform()->position();
    const Vector3 tavikAt = Child(group, "Tavik")->transform()->position();
    question.MarkAnsweredRight();
    Step();
    EXPECT_TRUE(conv.bAnsweredCorrectly);
    EXPECT_LT(glm::distance(gnat->transform()->position(), tavikAt), 1e-4f) << "the two swap places";
    ASSERT_TRUE(StepUntil([&] { return !conv.IsEnabled(); }, std::chrono::seconds(10)));
    // The Tavik starts from the gnat's old place and heads 6 across and 6 up, about 8.5 units in
    // all. Ending within 2 units of that goal counts as arrived.
    EXPECT_LE(glm::distance(Child(group, "Tavik")->transform()->position(), gnatAt + Vector3(6, 6, 0)), 2.f);
    EXPECT_TRUE(PlayerFree());
}

TEST_F(BridgeTest, ADoorZoneBringsUpItsPuzzleOnlyWithSpaceHeldAndOnce) {
    GameObject* zone = Find("MiniGameZone2");
    StandAt(zone->transform()->position());
    Step(3);
    EXPECT_FALSE(script->MiniGames[1]->activeSelf()) << "Space is not held";
    StandAt(zone->transform()->position() + Vector3(0, 0, -4));
    // Space goes down 4 units away and stays down while the player walks in. The puzzle then
    // opens, so the zone looks at the key being held and not at the moment it is pressed.
    Hold(engine::KeyCode::Space);
    Step(3);
    EXPECT_FALSE(script->MiniGames[1]->activeSelf()) << "held outside";
    StandAt(zone->transform()->position());
    Step(2);
    EXPECT_TRUE(script->MiniGames[1]->activeSelf()) << "walking in with it held";
    EXPECT_TRUE(zone->GetComponent<MiniGameCollider>()->bTriggered);
    Release(engine::KeyCode::Space);
    // Closing the puzzle by hand while the player is still in the zone leaves bTriggered as the
    // one thing that can stop a second opening.
    script->MiniGames[1]->SetActive(false);
    Hold(engine::KeyCode::Space);
    Step(3);
    EXPECT_FALSE(script->MiniGames[1]->activeSelf()) << "once";
}

TEST_F(BridgeTest, ADoorSlidesItsBarFirstThenSwingsOpen) {
    auto& door = On<LvSixDoor>("MiniGameDoor1");
    GameObject* left = Find("MiniGameDoor1Left");
    // The bar hangs under the left leaf but has its own ObjectMovement, so the two flags tell the
    // stages apart.
    auto& bar = *left->transform()->Find("wood")->gameObject()->GetComponent<ObjectMovement>();
    door.bOpen = true;
    // After 50 steps just the bar may be moving; by step 110 both leaves must have started. A
    // change to the bar's timing has to keep the start of the leaves between these two counts.
    Step(50);
    EXPECT_TRUE(bar.m_bStartMoving);
    EXPECT_FALSE(left->GetComponent<ObjectMovement>()->m_bStartMoving);
    Step(60);
    EXPECT_TRUE(left->GetComponent<ObjectMovement>()->m_bStartMoving);
    EXPECT_TRUE(Find("MiniGameDoor1Right")->GetComponent<ObjectMovement>()->m_bStartMoving);
    ASSERT_TRUE(StepUntil([&] { return !door.IsEnabled(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(left->GetComponent<ObjectMovement>()->m_bMovementComplete);
}

}  // namespace
