// What the level runs share: playing a word list, and the bodies every
// level's run sends once at the servers.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "e2e/Levels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Text.h"
#include "game/screens/ListScreen.h"

namespace e2e {

// Failures are recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The caller gets the word's text as read before the drag.
std::string PlaceTheFirstWord(GameRunTest& run) {
    engine::GameObject* screen = nullptr;
    EXPECT_TRUE(run.Until([&] { return (screen = GameRunTest::ScreenOf("ListScreen")) != nullptr; }, 300))
        << "the word list did not show";
    // The failed EXPECT above does not leave the function, so without this return the null screen
    // would be dereferenced.
    if (!screen) return "";
    auto* list = screen->GetComponent<ListScreen>();
    EXPECT_FALSE(list->nextButton->activeSelf()) << "Next before a word is placed";
    engine::RectTransform* word = list->dragAndDrops[0].Get();
    const std::string chosen = word->gameObject()->GetComponentInChildren<engine::Text>()->text();
    const engine::Vector3 from = word->transform()->position();
    const engine::Vector3 to = list->snapPoints[0]->transform()->position();
    // Drag's result plus two more frames are stepped before the Next button is checked, so the
    // drop has been handled by then.
    run.Step(engine::InputDriver::Drag({from.x, from.y}, {to.x, to.y}, 4) + 2);
    EXPECT_TRUE(list->nextButton->activeSelf()) << "no Next once a word is placed";
    return chosen;
}

// Counts from index 0 and wants the hub's saves exactly once, so the run must hold the uploads of
// a single level; a second level played in the same run would make these checks fail.
std::vector<std::string> ExpectTheRunsRoad(const GameRunTest& run, int level) {
    // The level after 7 is 1 again: level 3 gives "3" and "4", level 7 gives "7" and "1".
    const std::string n = std::to_string(level), next = std::to_string(level == 7 ? 1 : level + 1);
    EXPECT_EQ(run.Count("/svc/event", 0, R"("type":2,"level":)" + n + ","), 1) << "the level's start";
    EXPECT_EQ(run.Count("/svc/event", 0, R"("savepoint": "L)" + n + R"(Game"})"), 1);
    EXPECT_EQ(run.Count("/svc/event", 0, R"("savepoint": "LevelsSP1"})"), 1);
    EXPECT_EQ(run.Count("/svc/event", 0, R"("savepoint": "LevelsSP2"})"), 1);
    EXPECT_EQ(run.Count("/svc/event", 0, R"("type":3,"level":)" + n + ","), 1) << "the level's end";
    EXPECT_EQ(run.Count("/svc/event", 0, R"("savepoint": "levelEnd"})"), 2);
    EXPECT_EQ(run.Count("/svc/event", 0, R"("type":2,"level":)" + next + ","), 1) << "the next start";
    const auto bits = run.To("POST", "/VIDIVE_Platform/v1/BitApi/bitData");
    EXPECT_EQ(bits.size(), 1u) << "the level-end record on the research platform";
    // A loop instead of bits[0], because the size check above lets the function go on with an
    // empty list.
    for (const auto& bit : bits) EXPECT_THAT(bit.body, testing::HasSubstr(R"("modName":"Level )" + n + "\""));
    std::vector<std::string> ends;
    for (const auto& record : run.To("POST", "/svc/UserResponse"))
        if (record.body.find(R"("SavePoint":"levelEnd")") != std::string::npos) ends.push_back(record.body);
    EXPECT_EQ(ends.size(), 2u) << "the page's and the goodbye's level-end saves";
    return ends;
}

}  // namespace e2e
