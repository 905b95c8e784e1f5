// The catch game: an attempt asked for by the level's root script runs 20
// seconds on the "100000" view while the player touches the flying Taviks;
// twenty lead to Darro's talk, fewer to Cass's, whose end arms the next
// attempt. A new level 7 scene starts the game afresh.

#include <string>
#include <vector>

#include "Level7Fixture.h"
#include "game/levels/level7/Lv7CatchTavik.h"
#include "game/world/CameraMovement.h"
#include "game/world/FlyingTavik.h"

namespace level7_test {
namespace {

// Runs attempts of the catch game and reads their verdicts. AskForAttempt() raises the request and
// steps once, CatchOne() touches flying Taviks, RunOutTheClock() waits for the end, and one
// further step takes the verdict, which shows in the runner, the camera and the bag. The attempt's
// request, clock, count and end flag are static members of Lv7CatchTavik, so they are shared by
// all its instances and outlive a scene; the last test covers that.
class CatchTavikTest : public Level7Test {
protected:
    // What the root script does once Cass's first talk is over.
    void AskForAttempt() {
        Lv7CatchTavik::PrepareStart = true;
        RootScript().m_bPickTavikStarted = true;
        Step();
    }
    // Only active children count as shown, so an empty list is how the tests tell that no attempt
    // is on the screen.
    std::vector<engine::GameObject*> ShownTaviks() {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : world::FindObjectAnyState("CatchTaviks")->transform()->children()) {
            if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject());
        }
        return shown;
    }
    // Null while none of the shown Taviks is flying, which is why CatchOne() waits before it
    // presses.
    engine::GameObject* FlyingOne() {
        for (engine::GameObject* tavik : ShownTaviks())
            if (tavik->GetComponent<FlyingTavik>()->bFlying) return tavik;
        return nullptr;
    }
    // Touches one flying Tavik for a frame, then lifts the finger for a frame.
    void CatchOne() {
        ASSERT_TRUE(StepUntil([&] { return FlyingOne() != nullptr; }, 10.f));
        PressOn(*FlyingOne());
        Step();
        // The frame after the release lets the touch end, so the next catch begins with a new
        // press.
        Release();
        Step();
    }
    // Allows a second more than the 20 of a full attempt. It stops when the end flag is set; the
    // caller needs one more Step() for the verdict.
    void RunOutTheClock() { ASSERT_TRUE(StepUntil([] { return Lv7CatchTavik::m_bGameIsEnded; }, 21.f)); }
    CameraMovement& Camera() { return On<CameraMovement>("Main Camera"); }
};

TEST_F(CatchTavikTest, StandingInTheZoneStartsTheHelpCountdownEveryStep) {
    const int before = RootScript().helpTimerStarts;
    PutPlayerAt(Place("CatchTaviks").position());
    Step(10);
    // The starts are counted as a difference, because some may have happened before the player got
    // here. Ten steps must add at least ten.
    EXPECT_GE(RootScript().helpTimerStarts - before, 10);
    EXPECT_TRUE(ShownTaviks().empty()) << "nothing runs until an attempt is asked for";
}

struct Verdict {
    int caught;
    const char* partner;
    const char* scene;  // the runner's scene after the verdict
    // Stands for success as a whole: when true, the game component must be off and
    // m_bCassFirstTalkFinished cleared; when false, both must be on.
    bool bagBack;
};

class CatchVerdictTest : public CatchTavikTest, public testing::WithParamInterface<Verdict> {};

TEST_P(CatchVerdictTest, TheVerdictComesWhenTheClockRunsOut) {
    const Verdict& v = GetParam();
    AskForAttempt();
    EXPECT_FALSE(ShownTaviks().empty());
    EXPECT_FALSE(world::FindObjectAnyState("Bag")->activeSelf());
    EXPECT_TRUE(Camera().m_bCameraLookAt) << "the game's view holds the camera";
    // All the catches have to fit into one attempt, which the check of the end flag below
    // confirms: twenty are made and the clock is still running.
    for (int i = 0; i < v.caught; ++i) CatchOne();
    EXPECT_EQ(Lv7CatchTavik::NumOfTaviksCaught, v.caught);
    EXPECT_FALSE(Lv7CatchTavik::m_bGameIsEnded) << "catching them all does not end the attempt early";
    RunOutTheClock();
    Step();

    EXPECT_TRUE(ShownTaviks().empty());
    EXPECT_FALSE(Camera().m_bCameraLookAt);
    EXPECT_EQ(Global::CurrentInteractNPC(), v.partner);
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_EQ(Runner().GetCurrentScene(), v.scene);
    EXPECT_EQ(world::FindObjectAnyState("Bag")->activeSelf(), v.bagBack);
    EXPECT_EQ(On<Lv7CatchTavik>("CatchTaviks").IsEnabled(), !v.bagBack);
    EXPECT_EQ(RootScript().m_bCassFirstTalkFinished, !v.bagBack);
}

// 20 and 19 lie on either side of the limit, and 0 covers an attempt in which nothing is touched.
INSTANTIATE_TEST_SUITE_P(Caught, CatchVerdictTest,
                         testing::Values(Verdict{20, "Darro", "L7DarroScene1", true},
                                         Verdict{19, "Cass", "L7CassScene2", false},
                                         Verdict{0, "Cass", "L7CassScene2", false}));

TEST_F(CatchTavikTest, AHeldTouchOverTwoTaviksCatchesBoth) {
    AskForAttempt();
    std::vector<engine::GameObject*> taviks = ShownTaviks();
    ASSERT_GE(taviks.size(), 2u);
    // Two Taviks side by side in the same glide, under one finger.
    for (engine::GameObject* tavik : {taviks[0], taviks[1]}) {
        // With their flying switched off the two stay where they are put, and the shared spot at
        // the view's target brings both under one touch.
        tavik->GetComponent<FlyingTavik>()->SetEnabled(false);
        tavik->transform()->SetPosition(PointOf("100000_view.Target"));
    }
    PressOn(*taviks[0]);
    Step();
    EXPECT_EQ(Lv7CatchTavik::NumOfTaviksCaught, 2);
    // The finger is still down during these frames, so a Tavik that could be caught twice would
    // raise the count above 2.
    Step(5);
    EXPECT_EQ(Lv7CatchTavik::NumOfTaviksCaught, 2) << "caught Taviks fly off and are not counted again";
}

TEST_F(CatchTavikTest, AFailedAttemptNamesCassOnceAndHerTalksEndArmsTheNext) {
    AskForAttempt();
    RunOutTheClock();
    Step();
    ASSERT_EQ(Runner().GetCurrentScene(), "L7CassScene2");
    // Cass speaks; the verdict is not taken again while she does.
    Step(20);
    // Had the verdict named Cass's scene again during the 20 frames, the previous scene would now
    // be L7CassScene2.
    EXPECT_EQ(Runner().GetPreviousScene(), "L7CassScene1") << "named once, over the start scene";
    EXPECT_FALSE(Camera().m_bCameraLookAt) << "no snap to the game's view and back";
    EXPECT_TRUE(ShownTaviks().empty());

    PressNext();
    EXPECT_FALSE(Runner().IsEnabled());
    EXPECT_TRUE(Lv7CatchTavik::PrepareStart);
    Step();
    EXPECT_FALSE(ShownTaviks().empty()) << "the next attempt is under way";
    EXPECT_FALSE(Lv7CatchTavik::m_bGameIsEnded);
    // The step that started the attempt may already have taken a frame off the clock, hence the
    // tolerance.
    EXPECT_NEAR(Lv7CatchTavik::fTimer, Lv7CatchTavik::kAttemptSeconds, 0.1f);
    EXPECT_EQ(Lv7CatchTavik::NumOfTaviksCaught, 0);
}

TEST_F(CatchTavikTest, TheAttemptWaitsForTheWalkToEnd) {
    PlayerMovement& walk = Movement();
    walk.MoveToPosition(PlayerPosition() + engine::Vector3(0, 0, 3), PlayerPosition() + engine::Vector3(0, 0, 6));
    AskForAttempt();
    EXPECT_TRUE(ShownTaviks().empty());
    // The request is not repeated after the walk, so it must have been kept while the player was
    // moving.
    ASSERT_TRUE(StepUntil([&] { return !walk.m_bMovingToPosition(); }, 3.f));
    Step();
    EXPECT_FALSE(ShownTaviks().empty());
}

TEST_F(CatchTavikTest, ASecondLevelSevenStartsTheGameClean) {
    AskForAttempt();
    // One catch makes the count differ from 0, so the 0 found after the reload shows a real reset.
    CatchOne();
    RunOutTheClock();
    Step();
    ASSERT_EQ(Runner().GetCurrentScene(), "L7CassScene2");

    // Loading a scene does not by itself touch static members, so the new level has to set them
    // back. Without that, the old end flag and the used-up clock would carry over into its first
    // attempt.
    LoadCanyon();
    EXPECT_FALSE(Lv7CatchTavik::PrepareStart);
    EXPECT_FALSE(Lv7CatchTavik::GameIsStarted);
    EXPECT_FALSE(Lv7CatchTavik::m_bGameIsEnded);
    EXPECT_EQ(Lv7CatchTavik::NumOfTaviksCaught, 0);
    EXPECT_EQ(Lv7CatchTavik::fTimer, Lv7CatchTavik::kAttemptSeconds);
    EXPECT_TRUE(ShownTaviks().empty());

    AskForAttempt();
    // At 19 seconds an attempt with its full time is still running, while one that began with a
    // used clock would have ended.
    Seconds(19.f);
    EXPECT_FALSE(Lv7CatchTavik::m_bGameIsEnded) << "a full 20 seconds, not what the last attempt left";
    EXPECT_FALSE(ShownTaviks().empty());
    RunOutTheClock();
}

}  // namespace
}  // namespace level7_test
