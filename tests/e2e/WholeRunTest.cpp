// The whole game in one run: a new player registers, designs an avatar in
// the guide's first talk and, a study participant, plays the seven levels in
// order, each from its guide's first talk to the next run's, and is back
// at level 1 after the last; every level's bodies arrive at the servers,
// each as often as the game sends it.

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "e2e/Levels.h"
#include "game/state/Global.h"

namespace {

using WholeRunTest = e2e::GameRunTest;

TEST_F(WholeRunTest, SevenLevelsInOrderAndLevelOneAgain) {
    ASSERT_NO_FATAL_FAILURE(RegisterNewPlayer());
    avatar = NewPlayersLook();
    void (*const levels[])(e2e::GameRunTest&) = {e2e::PlayLevel1, e2e::PlayLevel2, e2e::PlayLevel3,
                                                e2e::PlayLevel4, e2e::PlayLevel5, e2e::PlayLevel6,
                                                e2e::PlayLevel7};
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(Global::CurrentLevelNumber(), level);
        ASSERT_NO_FATAL_FAILURE(levels[level - 1](*this));
    }
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Scene(), "GuideScene1");

    // The registration and the look, each once, as the player made them.
    const auto registrations = To("POST", "/api/appuser/register");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].body, kRegistrationBody);
    // Each run's sign-in, the form's first and every re-login after it,
    // with what the player typed on the form.
    const auto logins = To("POST", "/api/appuser/token");
    EXPECT_GE(logins.size(), 8u);
    for (const auto& login : logins)
        EXPECT_EQ(login.body, R"({"username":"New Kid","password": "Tui Tuesday 7"})");
    const auto looks = To("POST", "/svc/Character");
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].body, kNewPlayersLookBody);

    // Each level started once, and level 1 again; each ended once.
    for (int level = 1; level <= 7; ++level) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(Count("/svc/event", 0, R"("type":2,"level":)" + n + ","), level == 1 ? 2 : 1) << n;
        EXPECT_EQ(Count("/svc/event", 0, R"("type":3,"level":)" + n + ","), 1) << n;
    }
    // The notebook page's and the goodbye's level-end saves, at every level.
    EXPECT_EQ(Count("/svc/event", 0, R"("savepoint": "levelEnd"})"), 14);
    EXPECT_EQ(Count("/svc/UserResponse", 0, R"("SavePoint":"levelEnd")"), 14);
    // The mood questions at levels 1, 4 and 7, at the service and on the
    // research platform; a level-end record there for every level.
    EXPECT_EQ(Count("/svc/event", 0, R"("type":1,)"), 3);
    EXPECT_EQ(To("POST", "/VIDIVE_Platform/v1/SurveyApi/result").size(), 3u);
    const auto bits = To("POST", "/VIDIVE_Platform/v1/BitApi/bitData");
    ASSERT_EQ(bits.size(), 7u);
    for (int level = 1; level <= 7; ++level)
        EXPECT_THAT(bits[static_cast<std::size_t>(level - 1)].body,
                    testing::HasSubstr(R"("modName":"Level )" + std::to_string(level) + "\""));
}

}  // namespace
