/*
 * Checks how Global turns key presses into the strings arrowKey and multiChoice, and which readers
 * get to see them. The fixture builds a scene with two recording screens created ahead of Global;
 * a test then injects keys through InputDriver, steps frames and compares what was recorded. The
 * two strings are static and shared, so a screen that clears arrowKey hides the press from a
 * screen updated later in the same frame.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::KeyCode;

// A screen that takes "right" as its Next, as the screens of the game do.
class ReadingScreen : public engine::Component {
public:
    std::vector<std::string> seen;
    int nexts = 0;

protected:
    void Update() override {
        seen.push_back(Global::arrowKey + "/" + Global::multiChoice);
        if (Global::arrowKey == "right") {
            ++nexts;
            // Clearing the shared string is what consumes the press; without it the second screen
            // would count the same key.
            Global::arrowKey = "";
        }
    }
};

class GlobalInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        scenes.Load("GuideScene", [this] {
            // The screen is made before Global, so it would run first by creation order.
            screen = engine::GameObject::Create("Screen")->AddComponent<ReadingScreen>();
            second = engine::GameObject::Create("Screen2")->AddComponent<ReadingScreen>();
            engine::GameObject::Create("Global")->AddComponent<Global>();
        });
        Step();
    }
    state_tests::TestScenes scenes;
    ReadingScreen* screen = nullptr;
    ReadingScreen* second = nullptr;
};

TEST_F(GlobalInputTest, KeysMapToOneFrameValuesFirstMatchWins) {
    struct Case {
        std::vector<KeyCode> keys;
        const char* arrow;
        const char* choice;
    };
    // Digits and letters give the same choice, so Alpha1 with B yields A, the earlier choice.
    // Right beats left whatever the order of the taps, and E with Alpha5 maps to nothing.
    const Case cases[] = {
        {{KeyCode::Alpha1}, "", "A"},
        {{KeyCode::B}, "", "B"},
        {{KeyCode::Alpha3}, "", "C"},
        {{KeyCode::D}, "", "D"},
        {{KeyCode::Alpha1, KeyCode::B}, "", "A"},
        {{KeyCode::Alpha4, KeyCode::C}, "", "C"},
        {{KeyCode::LeftArrow}, "left", ""},
        {{KeyCode::RightArrow, KeyCode::LeftArrow}, "right", ""},
        {{KeyCode::E, KeyCode::Alpha5}, "", ""},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) engine::InputDriver::TapKey(k);
        Step();
        EXPECT_EQ(screen->seen.back(), std::string(c.arrow) + "/" + c.choice);
        Step();  // the key comes up again
        EXPECT_EQ(screen->seen.back(), "/");
    }
}

TEST_F(GlobalInputTest, AHeldKeyCountsOnlyInTheFrameItWentDown) {
    engine::InputDriver::PressKey(KeyCode::A);
    Step();
    EXPECT_EQ(Global::multiChoice, "A");
    // The key is still down, since nothing releases it, yet the value is gone.
    Step(3);
    EXPECT_EQ(Global::multiChoice, "");
}

TEST_F(GlobalInputTest, AReadingScreenSeesTheKeyInItsFrameAndTheFirstConsumerTakesIt) {
    // The frame stepped in SetUp has already recorded an entry.
    screen->seen.clear();
    engine::InputDriver::TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(screen->seen, std::vector<std::string>{"right/"});
    EXPECT_EQ(screen->nexts, 1);
    EXPECT_EQ(second->nexts, 0) << "the press was consumed";
    EXPECT_EQ(second->seen.back(), "/");

    // An unconsumed value is overwritten by the next frame without a press.
    Global::arrowKey = "right";
    Step();
    EXPECT_EQ(screen->seen.back(), "/");
}

}  // namespace
