// Level 6 played by the game's input: the guide's talk, the hub, the bridge
// woman, the four doors with their puzzles and gnats, the temple guardian,
// the gnats in the temple, the gem, the road home, the guide's exercises, the
// notebook page and the next run.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "e2e/LevelPlay.h"
#include "e2e/Levels.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "game/exercises/LevelSixInBuildingMiniGame.h"
#include "game/exercises/PickAThingDialog.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/exercises/jigsaw/PuzzlePieceWord.h"
#include "game/exercises/matching/MatchGnatsScreen.h"
#include "game/levels/LvSixDoor.h"
#include "game/levels/levelscript/LevelSixScript.h"
#include "game/screens/DragObject.h"
#include "game/screens/EnterTextDialog.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* kPlatform = "/VIDIVE_Platform/v1/";

// The level's play, step by step; every step is what a player does and
// what a player then sees.
class Bridge {
public:
    explicit Bridge(GameRunTest& run) : m_run(run) {}

    bool Talking() {
        TalkScenes* runner = m_run.Runner();
        return runner && runner->isActiveAndEnabled();
    }
    bool HopeFlying() {
        GameObject* hope = GameObject::Find("Hope");
        auto* talk = hope ? hope->GetComponent<HopeTalk>() : nullptr;
        return talk && talk->m_bMovingToTarget;
    }
    bool ChoiceShown() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        MultiChoiceBox* box = canvas ? canvas->multiChoiceBox.Get() : nullptr;
        return box && box->gameObject()->activeInHierarchy();
    }

    // Goes through the talks that follow one another, Hope's flights between
    // them included, taking the answers in turn at the choices (the last one
    // again when they run out), until the player is free and nobody talks;
    // the scenes passed, hand-offs included.
    std::vector<std::string> TalkOn(std::deque<int> answers = {0}, const std::function<bool()>& until = {},
                                    int frames = 4000) {
        std::vector<std::string> scenes;
        int quiet = 0;
        for (int frame = 0; frame < frames && quiet < 20;) {
            if (until && until()) break;
            TalkScenes* runner = m_run.Runner();
            const bool talking = Talking();
            const std::string scene = runner && Global::CurrentInteractNPC() == "Hope"
                                          ? runner->m_currentTuiScene()
                                          : m_run.Scene();
            if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
            if (talking && ChoiceShown()) {
                m_run.Choose(answers.front());
                if (answers.size() > 1) answers.pop_front();
                frame += 3;
                quiet = 0;
            } else if (talking) {
                InputDriver::TapKey(engine::KeyCode::RightArrow);
                m_run.Step(3);
                frame += 3;
                quiet = 0;
            } else {
                m_run.Step();
                ++frame;
                quiet = m_run.PlayerFree() && !HopeFlying() ? quiet + 1 : 0;
            }
        }
        return scenes;
    }

    // Walks toward the point until the game takes the player over (a
    // walk-up, a fly-down, a gnat): the player stands held.
    bool WalkUntilHeld(const Vector3& to) {
        for (int leg = 0; leg < 150; ++leg) {
            const bool there = m_run.WalkTo(to, 0.3f, 10);
            if (!m_run.PlayerFree()) return true;
            if (there) break;
        }
        return m_run.Until([&] { return !m_run.PlayerFree(); }, 30);
    }

    Vector3 At(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->transform()->position() : Vector3(0, 0, 0);
    }

    // The door's puzzle, solved by its pieces, reels, letters or words:
    // each piece dragged onto the place its outline shows.
    template <class Piece>
    void PlacePieces(GameObject& puzzle, int pieces) {
        for (int n = 1; n <= pieces; ++n) {
            auto* piece = puzzle.transform()->Find("Piece" + std::to_string(n))->gameObject()->GetComponent<Piece>();
            DragInViewport(*piece->transform(), piece->m_vCorrectPos);
        }
    }
    void DragInViewport(const engine::Transform& piece, Vector2 to) {
        const Vector2 from(piece.localPosition().x, piece.localPosition().y);
        const auto screen = [](Vector2 v) {
            return Vector2(v.x * float(engine::Screen::width()), v.y * float(engine::Screen::height()));
        };
        m_run.Step(InputDriver::Drag(screen(from), screen(to), 4) + 2);
    }
    void TurnReels(GameObject& puzzle) {
        auto* reels = puzzle.GetComponent<ThreeWordGame>();
        for (int i = 0; i < 3; ++i) {
            GameObject* up = GameObject::Find("ReelUp" + std::to_string(i + 1));
            ASSERT_NE(up, nullptr);
            while (reels->reels[std::size_t(i)].currentWord != reels->reels[std::size_t(i)].rightWord)
                m_run.Press(*up->GetComponent<engine::Button>());
        }
    }
    void FindWords(GameObject& puzzle, const std::vector<int>& cells) {
        auto* search = puzzle.GetComponent<WordSearchPuzzle>();
        const float w = search->BlockWidth / 6.f, h = search->BlockHeight / 6.f;
        for (int cell : cells) {
            const float x = search->BlockLeft + (float(cell % 6) + 0.5f) * w;
            const float y = search->BlockTop + (float(cell / 6) + 0.5f) * h;
            InputDriver::Click({x, float(engine::Screen::height()) - y});
            m_run.Step(3);
        }
    }

    // The gnat on the bridge beyond door `n`: its question, a wrong answer
    // first, then the right one, and it flies off.
    void AnswerGnat(int n, int right) {
        const std::string group = "GnatsConversation" + std::to_string(n);
        ASSERT_TRUE(WalkUntilHeld(At(group.c_str()) + Vector3(0, 0, 1))) << "the gnat of " << group << " did not stop the player";
        ASSERT_TRUE(m_run.Until([&] { return ChoiceShown(); }, 300)) << group << " asks nothing";
        EXPECT_THAT(TextDisplayCanvas::instance->multiChoiceBox->dialogueText->text(), testing::HasSubstr("?"));
        // The player reads the answers as they are laid out before tapping one.
        m_run.Step(3);
        // A wrong answer keeps the player there and the gnat asks again.
        m_run.Choose((right + 1) % 3);
        InputDriver::TapKey(engine::KeyCode::RightArrow);
        m_run.Step(3);
        EXPECT_FALSE(m_run.PlayerFree());
        ASSERT_TRUE(m_run.Until([&] { return ChoiceShown(); }, 200)) << group << " does not ask again";
        m_run.Choose(right);
        InputDriver::TapKey(engine::KeyCode::RightArrow);
        ASSERT_TRUE(m_run.Until([&] { return m_run.PlayerFree(); }, 600)) << "the Tavik of " << group << " stays";
    }

    // Door `door` along the bridge: Hope comes down before it, her words
    // bring its puzzle up, and the solved puzzle opens the door; beyond it a
    // gnat asks its question and a save point keeps the way so far.
    void PlayDoor(int door) {
        SCOPED_TRACE("door " + std::to_string(door));
        static constexpr int kRightAnswers[] = {1, 0, 1, 1};
        const std::string n = std::to_string(door);
        auto* level = GameObject::Find("Level6")->GetComponent<LevelSixScript>();
        GameObject* puzzle = level->MiniGames[std::size_t(door - 1)].Get();
        ASSERT_NE(puzzle, nullptr);
        ASSERT_TRUE(WalkUntilHeld(At(("Door" + n + "Collider").c_str()))) << "Hope did not come down";
        ASSERT_TRUE(m_run.Until([&] { return Talking() && !HopeFlying(); }, 1000)) << "Hope does not talk";
        EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
        EXPECT_THAT(TalkOn({0}, [&] { return puzzle->activeSelf(); }),
                    ElementsAre("L6HopeScene" + std::to_string(door + 4)));
        ASSERT_TRUE(m_run.Until([&] { return puzzle->activeSelf(); }, 300)) << "the door's puzzle did not come up";
        EXPECT_FALSE(m_run.PlayerFree()) << "the player walks off during the puzzle";
        switch (door) {
            case 1: PlacePieces<PuzzlePiece>(*puzzle, 9); break;
            case 2: ASSERT_NO_FATAL_FAILURE(TurnReels(*puzzle)); break;
            case 3: PlacePieces<PuzzlePieceWord>(*puzzle, 4); break;
            default: FindWords(*puzzle, {0, 1, 2, 3, 7, 8, 9, 10, 14, 15, 16, 17}); break;
        }
        auto* opening = GameObject::Find("MiniGameDoor" + n)->GetComponent<LvSixDoor>();
        ASSERT_TRUE(m_run.Until([&] { return !puzzle->activeSelf() && !opening->IsEnabled() && m_run.PlayerFree(); }, 800))
            << "the solved puzzle did not open its door";
        // Through the doorway and on to the gnat beyond it.
        const float z = At(("MiniGameDoor" + n).c_str()).z;
        ASSERT_TRUE(m_run.WalkTo({0, 0, z - 1}, 0.4f));
        ASSERT_TRUE(m_run.WalkTo({0, 0, z + 1}, 0.4f)) << "the doorway is blocked";
        ASSERT_NO_FATAL_FAILURE(AnswerGnat(door, kRightAnswers[door - 1]));
        ASSERT_TRUE(m_run.WalkTo(At(("saveTrigger" + n).c_str()) + Vector3(0, 0, 1), 0.4f));
        EXPECT_TRUE(m_run.Until(
            [&] { return m_run.Count("/svc/UserResponse", 0, R"("SavePoint":"L6GameMid)" + n + "\"") == 1; }, 300))
            << "the save point beyond the door was not saved";
    }

    // From past the fourth door: the temple guardian, asked why he keeps the
    // door and then given a fair offer; Hope leads the player into the
    // temple, to the last save point and on to the temple's gnats.
    void GuardianToTheGem() {
        ASSERT_TRUE(m_run.WalkTo(At("6_npc2") + Vector3(0, 0, -2.5f), 0.4f));
        InputDriver::TapKey(engine::KeyCode::Space);
        ASSERT_TRUE(m_run.Until([&] { return Talking(); }, 400)) << "the guardian does not talk";
        EXPECT_EQ(Global::CurrentInteractNPC(), "6_npc2");
        EXPECT_THAT(TalkOn({3, 0}),
                    ElementsAre("L6TempleGuardianScene1", "L6TuiTempleGuardianSwitch", "L6HopeScene9",
                                "L6TempleGuardianScene3", "L6TempleGuardianScene2", "L6HopeScene10",
                                "L6TempleGuardianScene3", "L6TempleGuardianScene6", "L6HopeScene14",
                                "L6TuiTempleGuardianSwitch"));
        ASSERT_TRUE(m_run.Until([&] { return m_run.PlayerFree() && !m_run.Movement()->m_bMovingToPosition(); }, 1500));
        EXPECT_LT(glm::distance(m_run.Movement()->transform()->position(), At("_[id]36153_templewalk2")), 0.5f)
            << "the player did not follow Hope into the temple";
        EXPECT_TRUE(GameObject::Find("SideDoor")->GetComponent<ObjectMovement>()->m_bStartMoving)
            << "the side door stayed shut";

        ASSERT_TRUE(m_run.WalkTo(At("saveTrigger5") + Vector3(0, 0, 1), 0.4f));
        EXPECT_TRUE(m_run.Until([&] { return m_run.Count("/svc/UserResponse", 0, R"("SavePoint":"L6GameMid5")") == 1; }, 300));
        ASSERT_NO_FATAL_FAILURE(TheTempleGnats());
    }

    // From the last save point: the stand where four gnats attack one by
    // one and are shot; the chest opens and the gem rises.
    void TheTempleGnats() {
        GameObject* hall = GameObject::Find("L6GnatGame");
        auto* gnats = hall->GetComponent<LevelSixInBuildingMiniGame>();
        ASSERT_TRUE(WalkUntilHeld(At("L6GnatGame"))) << "the stand did not take the player";
        ASSERT_TRUE(m_run.Until([&] { return gnats->m_bStart; }, 600)) << "the gnats do not come";
        for (int shot = 0; shot < 4 && hall->activeSelf(); ++shot) {
            GameObject* attacker = gnats->Gnats[std::size_t(gnats->iCurrentGnat)].Get();
            m_run.Tap(*attacker);
            EXPECT_TRUE(m_run.Until([&] { return !attacker->activeSelf(); }, 600)) << "a shot gnat stays";
        }
        ASSERT_TRUE(m_run.Until([&] { return !hall->activeSelf(); }, 300)) << "the gnats' game did not end";
    }

    // Through the guide's return talk to the notebook page: the shield, the
    // screens that show their skill, the gnats matched to the questions, a
    // thought picked and looked at with RAPA.
    std::vector<std::string> GuideExercises() {
        std::vector<std::string> scenes;
        for (int step = 0; step < 300; ++step) {
            if (GameObject* match = GameRunTest::ScreenOf("MatchGnats")) {
                auto* screen = match->GetComponent<MatchGnatsScreen>();
                for (std::size_t i = 0; i < screen->dragAndDrops.size(); ++i) {
                    const Vector3 from = screen->dragAndDrops[i]->transform()->position();
                    const Vector3 to = screen->snapPoints[i]->transform()->position();
                    m_run.Step(InputDriver::Drag({from.x, from.y}, {to.x, to.y}, 4) + 2);
                }
            } else if (GameObject* pick = GameRunTest::ScreenOf("PickAThing")) {
                GameObject* item = pick->GetComponent<PickAThingDialog>()->buttons[2].Get();
                picked = item->GetComponentInChildren<engine::Text>()->text();
                m_run.Press(*item->GetComponent<engine::Button>());
                continue;
            } else if (GameObject* rapa = GameRunTest::ScreenOf("EnterTextWithHeadings")) {
                auto* dialog = rapa->GetComponent<EnterTextDialog>();
                for (std::size_t i = 0; i < dialog->inputFields.size() && i < kRapa.size(); ++i)
                    m_run.Step(engine::UiDriver::TypeInto(*dialog->inputFields[i]->GetComponent<engine::InputField>(),
                                                          kRapa[i], false) + 1);
                // Written, the page goes on with Next.
                if (scenes.empty() || scenes.back() != m_run.Scene()) scenes.push_back(m_run.Scene());
                InputDriver::TapKey(engine::KeyCode::RightArrow);
                m_run.Step(3);
                continue;
            }
            if (m_run.Scene() == "L6NoteBook") break;
            for (const std::string& scene : m_run.TalkThrough(0, 1))
                if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        }
        return scenes;
    }

    // What the player wrote about the thought they picked.
    static constexpr std::array<const char*, 4> kRapa{"Ask one friend how the day went.", "Maybe they were busy.",
                                                      "One quiet day is not everyone.", "They replied last week."};
    std::string picked;
    GameRunTest& m_run;
};

}  // namespace

void PlayLevel6(GameRunTest& run) {
    Bridge bridge(run);
    const std::size_t events = run.To("POST", "/svc/event").size();
    const std::size_t records = run.To("POST", "/svc/UserResponse").size();
    const std::size_t research = run.To("POST", std::string(kPlatform) + "BitApi/bitData").size();

    // The guide: swapping a gloomy thought, the shield's SWAP IT, off to the hub.
    EXPECT_THAT(run.TalkThrough(), IsSupersetOf({"L6GuideScene1", "L6GuideScene9", "L6ShieldAgaDepression",
                                                 "L6GuideScene10", "GuideEndTransition"}));
    // The mentor hands over the RAPA key.
    ASSERT_NO_FATAL_FAILURE(
        run.HubToTheLevel(6, {"Mentor"}, [&] { play::ExpectTheMentorGave(run, "_[id]30009_rapakey"); }));
    ASSERT_EQ(run.ActiveScene(), "Level6_Bridge");
    EXPECT_TRUE(run.Until([&] { return run.Count("/svc/UserResponse", 0, R"("SavePoint":"L6Game")") == 1; }, 300))
        << "the level's start was not saved";

    // Cass by the landing place, who goes on ahead.
    EXPECT_THAT(run.TalkWith("Cass"), ElementsAre("L6CassScene1", "L6CassScene1_1", "L6CassScene1_2", "TerminateTalkScene"));

    // The bridge woman: the player is walked up to her; a polite ask gets
    // Hope's nudge back to her, the offer of help opens the bridge.
    ASSERT_TRUE(bridge.WalkUntilHeld(bridge.At("FirstCharacterZone"))) << "no walk-up to the bridge woman";
    ASSERT_TRUE(run.Until([&] { return !run.Movement()->m_bMovingToPosition(); }, 600));
    InputDriver::TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(run.Until([&] { return bridge.Talking(); }, 400)) << "the bridge woman does not talk";
    EXPECT_EQ(Global::CurrentInteractNPC(), "Gatekeeper_female");
    EXPECT_THAT(bridge.TalkOn({0, 1}),
                ElementsAre("L6WomanBridgeScene1", "L6WomanBridgeScene1_1", "L6TuiWomanBridgelandSwitch",
                            "L6HopeScene1", "L6WomanBridgeScene2", "L6HopeScene2", "L6WomanBridgeScene2",
                            "L6WomanBridgeScene3", "L6HopeScene4", "L6TuiWomanBridgelandSwitch"));
    ASSERT_TRUE(run.PlayerFree());

    // The four doors along the bridge.
    for (int door = 1; door <= 4; ++door) ASSERT_NO_FATAL_FAILURE(bridge.PlayDoor(door));

    ASSERT_NO_FATAL_FAILURE(bridge.GuardianToTheGem());
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(6));
    EXPECT_EQ(run.Scene(), "L6GuideScene11");

    // The guide's return talk and its exercises.
    EXPECT_THAT(bridge.GuideExercises(),
                ElementsAre("L6GuideScene11", "L6ShieldAgaDepression", "L6GuideScene12", "L6GuideScene12_1",
                            "L6StopTrashTurnIt", "L6GuideScene12_1_1", "L6MatchingTextDragDrop",
                            "L6GuideScene12_2", "L6GuideScene23", "L6NegativeStatement", "L6GuideScene24",
                            "L6SortItNegotiate", "L6GuideScene25", "L6GuideScene26"));
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(6));

    // At the service: each save point of the way once, as an event and in a
    // progress record; the end as one level-end event and, from the page's
    // Next and from the goodbye, two "levelEnd" saves, both records with the
    // notebook and the level's page in it.
    const auto saved = [&](const std::string& code) {
        return std::pair(run.Count("/svc/event", events, R"("savepoint": ")" + code + "\""),
                         run.Count("/svc/UserResponse", records, R"("SavePoint":")" + code + "\""));
    };
    for (const char* code : {"LevelsSP1", "L6Game", "L6GameMid1", "L6GameMid2", "L6GameMid3", "L6GameMid4",
                             "L6GameMid5", "LevelsSP2"})
        EXPECT_EQ(saved(code), std::pair(1, 1)) << code;
    EXPECT_EQ(saved("levelEnd"), std::pair(2, 2));
    EXPECT_EQ(run.Count("/svc/event", events, R"("type":3,"level":6)"), 1);
    EXPECT_EQ(run.Count("/svc/event", events, R"("type":3,)"), 1);
    std::vector<std::string> pages;
    const auto received = run.To("POST", "/svc/UserResponse");
    for (std::size_t i = records; i < received.size(); ++i)
        if (received[i].body.find(R"("SavePoint":"levelEnd")") != std::string::npos) pages.push_back(received[i].body);
    ASSERT_EQ(pages.size(), 2u);
    for (const std::string& body : pages) {
        EXPECT_THAT(body, testing::HasSubstr(R"("Question": "A thought I'd like to swap","Answer": [")" + bridge.picked + "\"]"));
        for (const char* line : Bridge::kRapa) EXPECT_THAT(body, testing::HasSubstr(line));
        EXPECT_THAT(body, testing::HasSubstr(R"("Question": "What I would like to try out from today")"));
        EXPECT_THAT(body, testing::HasSubstr("Take one small step each day."));
    }
    // The study participant's level-end record on the research platform.
    const auto platform = run.To("POST", std::string(kPlatform) + "BitApi/bitData");
    ASSERT_EQ(platform.size(), research + 1);
    EXPECT_THAT(platform.back().body, testing::HasSubstr(R"("modName":"Level 6")"));
}


namespace {

class Level6Run : public GameRunTest {};

TEST_F(Level6Run, TheBridgeLandFromTheGuideToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(6));
    PlayLevel6(*this);
    // The run's start and the next run's; no mood questions at this level.
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":6)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":7)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":1,)"), 0);
    EXPECT_TRUE(To("POST", std::string(kPlatform) + "SurveyApi/result").empty());
}

// A run stopped past a door (or in the temple) goes on from that save point:
// the player stands there with the doors behind open and their gnats
// answered, plays the doors ahead and goes on to the gem; nothing up to the
// loaded point is saved again.
class Level6Resume : public GameRunTest, public testing::WithParamInterface<int> {};

TEST_P(Level6Resume, ResumedPastADoorThePlayerGoesOnToTheGem) {
    const int passed = GetParam();
    const std::string code = "L6GameMid" + std::to_string(passed);
    ASSERT_NO_FATAL_FAILURE(ResumeAt(6, code));
    Bridge bridge(*this);
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the resumed player is held";
    Vector3 at = Global::GetPlayer()->transform()->position(), save = bridge.At(("saveTrigger" + std::to_string(passed)).c_str());
    at.y = save.y = 0;
    EXPECT_LT(glm::distance(at, save), 0.5f) << "not put back at the door's save point";
    EXPECT_EQ(GameObject::Find("Level6")->GetComponent<LevelSixScript>()->iCurrentMiniGameIndex, std::min(passed, 4));
    EXPECT_TRUE(Until(
        [&] {
            for (int door = 1; door <= std::min(passed, 4); ++door)
                if (GameObject::Find("MiniGameDoor" + std::to_string(door))->GetComponent<LvSixDoor>()->IsEnabled())
                    return false;
            return true;
        },
        600))
        << "a door behind stays shut";

    for (int door = passed + 1; door <= 4; ++door) ASSERT_NO_FATAL_FAILURE(bridge.PlayDoor(door));
    if (passed < 5) {
        ASSERT_NO_FATAL_FAILURE(bridge.GuardianToTheGem());
    } else {
        // In the temple, with the guardian's talk long over: he stays quiet.
        EXPECT_TRUE(GameObject::Find("6_npc2")->GetComponent<CharacterInteraction>()->Interacted());
        ASSERT_NO_FATAL_FAILURE(bridge.TheTempleGnats());
    }
    ASSERT_TRUE(Until([] { return Global::m_bGotCurrentLevelGem; }, 600)) << "no gem";
    for (const std::string point : {"L6Game", "L6GameMid1", "L6GameMid2", "L6GameMid3", "L6GameMid4", "L6GameMid5"}) {
        const int times = point == "L6Game" || point <= code ? 0 : 1;
        EXPECT_EQ(Count("/svc/UserResponse", 0, R"("SavePoint":")" + point + "\""), times) << point;
        EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": ")" + point + "\""), times) << point;
    }
}

INSTANTIATE_TEST_SUITE_P(EachDoor, Level6Resume, testing::Values(1, 2, 3, 4, 5),
                         [](const testing::TestParamInfo<int>& info) { return "L6GameMid" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
