// Level 7, the canyon, played by the player's own input: the bridge's gnats
// and Hope's first words, the door that opens on a deep breath, the
// traveller who leads to the fire, the player's own thought and the help
// the guard and the second door, the traveller who leads to the fire, the
// player's own thought and the help that comes, Cass and the Taviks
// caught, Darro and the climb down the cliff, the canyon dweller and the
// storm, the barrels, and the King of Gnats with his gem; then home, the
// guide's last talk, the goodbye and level 1 again.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/Levels.h"
#include "e2e/Uploads.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "game/exercises/BarrelGame.h"
#include "game/exercises/PlayDialog.h"
#include "game/exercises/TakeHomeDialog.h"
#include "game/exercises/matching/MatchMultipleLessons.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/levels/level7/Lv7BridgeGnatAction.h"
#include "game/levels/level7/Lv7CatchTavik.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/state/Global.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Where the camera shows the object, when it shows it at all.
bool OnScreen(const GameObject& object, engine::Vector2& at) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const Vector3 p = camera->WorldToScreenPoint(object.transform()->position());
    at = {p.x, p.y};
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < float(engine::Screen::width()) &&
           p.y < float(engine::Screen::height());
}

// Holds the button over the object for the next frame; false when it is
// not to be seen.
bool HoldOn(const GameObject& object) {
    engine::Vector2 at;
    if (!OnScreen(object, at)) return false;
    engine::InputDriver::PressMouse(at);
    return true;
}

void LetGo() {
    engine::InputDriver::ReleaseMouse({0, 0});
}

bool Moving(const char* object) {
    GameObject* found = GameObject::Find(object);
    auto* mover = found ? found->GetComponent<ObjectMovement>() : nullptr;
    return mover && mover->m_bStartMoving;
}

std::vector<GameObject*> ChildrenNamed(const char* parent, const std::string& name) {
    std::vector<GameObject*> found;
    if (GameObject* object = GameObject::Find(parent))
        for (engine::Transform* child : object->transform()->children())
            if (child->gameObject()->name() == name) found.push_back(child->gameObject());
    return found;
}

bool Talking(e2e::GameRunTest& run, const std::string& who) {
    return run.Runner() && run.Runner()->isActiveAndEnabled() &&
           Global::CurrentInteractNPC() == who;
}

// The guide's first talk: the whole shield, the favourite skills picked on
// it, the mood questions (all answered A) and their chart, then off to the hub.
void TheGuideSendsThePlayerOff(e2e::GameRunTest& run) {
    EXPECT_THAT(run.TalkThrough(),
                ElementsAre("L7GuideScene1", "L7GuideScene2", "L7GuideScene3", "L7GuideScene8",
                            "L7ShieldAgaDepression", "L7GuideScene9", "L7ShieldAgaDepression2"));
    GameObject* screen = run.ScreenOf("ShieldAgainstDepression");
    ASSERT_NE(screen, nullptr) << "the skills to pick are not shown";
    auto* menu = screen->GetComponent<ShieldMenu>();
    ASSERT_TRUE(menu && !menu->colouredWords.empty());
    const Vector3 word = menu->colouredWords[0]->transform()->position();
    engine::InputDriver::Click({word.x, word.y});
    run.Step(3);
    ASSERT_TRUE(menu->nextButton->activeSelf()) << "a picked skill shows Next";
    EXPECT_THAT(
        run.TalkThrough(),
        ElementsAre("L7ShieldAgaDepression2", "L7GuideScene10", "L7GuideScene10_1",
                    "L7GuideScene10_2", "L7GuideScene10_3", "L7GuideScene10_4", "L7GuideScene10_5",
                    "L7GuideScene10_6", "L7GuideScene10_7", "L7GuideScene10_8", "L7GuideScene10_9",
                    "ResultBarchart", "L7GuideScene9_A1", "GuideEndTransition"));
}

// The guide's return talk: the shield again, the lessons matched to the
// places they were learned, a message to take home, and the notebook page.
void TheGuidesLastTalk(e2e::GameRunTest& run) {
    EXPECT_THAT(
        run.TalkThrough(),
        ElementsAre("L7GuideScene11", "L7GuideScene12", "L7ShieldAgaDepression", "L7GuideScene13",
                    "L7GuideScene14", "L7GuideScene15", "L7LessonsMatch"));
    GameObject* screen = run.ScreenOf("MatchMultipleLessons");
    ASSERT_NE(screen, nullptr) << "the lessons are not shown";
    auto* lessons = screen->GetComponent<MatchMultipleLessons>();
    ASSERT_EQ(lessons->draggables.size(), 8u);
    auto drop = [&](int phrase, engine::RectTransform& target) {
        const Vector3 from = lessons->draggables[std::size_t(phrase)].obj->transform()->position();
        const Vector3 to = target.transform()->position();
        run.Step(engine::InputDriver::Drag({from.x, from.y}, {to.x, to.y}, 6) + 2);
    };
    for (int q = 0; q < 4; ++q) {
        drop(q, *lessons->howDoesItRelate);
        drop(4 + q, *lessons->whatsTheMessage);
        EXPECT_EQ(lessons->currentAnswerIndex, q + 1) << "lesson " << q << " was not taken";
    }
    ASSERT_TRUE(lessons->bFinished);
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7LessonsMatch", "L7GuideScene16", "L7TakingHome"));
    screen = run.ScreenOf("TakeHome");
    ASSERT_NE(screen, nullptr) << "no pictures to take home";
    auto* pictures = screen->GetComponent<TakeHomeDialog>();
    ASSERT_GE(pictures->takeHomeObjects.size(), 2u);
    const Vector3 picture = pictures->takeHomeObjects[1]->transform()->position();
    engine::InputDriver::Click({picture.x, picture.y});
    run.Step(3);
    ASSERT_TRUE(pictures->nextButton->gameObject()->activeSelf()) << "a picked picture shows Next";
    run.Press(*pictures->nextButton);
    EXPECT_FALSE(Global::userL7NoteBookDataBlocks[0].empty()) << "the message does not go home";
    // The last words by their own Next, which leaves the notebook page to its own.
    for (const char* scene : {"L7GuideScene17", "L7GuideScene18"}) {
        ASSERT_TRUE(
            run.Until([&] { return run.Scene() == scene && run.GuideConversationRuns(); }, 300))
            << scene;
        run.Next();
    }
    EXPECT_EQ(run.Scene(), "L7NoteBook");
}

// The bridge: the swarm flies in as the player comes onto it and dives for
// twenty seconds; the player shoots the divers. Then Hope speaks.
void CrossTheBridge(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.WalkTo({2, 0, 8}, 1.f)) << "round the gem's stand";
    ASSERT_TRUE(run.WalkTo({0, 0, 13.5f}, 0.5f)) << "onto the bridge";
    // On along the bridge until the swarm holds the player.
    engine::InputDriver::PressKey(engine::KeyCode::W);
    const bool held = run.Until([&] { return !run.PlayerFree(); }, 300);
    engine::InputDriver::ReleaseKey(engine::KeyCode::W);
    ASSERT_TRUE(held) << "the swarm did not hold the player";
    const std::vector<GameObject*> gnats = ChildrenNamed("BridgeGnats", "Gnat");
    ASSERT_EQ(gnats.size(), 4u);
    std::set<GameObject*> shot;
    const bool over = run.Until(
        [&] {
            bool aimed = false;
            for (GameObject* gnat : gnats) {
                auto* dive = gnat->GetComponent<Lv7BridgeGnatAction>();
                if (!dive || !gnat->activeInHierarchy()) continue;
                if (dive->action == Lv7BridgeGnatStatus::Defeated_BackToOriginalPos)
                    shot.insert(gnat);
                if (!aimed && dive->IsEnabled() && dive->action == Lv7BridgeGnatStatus::Attacking)
                    aimed = HoldOn(*gnat);
            }
            if (!aimed) LetGo();
            return Talking(run, "Hope");
        },
        2400);
    LetGo();
    ASSERT_TRUE(over) << "Hope did not come after the swarm";
    EXPECT_FALSE(shot.empty()) << "no diving gnat was shot";
    EXPECT_EQ(run.Runner()->m_currentTuiScene(), "L7HopeScene1");
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7HopeScene1", "L7TuiTerminateScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600))
        << "Hope's talk left the player held";
}

// The first door: standing before it the player takes a deep breath, and
// the gates open.
void BreatheAtTheFirstDoor(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.WalkTo({0, 0, 29}, 0.8f));
    ASSERT_TRUE(run.Until([&] { return !run.PlayerFree(); }, 120)) << "no breath at the door";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600)) << "the breath never ended";
    EXPECT_TRUE(Moving("_[id]37002_gateleft") && Moving("_[id]37003_gateright"))
        << "the gates stay shut";
}

// The traveller leads the player to the fire; standing there alone the
// player thinks it over, asks for help, and Cass and Darro come.
void AskForHelpAtTheFire(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.WalkTo("Traveller", 3.f));
    engine::InputDriver::TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(run.Until([&] { return Talking(run, "Traveller"); }, 300))
        << "the traveller does not talk";
    // Next through his words up to the timed ones.
    std::vector<std::string> scenes;
    for (int i = 0; i < 40 && !run.Scene().starts_with("Auto"); ++i) {
        if (scenes.empty() || scenes.back() != run.Scene()) scenes.push_back(run.Scene());
        engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
        run.Step(3);
    }
    EXPECT_THAT(scenes, ElementsAre("L7ExaminerScene1", "L7ExaminerScene2", "L7ExaminerScene2_1"));
    // His last words are timed: each stays on screen its seconds, whatever
    // the player presses, and moves on by itself.
    const std::pair<const char*, double> timed[] = {
        {"AutoL7ExaminerScene3", 6}, {"AutoL7ExaminerScene4", 3}, {"AutoL7ExaminerScene5", 10}};
    for (const auto& [scene, seconds] : timed) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(run.Until([&] { return run.Scene() == scene; }, 60)) << "not shown";
        EXPECT_TRUE(Talking(run, "Traveller"));
        EXPECT_FALSE(run.Statement().empty());
        const double from = engine::Time::timeAsDouble();
        for (int i = 0; i < 400 && run.Scene() == scene; ++i) {
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            run.Step(3);
        }
        EXPECT_NEAR(engine::Time::timeAsDouble() - from, seconds, 0.1) << "shown for another time";
    }
    // Then he walks the player over to the people by the fire.
    ASSERT_TRUE(run.Until([&] { return run.Scene() == "TerminateTalkScene"; }, 10));
    const Vector3 people = GameObject::Find("_[id]37004_firepeople")->transform()->position();
    EXPECT_TRUE(run.Until(
        [&] {
            return glm::distance(Global::GetPlayer()->transform()->position(), people) < 0.05f;
        },
        600))
        << "the player was not walked to the fire";
    // The walk crossed the save between them, the dweller still to come.
    EXPECT_EQ(run.Count("/svc/event", 0, "L7GameMid1"), 1) << "the walk to the fire did not save";
    const std::string me = Global::GetPlayer()->name();
    ASSERT_TRUE(run.Until([&] { return Talking(run, me); }, 900))
        << "the player's own thought never came";
    EXPECT_EQ(run.Scene(), "L7PlayerScene1");
    // "Ask the people here for help."
    EXPECT_THAT(run.TalkThrough(0), Contains("L7PlayerScene1"));
    EXPECT_TRUE(Global::m_bPlayerAcceptHelp);
    ASSERT_TRUE(run.Until([&] { return Talking(run, "Cass"); }, 900)) << "no one came to help";
    for (const char* helper : {"Cass", "Darro"})
        EXPECT_LT(glm::distance(GameObject::Find(helper)->transform()->position(),
                                Global::GetPlayer()->transform()->position()),
                  4.f)
            << helper << " stayed away";
    EXPECT_THAT(run.TalkThrough(),
                ElementsAre("L7CassScene1", "L7CassScene1_1", "TerminateTalkScene"));
}

// The catch game: Taviks cross the screen for twenty seconds and the player
// touches them; twenty caught bring Darro.
void CatchTheTaviks(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.Until([] { return Lv7CatchTavik::GameIsStarted; }, 600))
        << "the catch game did not start";
    const std::vector<GameObject*> taviks = ChildrenNamed("CatchTaviks", "Tavik");
    ASSERT_FALSE(taviks.empty());
    const bool over = run.Until(
        [&] {
            bool aimed = false;
            for (GameObject* tavik : taviks)
                if (!aimed && tavik->activeInHierarchy()) aimed = HoldOn(*tavik);
            if (!aimed) LetGo();
            return Talking(run, "Darro") || Talking(run, "Cass");
        },
        2400);
    LetGo();
    ASSERT_TRUE(over) << "the catch game never ended";
    EXPECT_GE(Lv7CatchTavik::NumOfTaviksCaught, Lv7CatchTavik::kTaviksToCatch);
    ASSERT_EQ(Global::CurrentInteractNPC(), "Darro")
        << Lv7CatchTavik::NumOfTaviksCaught << " caught";
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7DarroScene1", "TerminateTalkScene"));
}

// Darro's talk sends the Taviks at the rock; the player climbs down the
// ladder, and Hope speaks halfway down.
void ClimbDownTheCliff(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.Until([&] { return Talking(run, "Hope"); }, 1800))
        << "Hope did not meet the climb";
    EXPECT_FALSE(GameObject::Find("LadderRock")) << "the rock did not fall";
    EXPECT_EQ(run.Runner()->m_currentTuiScene(), "L7HopeScene2");
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7HopeScene2", "L7TuiTerminateScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 900)) << "the climb did not end";
    EXPECT_LT(Global::GetPlayer()->transform()->position().y, -10.f) << "not on the canyon floor";
}

// The guard steps aside, and the second door opens behind him.
void PassTheGuard(e2e::GameRunTest& run) {
    EXPECT_THAT(run.TalkWith("Swampguy"), IsSupersetOf({"L7GuardScene1", "L7GuardScene2"}));
    ASSERT_TRUE(run.Until([] { return Moving("_[id]37005_gateleft01"); }, 300))
        << "the second door stays shut";
    ASSERT_TRUE(run.WalkTo({0, 0, 39.5f}, 1.f)) << "through the second door";
}

// At the ladder's foot the level holds the player until the fire scene; the
// canyon dweller sits close by and asks the player to stay by the fire.
// The storm comes, Hope speaks in the dark, and the sky clears again.
void SitOutTheStorm(e2e::GameRunTest& run) {
    run.Step(30);
    EXPECT_FALSE(run.PlayerFree()) << "held for the fire scene";
    engine::InputDriver::TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(run.Until([&] { return Talking(run, "Fireperson"); }, 300))
        << "the dweller does not talk";
    EXPECT_THAT(run.TalkThrough(0),
                IsSupersetOf({"L7CanyonDwellerScene1", "L7CanyonDwellerScene2_1"}));
    EXPECT_TRUE(Global::m_bPlayerAfterFire);
    ASSERT_TRUE(run.Until([&] { return Talking(run, "Hope"); }, 1200))
        << "Hope did not come in the storm";
    EXPECT_EQ(run.Runner()->m_currentTuiScene(), "L7HopeScene3");
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7HopeScene3", "L7TuiTerminateScene"));
    EXPECT_FALSE(run.PlayerFree()) << "the storm holds the player";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 2400)) << "the storm never passed";
}

// The barrels: each gnat's gloomy line is answered with its barrel's word.
void AnswerTheGnatsWithBarrels(e2e::GameRunTest& run) {
    // The game's zone sets the player at its standing spot.
    ASSERT_TRUE(run.WalkTo({0, -12, 114.5f}, 1.f)) << "to the barrels";
    auto* game = run.Find<BarrelGame>("BarrelGame");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(run.Until([&] { return game->m_bGameStart; }, 60))
        << "the barrel game did not start";
    // The view turned onto the barrels ahead.
    run.LookAt({0, -12, 122});
    const bool done = run.Until(
        [&] {
            if (!GameObject::Find("BarrelGame") ||
                !GameObject::Find("BarrelGame")->GetComponent<BarrelGame>())
                return true;
            LetGo();
            switch (game->Status) {
                case BarrelStatus::GnatInConversation:
                case BarrelStatus::TavikInConversation:
                    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
                    break;
                case BarrelStatus::GnatStandby:
                    if (GameObject* barrel =
                            game->CurrentObject->GetComponent<PlayDialog>()->CorrectBarrel.Get())
                        HoldOn(*barrel);
                    break;
                default:
                    break;
            }
            return false;
        },
        6000);
    LetGo();
    ASSERT_TRUE(done) << "the barrel game never ended";
    for (const char* platform : {"BarrelPlatform1", "BarrelPlatform2", "BarrelPlatform3"})
        EXPECT_TRUE(Moving(platform)) << "the Taviks raised no " << platform;
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300));
    // Round the barrels and over the last save.
    ASSERT_TRUE(run.WalkTo({8, -12, 120}, 1.f));
    ASSERT_TRUE(run.WalkTo({8, -12, 136}, 1.f));
}

// The King of Gnats: three waves at the player, Hope's shield, three waves
// at the shield, then the King sits and hands over the gem.
void FaceTheKing(e2e::GameRunTest& run) {
    ASSERT_TRUE(run.WalkTo({0, -12, 143}, 1.f)) << "up to the King";
    auto* king = run.Find<Lv7KingOfGnats>("KingOfGnats");
    ASSERT_TRUE(run.Until([&] { return king->status != KOGStatus::Default; }, 600))
        << "the King did not rise";
    auto shoot = [&] {
        GameObject* gnat = king->CurrentGnat.Get();
        if (gnat && king->KingAttack == KOGAttack::GnatFlyingTowards && HoldOn(*gnat)) return;
        LetGo();
    };
    ASSERT_TRUE(run.Until(
        [&] {
            shoot();
            return Talking(run, "Hope");
        },
        6000))
        << "Hope did not bring the shield";
    LetGo();
    EXPECT_EQ(run.Runner()->m_currentTuiScene(), "L7HopeScene5");
    EXPECT_THAT(run.TalkThrough(), ElementsAre("L7HopeScene5", "L7TuiTerminateScene"));
    ASSERT_TRUE(run.Until(
        [&] {
            shoot();
            return !king->IsEnabled();
        },
        9000))
        << "the King never fell";
    LetGo();
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300));
    EXPECT_THAT(run.TalkWith("KingOfGnats"),
                IsSupersetOf({"L7KogScene1", "L7KogScene2_2_1_1_1_2"}));
    ASSERT_TRUE(
        run.Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem7"); }, 900))
        << "the gem was not taken";
}

}  // namespace

namespace e2e {

void PlayLevel7(GameRunTest& run) {
    ASSERT_NO_FATAL_FAILURE(TheGuideSendsThePlayerOff(run));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(7));
    ASSERT_NO_FATAL_FAILURE(CrossTheBridge(run));
    ASSERT_NO_FATAL_FAILURE(BreatheAtTheFirstDoor(run));
    ASSERT_NO_FATAL_FAILURE(PassTheGuard(run));
    ASSERT_NO_FATAL_FAILURE(AskForHelpAtTheFire(run));
    ASSERT_NO_FATAL_FAILURE(CatchTheTaviks(run));
    ASSERT_NO_FATAL_FAILURE(ClimbDownTheCliff(run));
    ASSERT_NO_FATAL_FAILURE(SitOutTheStorm(run));
    ASSERT_NO_FATAL_FAILURE(AnswerTheGnatsWithBarrels(run));
    ASSERT_NO_FATAL_FAILURE(FaceTheKing(run));
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(7));
    ASSERT_NO_FATAL_FAILURE(TheGuidesLastTalk(run));
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(7));
    EXPECT_EQ(run.Scene(), "GuideScene1") << "the programme starts again at level 1";
}

}  // namespace e2e

namespace {

class Level7Test : public e2e::GameRunTest {};

TEST_F(Level7Test, TheCanyonFromTheGuidesFirstTalkToLevelOneAgain) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(7));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayLevel7(*this));

    // Every body of the run, each as often as the game sends it: the level's
    // start, the questionnaire's answers, the hub's saves on the way out and
    // back, the canyon's own three, the page's and the goodbye's level end,
    // the research platform's two records, and the next run's start at level 1.
    const std::string events = "/svc/event", records = "/svc/UserResponse";
    std::vector<e2e::Upload> uploads = {
        {events, R"("type":2,"level":7,)", 1},
        {events, R"("type":1,"data":{"answers":[0,0,0,0,0,0,0,0,0]},"level":7,)", 1},
        {events, R"("type":3,"level":7,)", 1},
        {events, R"("type":2,"level":1,)", 1},
        {e2e::kLevelEndRecords, R"("modName":"Level 7")", 1},
        {e2e::kQuestionnaireResults, R"("instanceId":7,)", 1},
    };
    const std::vector<std::pair<const char*, int>> saves = {
        {"LevelsSP1", 1},  {"L7Game", 1},    {"L7GameMid1", 1}, {"L7GameMid2", 1},
        {"L7GameMid3", 1}, {"LevelsSP2", 1}, {"levelEnd", 2}};
    for (const auto& [code, times] : saves) {
        uploads.push_back({events, std::string(R"("savepoint":")") + code + "\"", times});
        uploads.push_back({records, std::string(R"("SavePoint":")") + code + "\"", times});
    }
    e2e::ExpectArrivals(server, uploads);

    // The questionnaire's result names its nine questions and the level.
    const auto survey = To("POST", e2e::kQuestionnaireResults);
    ASSERT_EQ(survey.size(), 1u);
    for (int q = 1; q <= 9; ++q)
        EXPECT_THAT(survey[0].body,
                    testing::HasSubstr("\"code\":\"BrevantioPHQA" + std::to_string(q) + "\""));
    EXPECT_THAT(survey[0].body, testing::HasSubstr(R"("name":"Level 7")"));

    // Both level-end records hold the whole notebook, the message taken
    // home last, and the three questionnaire scores.
    int ends = 0;
    for (const auto& record : To("POST", records)) {
        if (record.body.find(R"("SavePoint":"levelEnd")") == std::string::npos) continue;
        ++ends;
        int blocks = 0;
        for (std::size_t at = record.body.find(R"("Question")"); at != std::string::npos;
             at = record.body.find(R"("Question")", at + 1))
            ++blocks;
        EXPECT_EQ(blocks, 16) << "the notebook's blocks";
        EXPECT_THAT(record.body,
                    testing::ContainsRegex(
                        R"("What I would like to take from today","Answer": \["[^"]+"\])"));
        EXPECT_THAT(record.body, testing::ContainsRegex(R"("FeedBackScore": ?\[0, ?0, ?0\])"));
    }
    EXPECT_EQ(ends, 2);
}

}  // namespace
