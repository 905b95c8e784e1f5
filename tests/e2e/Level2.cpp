// Level 2 played by the player's own input, from the guide's first talk of
// its run: the shield and the feeling-down screen, the hub, the ice cave
// with its ice fall, Hope's call, Cass and the fire person's ember, the
// cave door, the cave fires that melt the ice door, the yeti in the ice and
// the fire person who holds the gem.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "e2e/Levels.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Renderer.h"
#include "game/levels/IceCaveDoor.h"
#include "game/levels/MeltIceYeti.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"

namespace e2e {

// The word the player drags first on level 2's list of things to do.
constexpr const char* kChosenWord = "Sortir";

namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

bool Talking(GameRunTest& run) { return run.Runner() && run.Runner()->isActiveAndEnabled(); }

bool Shown(const char* object) {
    GameObject* o = GameObject::Find(object);
    auto* renderer = o ? o->GetComponent<engine::Renderer>() : nullptr;
    return renderer && renderer->IsEnabled();
}

// Holds the button on a block of ice, where the camera shows it, until it
// has melted away.
bool MeltBlock(GameRunTest& run, const char* name) {
    GameObject* block = GameObject::Find(name);
    if (!block) return false;
    bool held = false;
    const bool melted = run.Until(
        [&] {
            if (!Shown(name)) return true;
            const Vector3 at = engine::Camera::main()->WorldToScreenPoint(block->transform()->position());
            if (held) InputDriver::MoveMouse({at.x, at.y});
            else InputDriver::PressMouse({at.x, at.y});
            held = true;
            return false;
        },
        900);
    InputDriver::ReleaseMouse({0, 0});
    run.Step(2);
    return melted;
}

}  // namespace

void PlayLevel2(GameRunTest& run) {
    // The guide's first talk: the shield, how feeling down shows, the shield
    // again with its DO IT piece, then the hub.
    ASSERT_THAT(run.TalkThrough(),
                IsSupersetOf({"L2GuideScene1", "L2GuideScene7", "L2GuideScene10", "L2GuideScene11",
                              "L2GuideScene12", "GuideEndTransition"}));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(2));

    // The ice fall shakes the cave (the player is held while it shakes);
    // then the icicles start to fall.
    ASSERT_TRUE(run.WalkTo({0, 0, 6}, 0.8f));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 900)) << "the shake did not let go";
    GameObject* icicle = GameObject::Find("Icicle1");
    ASSERT_NE(icicle, nullptr);
    const float top = icicle->transform()->position().y;
    EXPECT_TRUE(run.Until([&] { return icicle->transform()->position().y < top - 0.5f; }, 300))
        << "no icicle fell";

    // The cave door will not open without fire: Hope flies to it.
    auto* door = dynamic_cast<IceCaveDoor*>(Global::GetGameObjectByID("32003")->GetComponent("IceCaveDoor"));
    ASSERT_NE(door, nullptr);
    GameObject* caveDoor = door->gameObject();
    ASSERT_TRUE(run.WalkTo({0, 0, 28}, 1.f));
    run.TapAside(*caveDoor, {0, 0, 0});
    ASSERT_TRUE(run.Until([&] { return Talking(run) && Global::CurrentInteractNPC() == "Hope"; }, 900))
        << "Hope did not come to the door";
    EXPECT_THAT(run.TalkThrough(), Contains("L2HopeScene1"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    EXPECT_TRUE(door->IsEnabled()) << "the door opened without fire";

    // Cass takes the player to the fire person, who gives her an ember;
    // she brings it back and hands it over.
    EXPECT_THAT(run.TalkWith("Cass"),
                ElementsAre("L2CassScene1", "L2CassScene1_1", "L2CassScene1_1_1", "L2CassScene1_1_1_1",
                            "TerminateCassFiremanScene"));
    ASSERT_TRUE(run.Until([&] { return Talking(run) && run.Scene() == "AutoL2CassScene2"; }, 900))
        << "Cass did not reach the fire person";
    // Their exchange is timed; at its end the fire person hands Cass the ember.
    EXPECT_THAT(run.TalkThrough(0, 600),
                ElementsAre("AutoL2CassScene2", "AutoL2FireScene3", "AutoL2CassScene4", "AutoL2FireScene5",
                            "TerminateCassFiremanScene"));
    ASSERT_TRUE(run.Until([&] { return Talking(run) && run.Scene() == "L2CassScene1_2"; }, 900))
        << "Cass did not come back with the ember";
    EXPECT_THAT(run.TalkThrough(), Contains("L2CassScene1_2"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));
    EXPECT_TRUE(door->m_bGotL2OpenDoorFire) << "the player does not carry the fire";

    // With the fire, a tap on the cave door: the player walks up and opens
    // it. Past it, the first save, and Hope flies down again.
    ASSERT_TRUE(run.WalkTo({0, 0, 28}, 1.f));
    run.TapAside(*caveDoor, {0, 0, 0});
    ASSERT_TRUE(run.Until([&] { return !door->IsEnabled(); }, 900)) << "the cave door did not open";
    EXPECT_FALSE(Shown(caveDoor->name().c_str()));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300));
    ASSERT_TRUE(run.WalkTo("FakeTuiIceCave", 1.5f));
    ASSERT_TRUE(run.Until([&] { return Talking(run) && Global::CurrentInteractNPC() == "Hope"; }, 900))
        << "Hope did not come past the door";
    // Her talk opens as she sets off; it is read while she flies down.
    ASSERT_TRUE(run.Until([&] { return !run.Find<HopeTalk>("Hope")->m_bMovingToTarget; }, 900));
    EXPECT_THAT(run.TalkThrough(), Contains("L2HopeScene2"));
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // The cave fires, lit one by one with the staff: every second fire
    // melts the ice door a stage.
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "Light Cave Fire " + std::to_string(n);
        GameObject* fire = GameObject::Find(name);
        ASSERT_NE(fire, nullptr) << name;
        const Vector3 at = fire->transform()->position();
        ASSERT_TRUE(run.WalkTo({at.x > 0 ? at.x - 1.5f : at.x + 1.5f, 0, at.z - 1}, 0.6f)) << name;
        run.TapAside(*fire, {0, 0, 0});
        ASSERT_TRUE(run.Until([&] { return !run.PlayerFree(); }, 30)) << name << " did not take the tap";
        ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 900)) << name << " did not light";
    }
    GameObject* topIce = GameObject::Find("TopIce");
    EXPECT_GT(topIce->transform()->position().y, 4.5f) << "the ice door did not melt";

    // The yeti held in ice: Hope flies down, then the staff melts each block.
    ASSERT_TRUE(run.WalkTo({0, 0, 54}, 0.8f));
    ASSERT_TRUE(run.Until([&] { return Talking(run) && run.Runner()->m_currentTuiScene() == "L2HopeScene3"; }, 900))
        << "Hope did not come to the yeti";
    EXPECT_THAT(run.TalkThrough(), Contains("L2HopeScene3"));
    for (const char* block : {"YetiIce1", "YetiIce2", "YetiIce3"}) ASSERT_TRUE(MeltBlock(run, block)) << block;
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 300));
    EXPECT_THAT(run.TalkWith("Yeti"), IsSupersetOf({"L2YetiScene1", "L2YetiScene3"}));

    // The fire person at the cave's end hands over the gem.
    EXPECT_THAT(run.TalkWith("Fireperson2"), IsSupersetOf({"L2Fireman2Scene1", "L2Fireman2Scene2"}));
    ASSERT_TRUE(run.Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem2"); }, 900))
        << "the gem was not taken";
    ASSERT_TRUE(run.Until([&] { return run.PlayerFree(); }, 600));

    // Back to the start, where the eagle waits, and home.
    ASSERT_TRUE(run.WalkTo({8, 0, 10}, 1.5f, 2600)) << "the way back to the eagle";
    ASSERT_NO_FATAL_FAILURE(run.GemHomeToTheGuide(2));

    // The guide's return talk: the things to do, the DO IT shield, the
    // muscles relaxed, then the notebook page.
    EXPECT_THAT(run.TalkThrough(), IsSupersetOf({"L2GuideScene13", "L2GuideScene17"}));
    EXPECT_EQ(PlaceTheFirstWord(run), kChosenWord);
    // On through the DO IT shield and the relaxation, which shows its Next
    // once its pictures have played, to the guide's last words, whose Next
    // opens the notebook page.
    std::vector<std::string> passed;
    ASSERT_TRUE(run.Until(
        [&] {
            const std::string scene = run.Scene();
            if (passed.empty() || passed.back() != scene) passed.push_back(scene);
            if (scene == "L2GuideScene33" && run.GuideConversationRuns()) return true;
            if (engine::Time::frameCount() % 6 == 0) InputDriver::TapKey(engine::KeyCode::RightArrow);
            return false;
        },
        1500))
        << "the talk did not reach its end";
    EXPECT_THAT(passed, IsSupersetOf({"L2ShieldAgaDepression", "L2GuideScene31", "L2RelaxYourMuscles",
                                      "L2GuideScene32", "L2GuideScene33"}));
    ASSERT_NO_FATAL_FAILURE(run.Next());
    ASSERT_NO_FATAL_FAILURE(run.GoodbyeToTheNextRun(2));
    EXPECT_EQ(run.Scene(), "L3GuideScene1");
}

}  // namespace e2e

namespace {

class Level2Run : public e2e::GameRunTest {};

TEST_F(Level2Run, FromTheGuideThroughTheIceCaveToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(2));
    ASSERT_NO_FATAL_FAILURE(e2e::PlayLevel2(*this));

    // The mid-level saves, past the cave door and before the yeti (the way
    // back to the eagle passes beside them); no questionnaire at level 2.
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "L2GameMid1"})"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "L2GameMid2"})"), 1);
    EXPECT_EQ(Count("/svc/event", 0, R"("type":1,)"), 0);
    EXPECT_TRUE(To("POST", "/VIDIVE_Platform/v1/SurveyApi/result").empty());
    // The level-end records hold the level's notebook blocks.
    for (const std::string& record : e2e::ExpectTheRunsRoad(*this, 2)) {
        EXPECT_THAT(record, testing::HasSubstr(R"("LevelNumber":2)"));
        EXPECT_THAT(record, testing::HasSubstr("Things I am going to do"));
        EXPECT_THAT(record, testing::HasSubstr(e2e::kChosenWord));
        EXPECT_THAT(record, testing::HasSubstr("Things that I find relaxing"));
        EXPECT_THAT(record, testing::HasSubstr("Take one small step each day."));
    }
}

}  // namespace
