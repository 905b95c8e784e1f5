// The game from its start-up scene against servers on the loopback address:
// a study participant logs in on the login screen, the start-up sync reads
// their state, the guide's conversation of level 1 starts and asks the mood
// questionnaire, whose answers reach the service and the research platform;
// a second start in the same data folder, offline, starts from what the
// first one stored.

#include <gmock/gmock.h>

#include <array>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/json/JsonReader.h"
#include "engine/net/Reachability.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Prefs;
using testing_support::ReceivedRequest;

constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":3,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";

class StartupTest : public testing_support::EngineTest {
protected:
    void ServeTheServers() {
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"LIVE-TOKEN","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
        // A study participant: the config address names their research id.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "?hid=P-7\"]",
                      .contentType = "application/json"});
        const std::string platform = "/VIDIVE_Platform/v1/";
        server.Reply("GET", platform + "AccountApi/authToken/P-7", {.body = "CUSTOM-TOKEN"});
        server.Reply("POST", "/v1/accounts:signInWithCustomToken",
                     {.body = R"({"kind":"k","idToken":"ID-TOKEN"})",
                      .contentType = "application/json"});
        server.Reply("GET", platform + "AccountApi/participantStatus",
                     {.body = R"({"trialStatusPairs":[{"trialId":"TRIAL-3","status":"on"}]})",
                      .contentType = "application/json"});
        server.Reply("POST", platform + "SurveyApi/result", {.body = "stored"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        // A new player: the service holds no progress yet.
        server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
    }

    // What an installation configured for these servers holds.
    void Configure(bool online) {
        Prefs::SetString("online.productWebServiceBaseAddress", server.Url(""));
        Prefs::SetString("online.testServerBaseAddress", server.Url("/test"));
        Prefs::SetString("online.contentDeliveryBaseAddress", server.Url("/cdn"));
        Prefs::SetString("online.researchPlatformBaseAddress", server.Url(""));
        Prefs::SetString("online.researchPlatformApiKey", "0a1b2c3d-0000-1111-2222-333344445555");
        Prefs::SetString("online.authServiceBaseAddress", server.Url(""));
        Prefs::SetString("online.authServiceApiKey", "AIzaE2EKEY00000000000000000000000000000");
        Prefs::SetString(engine::kReachabilitySetting, online ? "local" : "none");
        // The remote configuration's values, as shipped: none of them matters here.
        engine::DataFolder::WriteAll("RemoteConfig.json", "{}");
        Prefs::SetString(engine::kRemoteConfigFileSetting, "RemoteConfig.json");
        Prefs::Save();
    }

    void StartGame() {
        engine().scenes().LoadNow(engine::SceneManager::SceneNameAt(0));
        ASSERT_TRUE(Until([] {
            return engine::SceneManager::GetActiveScene().name == "GuideScene";
        })) << "the start-up scene never loaded the guide scene";
    }

    // Lock-step frames wait for the loopback server, so the test counts
    // frames (of game time) instead of waiting in real time.
    void SetUp() override {
        UseLockStep();
        ServeTheServers();
    }

    bool Until(const std::function<bool()>& predicate, int frames = 3000) {
        return engine().RunUntil(predicate, frames);
    }

    void Press(const engine::Component& element) { Step(engine::UiDriver::Click(element) + 2); }

    // Next on the statement the player reads.
    void Next() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        ASSERT_NE(canvas, nullptr);
        StatementBox* box = canvas->GetStatementBox(canvas->lastText);
        ASSERT_TRUE(box && box->nextButton);
        Press(*box->nextButton);
    }

    // A tap on answer 0..3 of the choice box, which also takes the step.
    void Choose(int answer) {
        MultiChoiceBox* box = TextDisplayCanvas::instance->multiChoiceBox.Get();
        ASSERT_TRUE(box && box->choices1[static_cast<std::size_t>(answer)]);
        auto* button =
            box->choices1[static_cast<std::size_t>(answer)]->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        Press(*button);
    }

    std::string Scene() { return Runner() ? Runner()->GetCurrentScene() : std::string(); }

    template <class T>
    T* Find(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    TalkScenes* Runner() { return Find<TalkScenes>("GUI"); }

    bool GuideConversationRuns() {
        TalkScenes* runner = Runner();
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        return runner && runner->isActiveAndEnabled() && !runner->GetCurrentScene().empty() &&
               canvas && canvas->textShowing() && !Statement().empty();
    }

    // What the player reads in the dialogue box.
    std::string Statement() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        return canvas && canvas->statementBox && canvas->statementBox->dialogueText
                   ? canvas->statementBox->dialogueText->text()
                   : std::string();
    }

    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    testing_support::LoopbackServer server;
};

TEST_F(StartupTest, LoginReachesTheGuideAndASecondStartUsesTheStoredState) {
    Configure(true);
    StartGame();

    auto* user = Find<engine::InputField>("UserName");
    auto* password = Find<engine::InputField>("Password");
    auto* login = Find<engine::Button>("LoginButton");
    ASSERT_TRUE(user && password && login) << "the login panel is not up";
    Step(engine::UiDriver::TypeInto(*user, "ann", false) + 1);
    Step(engine::UiDriver::TypeInto(*password, "s3cret-pw", false) + 1);
    Step(engine::UiDriver::Click(*login) + 1);

    ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
        << "the guide's conversation did not start";
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_FALSE(engine::GameObject::Find("LoginPanel")) << "the login panel is still up";
    const std::string firstWords = Statement();
    const std::string firstScene = Runner()->GetCurrentScene();

    // Through the welcome to the nine questions.
    Next();
    Next();
    ASSERT_EQ(Scene(), "GuideScene3");
    Choose(0);
    for (const char* scene : {"GuideScene4", "GuideScene7", "GuideScene8"}) {
        ASSERT_EQ(Scene(), scene);
        Next();
    }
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
    login = Find<engine::Button>("LoginButton");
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

}  // namespace
