// Level 3, the lava fields, played from the guide's first talk of its run
// to the guide of the next run.

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/scenes/level3/PuzzleStations.h"
#include "e2e/Levels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/exercises/PhraseScript.h"
#include "game/screens/ListScreen.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"

namespace e2e {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::Contains;
using testing::IsSupersetOf;

constexpr engine::KeyCode kAnswerKeys[] = {engine::KeyCode::A, engine::KeyCode::B, engine::KeyCode::C,
                                           engine::KeyCode::D};

bool Talking(GameRunTest& run) { return run.Runner() && run.Runner()->isActiveAndEnabled(); }

// The exercise screen a conversation handed to, when it waits for the
// player: a word list with nothing placed gets its first word dragged onto
// its first slot. True when it acted.
bool PlayScreen(GameRunTest& run) {
    if (GameObject* screen = GameRunTest::ScreenOf("ListScreen")) {
        auto* list = screen->GetComponent<ListScreen>();
        if (list && list->GetChosenStrings().empty() && !list->dragAndDrops.empty() && !list->snapPoints.empty()) {
            run.Step(engine::UiDriver::Drag(list->dragAndDrops[0]->ScreenCenter(),
                                            list->snapPoints[0]->ScreenCenter(), 4) +
                     2);
            return true;
        }
    }
    return false;
}

// Talks the running conversation through, taking the answers in turn at
// its choices and playing the exercises it hands to; the scenes passed,
// hand-offs included.
std::vector<std::string> TalkAnswering(GameRunTest& run, std::initializer_list<int> answers) {
    std::vector<std::string> scenes;
    auto next = answers.begin();
    int idle = 0;
    for (int i = 0; i < 200 && idle < 4; ++i) {
        const bool talking = Talking(run);
        const std::string scene = talking && Global::CurrentInteractNPC() == "Hope"
                                      ? run.Runner()->m_currentTuiScene()
                                      : run.Scene();
        if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) {
            scenes.push_back(scene);
            idle = 0;
        } else if (!talking) {
            ++idle;
        }
        MultiChoiceBox* choice = TextDisplayCanvas::instance ? TextDisplayCanvas::instance->multiChoiceBox.Get()
                                                             : nullptr;
        if (talking && choice && choice->gameObject()->activeInHierarchy()) {
                // The answer's letter key, then Next: a box of three shows its
            // longest answer on a row of its own.
            const int answer = next != answers.end() ? *next++ : 0;
            engine::InputDriver::TapKey(kAnswerKeys[answer]);
            run.Step(2);
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            run.Step(3);
        } else if (!talking && PlayScreen(run)) {
            idle = 0;
        } else {
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            run.Step(3);
        }
    }
    EXPECT_EQ(next, answers.end()) << "fewer choices than answers";
    return scenes;
}

// Waits for Hope to land and speak.
void HopeSpeaks(GameRunTest& run, const std::string& scene) {
    ASSERT_TRUE(run.Until(
        [&] { return Talking(run) && Global::CurrentInteractNPC() == "Hope" && run.Runner()->m_currentTuiScene() == scene; },
        900))
        << "Hope did not come down for " << scene << "; she holds " << run.Runner()->m_currentTuiScene();
    run.Step(5);
}

}  // namespace

void PlayLevel3(GameRunTest& run) {
    // The guide's first talk: strong feelings, what the player did and
    // felt, the shield, how the player reacts; then the hub.
    const std::vector<std::string> first = TalkAnswering(run, {});
    EXPECT_THAT(first, IsSupersetOf({"L3GuideScene1", "L3HowIFeelMiniGame", "L3GuideScene8",
                                     "L3ShieldAgaDepression", "L3GuideScene11", "L3DragWordsHowIReact",
                                     "L3GuideScene13", "GuideEndTransition"}));
    ASSERT_NO_FATAL_FAILURE(run.HubToTheLevel(3));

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
}

namespace {

class Level3Test : public GameRunTest {};

TEST_F(Level3Test, PlayedFromTheGuideToTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    PlayLevel3(*this);
}

}  // namespace
}  // namespace e2e
