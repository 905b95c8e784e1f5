// Level 1 played by the player's own input, from the guide's first talk with
// the mood questions to the guide of the next run: the hub, the cave with
// the ranger, the first swarm, the traveller, the chest's lock, Hope's
// stands, the third pool's swarm and the gem, the road home, the guide's
// return talk with its exercises, the notebook page and the goodbye.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "e2e/Levels.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Text.h"
#include "game/exercises/shield/DragDropShield.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/state/Global.h"
#include "game/world/GnatsCombat.h"
#include "game/world/GnatsMovement.h"

namespace e2e {

// The word the player drags first on level 1's word list.
constexpr const char* kChosenWord = "Pas de plaisir";

namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;

Vector2 OnScreen(const Vector3& world) {
    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
}

// A drag with the mouse between two points of the screen, let go at the end.
void Drag(GameRunTest& run, Vector2 from, Vector2 to) {
    run.Step(InputDriver::Drag(from, to, 4) + 2);
}

// Walks into the swarm's reach, waits for it to circle, steps on to the
// fight and shoots each diving gnat with the staff (the button held on it
// while it is clear of the player) until the fight is over.
void FightTheSwarm(GameRunTest& run, const char* name, Vector3 flyIn, Vector3 fightAt) {
    GameObject* swarm = GameObject::Find(name);
    ASSERT_NE(swarm, nullptr) << name;
    auto* movement = swarm->GetComponent<GnatsMovement>();
    auto* combat = swarm->GetComponent<GnatsCombat>();
    ASSERT_TRUE(run.WalkTo(flyIn, 1.f)) << "on the way to " << name;
    ASSERT_TRUE(run.Until([&] { return movement->m_bCircling; }, 900)) << name << " did not fly in";
    // The fight holds the player as soon as it starts, short of the point.
    run.WalkTo(fightAt, 0.3f, 200);
    ASSERT_TRUE(combat->m_bIsTriggered) << name << " did not start its fight";
    EXPECT_FALSE(run.PlayerFree()) << "the fight holds the player";

    bool held = false;
    const bool won = run.Until(
        [&] {
            if (!combat->IsEnabled()) return true;
            GameObject* attacker = combat->Gnats[std::size_t(combat->iCurrentAttackingUnit)].Get();
            GameObject* player = Global::GetPlayer();
            const bool clear = attacker && player &&
                               glm::distance(attacker->transform()->position(),
                                             player->transform()->position()) > 1.3f;
            if (clear) {
                const Vector2 at = OnScreen(attacker->transform()->position());
                if (held) InputDriver::MoveMouse(at);
                else InputDriver::PressMouse(at);
                held = true;
            } else if (held) {
                InputDriver::ReleaseMouse({0, 0});
                held = false;
            }
            return false;
        },
        3000);
    if (held) InputDriver::ReleaseMouse({0, 0});
    run.Step(2);
    ASSERT_TRUE(won) << name << " was not beaten";
    EXPECT_TRUE(combat->bCombatEnded);
}

// Hope's conversation opens.
bool HopeTalks(GameRunTest& run, const char* scene) {
    return run.Until(
        [&] {
            return run.Runner() && run.Runner()->isActiveAndEnabled() &&
                   Global::CurrentInteractNPC() == "Hope" && run.Runner()->m_currentTuiScene() == scene;
        },
        900);
}

// The chest's lock: the arrows under the wheels turn them to "I can cope".
void OpenTheChest(GameRunTest& run) {
    auto word = [](int wheel) {
        GameObject* object = GameObject::Find("Word" + std::to_string(wheel));
        return object ? object->GetComponent<engine::Text>() : nullptr;
    };
    // Walking up to the chest starts the lock.
    ASSERT_TRUE(run.WalkTo("FakeChestCharacter", 2.8f));
    ASSERT_TRUE(run.Until([&] { return word(0) && word(0)->isActiveAndEnabled(); }, 600))
        << "the lock did not open";
    const char* const words[] = {"I", "can", "cope"};
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int turn = 0; turn < 3 && word(wheel)->text() != words[wheel]; ++turn)
            run.ClickOn(("Cube" + std::to_string(wheel)).c_str());
        EXPECT_EQ(word(wheel)->text(), words[wheel]);
    }
}

// The shield: each phrase dragged onto the piece it belongs on.
void PlaceTheShield(GameRunTest& run) {
    GameObject* screen = nullptr;
    ASSERT_TRUE(run.Until(
        [&] { return (screen = GameRunTest::ScreenOf("ShieldAgainstDepression")) != nullptr; }, 300))
        << "the shield did not show";
    auto* menu = screen->GetComponent<ShieldMenu>();
    auto* shield = engine::FindOnObject<DragDropShield>("L1GUI");
    ASSERT_TRUE(menu && shield && shield->m_shieldObjectClone);
    for (int piece = 0; piece < kShieldSkills; ++piece) {
        const int phrase = shield->m_correctIndex[std::size_t(piece)];
        if (phrase < 0) continue;
        const Vector3 from = menu->words[std::size_t(phrase)]->transform()->position();
        engine::Transform* target =
            shield->m_shieldObjectClone->transform()->Find(shield->childObjectNames[std::size_t(piece)]);
        ASSERT_NE(target, nullptr);
        Drag(run, {from.x, from.y}, OnScreen(target->position()));
        EXPECT_FALSE(menu->words[std::size_t(phrase)]) << "phrase " << phrase << " did not stay on the shield";
    }
    EXPECT_TRUE(menu->nextButton->activeSelf()) << "no Next with the shield complete";
}

}  // namespace

void PlayLevel1(GameRunTest& run) {
    using Scenes = std::vector<std::string>;
    // The guide's first talk with the avatar's design; every mood question
    // is answered B (score 1), and so is the guide's offer to explain.
    ASSERT_THAT(run.TalkThrough(1),
                ElementsAre("GuideScene1", "GuideScene2", "GuideScene3", "GuideScene5",
                            "GuideScene7", "CharacterSelection", "GuideScene8", "GuideScene9_1",
                            "GuideScene9_2", "GuideScene9_3", "GuideScene9_4", "GuideScene9_5",
                            "GuideScene9_6", "GuideScene9_7", "GuideScene9_8", "GuideScene9_9",
                            "ResultBarchart", "GuideScene9_A2",
                            // A last answer above 0 brings the follow-up on staying safe.
                            "GuideScene9_A11", "GuideScene6", "GuideEndTransition"));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(1, {"guardian", "Mentor"}));

    // The ranger by the start, then the first swarm while the ranger's
    // words stand: it does not yet call Hope.
    EXPECT_THAT(run.TalkWith("1npc"), testing::IsSupersetOf({"RangerScene1", "RangerScene3"}));
    ASSERT_NO_FATAL_FAILURE(FightTheSwarm(run, "FightGnats", {0, 0, 11}, {0, 0, 14}));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300)) << "the fight did not let go";
    // The traveller's breathing is timed: it takes its seconds.
    EXPECT_THAT(run.TalkWith("Traveller", 0, 600),
                ElementsAre("TravellerScene1", "TravellerScene2", "TravellerScene3", "AutoTravellerScene4",
                            "AutoTravellerScene4_1", "AutoTravellerScene4_2", "TravellerScene5",
                            "TerminateTalkScene"));

    // The chest: Hope comes out and speaks, then waits beyond the door.
    ASSERT_NO_FATAL_FAILURE(OpenTheChest(run));
    ASSERT_TRUE(HopeTalks(run, "HopeScene1")) << "Hope did not come out of the chest";
    EXPECT_THAT(run.TalkThrough(), ElementsAre("HopeScene1", "TuiTerminateScene"));
    // Through the door and the save point; Hope flies on to her first stand.
    ASSERT_TRUE(run.WalkTo({1, 0, 41}, 0.8f)) << "the door did not open";
    ASSERT_TRUE(run.Until([&] { return run.Runner()->m_currentTuiScene() == "HopeScene2"; }, 900))
        << "Hope did not move on";
    ASSERT_TRUE(run.WalkTo("FakeHopeCharStp1", 1.5f));
    ASSERT_TRUE(HopeTalks(run, "HopeScene2"));
    EXPECT_THAT(run.TalkThrough(), testing::Contains("HopeScene2"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // Her second stand: she flies down by the third pool.
    ASSERT_TRUE(run.WalkTo("FakeHopeCharStp2", 1.5f));
    ASSERT_TRUE(HopeTalks(run, "HopeScene3"));
    EXPECT_THAT(run.TalkThrough(), testing::Contains("HopeScene3"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    ASSERT_NO_FATAL_FAILURE(FightTheSwarm(run, "FightGnatsPool3", {0, 0, 66}, {0, 0, 70}));

    // The pool is quiet: Hope comes back and shows the gem, which the
    // player takes; she speaks once more.
    ASSERT_TRUE(HopeTalks(run, "HopeScene4")) << "Hope did not come back after the third pool";
    const Scenes last = run.TalkThrough();
    EXPECT_THAT(last, testing::Contains("HopeScene4"));
    ASSERT_TRUE(run.Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem1"); }, 600))
        << "the gem was not taken";
    if (!testing::Matches(testing::Contains("HopeScene5"))(last)) {
        ASSERT_TRUE(HopeTalks(run, "HopeScene5"));
        EXPECT_THAT(run.TalkThrough(), testing::Contains("HopeScene5"));
    }
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // Back to the start, where the eagle waits, and home.
    ASSERT_TRUE(run.WalkTo({8, 0, 10}, 1.5f, 2600)) << "the way back to the eagle";
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(1));

    // The guide's return talk: thoughts and feelings, the word list, the
    // shield's skills and the shield to fill, then the notebook page.
    EXPECT_EQ(run.Scene(), "GuideScene13");
    EXPECT_THAT(run.TalkThrough(), testing::IsSupersetOf({"GuideScene13", "GuideScene10", "GuideScene17"}));
    EXPECT_EQ(PlaceTheFirstWord(run), kChosenWord);
    EXPECT_THAT(run.TalkThrough(), testing::IsSupersetOf({"GuideScene18", "GuideScene22", "GuideScene28"}));
    ASSERT_NO_FATAL_FAILURE(PlaceTheShield(run));
    // Next on the shield; the guide's last words, whose Next opens the page.
    InputDriver::TapKey(engine::KeyCode::RightArrow);
    ASSERT_TRUE(run.Until([&] { return run.GuideConversationRuns() && run.Scene() == "GuideScene30"; }, 300))
        << "the shield did not hand back";
    ASSERT_NO_FATAL_FAILURE(run.Next());
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(1));
    EXPECT_EQ(run.Scene(), "L2GuideScene1");
}

}  // namespace e2e

namespace {

using e2e::GameRunTest;

class Level1Run : public GameRunTest {};

TEST_F(Level1Run, FromTheQuestionnaireThroughTheCaveToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(1));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayLevel1(*this));

    // The questionnaire's nine answers, once, at the service and, for the
    // study participant, on the research platform.
    EXPECT_EQ(Count("/svc/event", 0, R"({"userEvent":{"type":1,"data":{"answers":[1,1,1,1,1,1,1,1,1]},"level":1,)"), 1);
    const auto survey = To("POST", "/VIDIVE_Platform/v1/SurveyApi/result");
    ASSERT_EQ(survey.size(), 1u);
    for (int q = 1; q <= 9; ++q)
        EXPECT_THAT(survey[0].body, testing::HasSubstr("\"code\":\"BrevantioPHQA" + std::to_string(q) + "\""));
    EXPECT_THAT(survey[0].body, testing::HasSubstr(R"("name":"Level 1")"));

    // Its save point at the chest's door, once on the way in and once on the
    // way back to the eagle; the rest of the run's road.
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "L1GameMid"})"), 2);
    // The level-end records hold the notebook: the word chosen and the
    // lines written on the page, with the questionnaire's score.
    for (const std::string& record : e2e::ExpectTheRunsRoad(*this, 1)) {
        EXPECT_THAT(record, testing::HasSubstr("Things I want to change"));
        EXPECT_THAT(record, testing::HasSubstr(e2e::kChosenWord));
        EXPECT_THAT(record, testing::HasSubstr("Take one small step each day."));
        EXPECT_THAT(record, testing::ContainsRegex(R"("FeedBackScore": ?\[9, ?0, ?0\])"));
    }
}

}  // namespace
