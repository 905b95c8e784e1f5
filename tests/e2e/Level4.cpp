// Level 4, the cliff, played from the guide's first talk of its run, with
// the mood questionnaire, to the guide of the next run.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/LevelPlay.h"
#include "e2e/Levels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Renderer.h"
#include "game/exercises/L4Tavik.h"
#include "game/state/Global.h"

namespace e2e {

namespace {

using engine::GameObject;
using engine::Vector3;
using testing::Contains;
using testing::IsSupersetOf;
using namespace play;

bool Shown(const char* letter) {
    GameObject* object = GameObject::Find(letter);
    auto* glow = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    return glow && glow->IsEnabled();
}

// Walks round to the waiting Tavik's south side, then up beside it, so
// that it shows to the player's right, and taps it. The Taviks before it
// are gone.
void Catch(GameRunTest& run, GameObject& tavik) {
    const Vector3 at = tavik.transform()->position();
    // Each leg starts with a look its way, so that the player does not
    // circle into the Taviks that wait beside this one.
    for (const Vector3 to :
         {Vector3(at.x - 1.f, 0, at.z + 3.f), Vector3(at.x - 1.f, 0, at.z - 4.f)}) {
        run.LookAt(to);
        ASSERT_TRUE(run.WalkTo(to, 0.4f)) << "on the way to " << tavik.name();
    }
    // The player runs on a little once the key is let go, so the tap is
    // tried again from nearer until the player takes hold of the Tavik.
    const Vector3 beside(at.x - 0.9f, 0, at.z);
    for (int tries = 0; tries < 4 && run.PlayerFree(); ++tries) {
        run.LookAt(beside - Vector3(0, 0, 4.f));
        run.WalkTo(beside - Vector3(0, 0, 4.f), 0.4f);
        run.WalkTo(beside - Vector3(0, 0, 0.8f), 0.3f);
        run.Step(40);
        run.Tap(tavik);
        run.Step(5);
    }
    EXPECT_FALSE(run.PlayerFree()) << "the player did not take hold of " << tavik.name();
}

// The cliff's ladders from the foot up, with the Hope talk a foot calls.
struct Ladder {
    const char* foot;
    const char* hope;
};
constexpr Ladder kLadders[] = {
    {"LadderTrigger1Up", "L4HopeScene2"},  {"LadderTrigger2Up", nullptr},
    {"LadderTrigger3Up", "L4HopeScene4"},  {"LadderTrigger4Move", "L4HopeScene3"},
    {"LadderTrigger5Move", "L4HopeScene6"}, {"LadderTrigger6Up", "L4HopeScene5"},
    {"LadderTrigger7Up", nullptr},         {"LadderTrigger8Up", "L4HopeScene8"},
    {"LadderTrigger9Move", "L4HopeScene7"},
};

// Walks into the ladder's foot (Hope comes down there when the foot calls
// her), taps it to get on, and climbs with the forward key until the
// player stands on the ledge above, past the wall's lip.
void Climb(GameRunTest& run, const Ladder& ladder) {
    GameObject* foot = GameObject::Find(ladder.foot);
    ASSERT_NE(foot, nullptr);
    const Vector3 at = foot->transform()->position();
    const float ground = at.y - 0.5f;
    if (ladder.hope) {
        // The walk stops as she is sent.
        run.WalkTo(at, 0.4f);
        HopeSpeaks(run, ladder.hope);
        EXPECT_THAT(run.TalkThrough(), Contains("L4TuiTerminateScene"));
        ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    }
    ASSERT_TRUE(run.WalkTo(at, 0.4f)) << "could not reach the foot";
    run.Step(20);
    EXPECT_NEAR(Global::GetPlayer()->transform()->position().y, ground, 0.1f) << "not on the ledge below";
    // The tap lands on the volume beside the player, low and to its side.
    run.LookAt(at);
    run.Tap(*foot, {0.6f, -0.3f, 1.2f});
    const Vector3 hang = Global::GetPlayer()->transform()->position();
    ASSERT_NEAR(hang.x, at.x - 0.5f, 1e-3f) << "the tap did not put the player on the ladder";
    ASSERT_NEAR(hang.z, at.z, 1e-3f);

    engine::InputDriver::PressKey(engine::KeyCode::W);
    const float lip = ground + 4.f;
    bool climbing = false;
    const bool up = run.Until(
        [&] {
            const Vector3 now = Global::GetPlayer()->transform()->position();
            climbing = climbing || (now.y > hang.y + 1.f && now.x < at.x + 0.8f);
            return now.x > at.x + 1.f && std::abs(now.y - lip) < 0.2f;
        },
        300);
    engine::InputDriver::ReleaseKey(engine::KeyCode::W);
    ASSERT_TRUE(up) << "the climb did not reach the ledge above; the player is at y "
                    << Global::GetPlayer()->transform()->position().y;
    EXPECT_TRUE(climbing) << "the player did not go up the rungs";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 60));
}

}  // namespace

void PlayLevel4(GameRunTest& run) {
    // The guide's first talk: problems and steps, the nine mood questions
    // again, their result, the shield; then the hub.
    const std::vector<std::string> first = TalkAnswering(run, {});
    EXPECT_THAT(first, IsSupersetOf({"L4GuideScene1", "L4GuideScene9_1", "L4GuideScene9_9",
                                     "ResultBarchart", "L4GuideScene9_A1", "L4ShieldAgaDepression",
                                     "GuideEndTransition"}));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(4));

    // A few steps from the landing Hope flies down.
    ASSERT_TRUE(run.WalkTo({0, 0, 6}, 2.5f));
    HopeSpeaks(run, "L4HopeScene1");
    EXPECT_THAT(run.TalkThrough(), Contains("L4TuiTerminateScene"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // Darro doubts he can climb; the player says small steps, and he tries.
    ASSERT_TRUE(run.WalkTo({5, 0, 6}, 0.5f));
    EXPECT_THAT(run.TalkWith("Darro"), Contains("L4DarroScene1_1"));
    ASSERT_TRUE(run.WalkTo({4, 0, 13}, 0.5f));
    EXPECT_THAT(run.TalkWith("Cass"), Contains("L4CassScene1_2"));

    // Up the cliff, ladder by ladder; Hope meets the player at the feet
    // that call her, and the run is saved at the lookout halfway up.
    for (const Ladder& ladder : kLadders) {
        SCOPED_TRACE(ladder.foot);
        ASSERT_NO_FATAL_FAILURE(Climb(run, ladder));
        if (std::string(ladder.foot) == "LadderTrigger6Up") {
            EXPECT_TRUE(run.Until([&] { return run.Count("/svc/event", 0, "L4GameMid") == 1; }, 300))
                << "the lookout did not save";
        }
    }
    EXPECT_THAT(run.TalkWith("Cass_Top"), Contains("L4CassScene2"));

    // Over to the STEPS game on the clifftop, where the gem is clicked.
    ASSERT_TRUE(run.WalkTo(Vector3(64, 0, 2), 1.f));
    ASSERT_TRUE(run.WalkTo(Vector3(68, 0, 2), 0.8f));
    GameObject* gem = GameObject::Find("Gem4");
    ASSERT_NE(gem, nullptr);
    run.TapAside(*gem, {0, 0, 0});
    HopeSpeaks(run, "L4HopeScene9");
    EXPECT_THAT(run.TalkThrough(),
                IsSupersetOf({"L4HopeScene9", "L4HopeScene9_2", "L4TuiTerminateScene"}));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // The Taviks gather and S lights up; each one caught says its step and
    // lights the next letter.
    const char* const letters[] = {"TTexture", "ETexture", "PTexture", "LastSTexture"};
    ASSERT_TRUE(run.Until([] { return Shown("STexture"); }, 300)) << "S did not light up";
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        GameObject* tavik = GameObject::Find("Tavik" + std::to_string(n));
        ASSERT_NE(tavik, nullptr);
        ASSERT_NO_FATAL_FAILURE(Catch(run, *tavik));
        ASSERT_TRUE(run.Until(
            [&] { return Talking(run) && Global::CurrentInteractNPC() == tavik->name(); }, 900))
            << "the Tavik did not speak";
        EXPECT_THAT(run.TalkThrough(), Contains("L4TavikScene" + std::to_string(n) + "_1"));
        ASSERT_TRUE(run.Until([&] { return Shown(letters[n - 1]); }, 600))
            << letters[n - 1] << " did not light up";
    }

    // The Taviks break the rock, and the gem is taken.
    ASSERT_TRUE(
        run.Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem4"); }, 1200))
        << "the gem was not freed";
    ASSERT_NO_FATAL_FAILURE(UpToTheWaitingEagle(run));
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(4));

    // The guide's return talk: SOLVE IT, a problem picked from the list,
    // the player's good points, SPOT IT; then the notebook page.
    EXPECT_EQ(run.Scene(), "L4GuideScene17");
    const std::vector<std::string> back = TalkAnswering(run, {1});
    EXPECT_THAT(back, IsSupersetOf({"L4ShieldAgaDepression", "L4GuideScene24", "L4DragDropWords2",
                                    "L4GuideScene25", "L4DragDropWords", "L4GuideScene29",
                                    "L4GuideScene30", "L4NoteBook"}));
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(4));
}

namespace {

class Level4Test : public GameRunTest {};

TEST_F(Level4Test, PlayedFromTheGuideToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(4));
    PlayLevel4(*this);

    // The questionnaire's answers, all "not at all", once at the service and
    // once, scored, on the research platform for the study participant.
    EXPECT_EQ(
        Count("/svc/event", 0, R"("type":1,"data":{"answers":[0,0,0,0,0,0,0,0,0]},"level":4)"), 1);
    const auto results = To("POST", "/VIDIVE_Platform/v1/SurveyApi/result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].body.find(R"("userId":"P-7")"), std::string::npos);
    EXPECT_NE(results[0].body.find(R"("name":"Level 4")"), std::string::npos);
    for (int q = 1; q <= 9; ++q)
        EXPECT_NE(results[0].body.find("\"code\":\"BrevantioPHQA" + std::to_string(q) + "\""),
                  std::string::npos)
            << q;

    // The level's events and save points, each once but the level end's
    // save point, which the notebook page and the goodbye both send.
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":4)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":3,"level":4)"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":5)"), 1) << "the next run's start";
    for (const char* point : {"LevelsSP1", "L4Game\"", "L4GameMid", "LevelsSP2"})
        EXPECT_EQ(Count("/svc/event", 0, std::string(R"("savepoint": ")") + point), 1) << point;
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "levelEnd")"), 2);

    // Every level-end record carries the level's notebook: the problem the
    // player picked, the STEPS lines typed on the page and the good points.
    const std::vector<std::string> ends = LevelEndRecords(*this);
    for (const std::string& body : ends) {
        EXPECT_NE(body.find(R"({"Question":"Myproblemis","Answer":["Fightingathome"]})"),
                  std::string::npos)
            << body;
        EXPECT_NE(
            body.find(
                R"({"Question":"ImgoingtofigureitoutusingSTEPS","Answer":["Takeonesmallstepeachday.")"),
            std::string::npos);
        EXPECT_NE(body.find(R"({"Question":"MyTaviksare","Answer":["Force"]})"), std::string::npos);
    }
    EXPECT_GE(ends.size(), 2u);

    // The study participant's level-end record.
    const auto records = To("POST", "/VIDIVE_Platform/v1/BitApi/bitData");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].body.find(R"("modName":"Level 4")"), std::string::npos);
}

}  // namespace
}  // namespace e2e
