// The game from its start-up scene against servers on the loopback address:
// a study participant logs in on the login screen, the start-up sync reads
// their state, the guide's conversation of level 1 starts and asks the mood
// questionnaire, whose answers reach the service and the research platform;
// a second start in the same data folder, offline, starts from what the
// first one stored.

#include <gmock/gmock.h>

#include <array>
#include <string>

#include "e2e/GameRun.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/InputField.h"
#include "game/state/Global.h"

namespace {

using StartupTest = e2e::GameRunTest;

TEST_F(StartupTest, LoginReachesTheGuideAndASecondStartUsesTheStoredState) {
    LogIn();
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_FALSE(engine::GameObject::Find("LoginPanel")) << "the login panel is still up";
    const std::string firstWords = Statement();
    const std::string firstScene = Runner()->GetCurrentScene();

    // Through the welcome to the nine questions.
    ASSERT_NO_FATAL_FAILURE(WelcomeToTheBodyChoice());
    // The guide hands over to the avatar's design, which goes on with the
    // questions; the look is the one the service keeps from now on.
    ASSERT_NO_FATAL_FAILURE(DesignAvatar(
        {.body = "Girl",
         .presses = {ECustomisationButton::HAIR_STYLE, ECustomisationButton::HAIR_STYLE}}));
    ASSERT_EQ(Scene(), "GuideScene8");
    Next();
    const std::array<int, 9> answers{1, 0, 3, 2, 0, 0, 1, 2, 3};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        ASSERT_EQ(Scene(), "GuideScene9_" + std::to_string(i + 1));
        Choose(answers[i]);
    }
    ASSERT_TRUE(Until([&] { return To("POST", "/svc/event").size() == 2; }));
    EXPECT_THAT(To("POST", "/svc/event")[1].body,
                testing::StartsWith(
                    R"({"userEvent":{"type":1,"data":{"answers":[1,0,3,2,0,0,1,2,3]},"level":1,)"));
    ASSERT_TRUE(Until([&] { return !To("POST", "/VIDIVE_Platform/v1/SurveyApi/result").empty(); }));
    const auto result = engine::ParseJson(To("POST", "/VIDIVE_Platform/v1/SurveyApi/result")[0].body);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ((*result)["userId"], "P-7");
    EXPECT_EQ((*result)["trialId"], "TRIAL-3");
    const engine::Json& questions = (*result)["questionnaireResponse"][0]["modules"][0]["questions"];
    ASSERT_EQ(questions.size(), 9u);
    EXPECT_EQ(questions[0]["code"], "BrevantioPHQA1");
    EXPECT_EQ(questions[8]["code"], "BrevantioPHQA9");
    EXPECT_EQ(questions[2]["answers"][0]["score"], 3);
    EXPECT_EQ(questions[2]["answers"][0]["text"], " Nearly every day");

    // The chart, then the guide's word on the total and on the last answer.
    ASSERT_EQ(Scene(), "ResultBarchart");
    EXPECT_EQ(Global::userFeedBackScore[0], 12);
    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
    Step(3);
    ASSERT_EQ(Scene(), "GuideScene9_A3");
    Next();
    ASSERT_EQ(Scene(), "GuideScene9_A11");
    Next();
    EXPECT_EQ(Scene(), "GuideScene6");

    const auto logins = To("POST", "/api/appuser/token");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body, R"({"username":"ann","password": "s3cret-pw"})");
    EXPECT_EQ(To("GET", "/svc/Character").size(), 1u);
    ASSERT_FALSE(To("POST", "/svc/event").empty());
    EXPECT_THAT(To("POST", "/svc/event")[0].body, testing::HasSubstr(R"("type":2,"level":1)"));
    std::string log;
    for (const auto& e : m_log.Entries()) log += e.message + "\n";
    for (const char* secret : {"s3cret-pw", "LIVE-TOKEN", "/config/u1", "CUSTOM-TOKEN"}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret))) << secret;
    }

    // A new start of the app whose network drops once the guide scene is up:
    // the login press lets the player in on the stored avatar, and the sync
    // reads the stored copies.
    const std::size_t requests = server.received().size();
    RestartEngine();
    Configure(true);
    StartGame();
    Configure(false);
    auto* login = Find<engine::Button>("LoginButton");
    ASSERT_NE(login, nullptr);
    Step(engine::UiDriver::Click(*login) + 1);
    ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
        << "the offline start did not reach the guide";
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::userHairStyleNum, 3);
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(server.received().size(), requests);
    EXPECT_EQ(Runner()->GetCurrentScene(), firstScene);
    EXPECT_EQ(Statement(), firstWords);
}

// A returning player whose service holds a finished level starts the next
// one with that level's guide.
class LevelStartTest : public e2e::GameRunTest, public testing::WithParamInterface<int> {};

TEST_P(LevelStartTest, TheNextLevelsGuideGreetsAReturningPlayer) {
    const int level = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(level));
    EXPECT_EQ(Scene(), "L" + std::to_string(level) + "GuideScene1");
    EXPECT_FALSE(Statement().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest, testing::Range(2, 8));

}  // namespace
