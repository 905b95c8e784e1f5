// The research platform and the authentication service, played by a real
// HTTP server on the loopback address: the custom token after a research
// login, the level-end record and the questionnaire result with the
// participant-status check, and what the player sees when a step fails.

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Transform.h"
#include "engine/net/CurlTransport.h"
#include "game/screens/DialogManager.h"
#include "game/state/MainThreadDispatcher.h"
#include "support/LoopbackServer.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;
using testing_support::LoopbackReply;
using testing_support::ReceivedRequest;

namespace {

constexpr const char* kApiKey = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";
constexpr const char* kWebKey = "AIzaWEBKEY-abcdefghijklmnopqrstuvwxyz12";
constexpr const char* kPlatform = "/VIDIVE_Platform/v1/";
constexpr const char* kSignInPath = "/v1/accounts:signInWithCustomToken";
constexpr const char* kStamp = "2024-12-31T23:59:59.9000000+00:00";
constexpr const char* kSource =
    R"("source":{"appName":"TAVIK","appVersion":"1.5","vendor":"OVRI"})";

struct Dialog {
    std::string title, message, button;
    friend bool operator==(const Dialog&, const Dialog&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Dialog& d) {
        return os << d.title << " / " << d.message << " / [" << d.button << "]";
    }
};

class ResearchPlatformTest : public OnlineTest {
protected:
    void SetUp() override {
        // Frames wait for the loopback servers' replies.
        UseLockStep();
        OnlineTest::SetUp();
        MainThreadDispatcher::Init();
        engine().GetModule<engine::HttpModule>().SetTransport(
            std::make_shared<engine::CurlTransport>());
        CapturedDataInput::settings.vidiveAPI = server.Url("/VIDIVE_Platform/v1/{0}");
        CapturedDataInput::settings.VIDIVE_API_KEY = kApiKey;
        CapturedDataInput::settings.authServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.AUTH_SERVICE_API_KEY = kWebKey;
        client->isVidiveUser = true;
        client->vidiveUsername = "P-0042_x.y";
        client->vidiveCustomToken = "CUSTOM-TOKEN";
        server.Reply("POST", kSignInPath,
                     {.body = R"({"kind":"k","idToken":"ID-TOKEN","refreshToken":"R"})",
                      .contentType = "application/json"});
        server.Reply("GET", std::string(kPlatform) + "AccountApi/participantStatus",
                     {.body = R"({"trialStatusPairs":[{"trialId":"","status":"x"},)"
                              R"({"trialId":"TRIAL-7","status":"y"}]})",
                      .contentType = "application/json"});
        server.Reply("POST", std::string(kPlatform) + "SurveyApi/result", {.body = "ok"});
        server.Reply("POST", std::string(kPlatform) + "BitApi/bitData", {.body = "ok"});
    }

    // Steps until the expected number of requests has arrived, then a few
    // frames more, so that follow-ups would show too.
    void Settle(std::size_t requests) {
        ASSERT_TRUE(StepUntil([&] { return server.received().size() >= requests; }))
            << "only " << server.received().size() << " requests";
        Step(30);
    }

    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    std::vector<Dialog> Dialogs() {
        std::vector<Dialog> out;
        DialogManager* manager = DialogManager::_inst.Get();
        if (!manager) return out;
        for (engine::Transform* child : manager->transform()->children()) {
            if (auto* d = child->gameObject()->GetComponent<DialogPanel>()) {
                out.push_back(
                    {d->titleTxt->text(), d->messageTxt->text(), d->cancelButtonTitleTxt->text()});
            }
        }
        return out;
    }

    static std::vector<Question> NineQuestions() {
        std::vector<Question> q;
        for (int i = 1; i <= 9; ++i) {
            q.push_back({"BrevantioPHQA" + std::to_string(i),
                         "Q" + std::to_string(i),
                         {Answer{i % 4, "answer " + std::to_string(i)}}});
        }
        return q;
    }

    void ExpectNoSecretInTheLog() {
        for (const char* secret : {kApiKey, kWebKey, "ID-TOKEN", "CUSTOM-TOKEN", "FRESH-TOKEN"}) {
            EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr(secret))) << secret;
        }
    }

    testing_support::LoopbackServer server;
};

TEST_F(ResearchPlatformTest, ResearchLoginFetchesTheCustomTokenAndSignsIn) {
    server.Reply("GET", std::string(kPlatform) + "AccountApi/authToken/P-0042_x.y",
                 {.body = "FRESH-TOKEN"});
    client->StartSequence(client->GetVidiveCustomToken());
    Settle(2);

    const auto token = To("GET", std::string(kPlatform) + "AccountApi/authToken/P-0042_x.y");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].Header("Authorization"), std::string("Bearer ") + kApiKey);
    const auto signIn = To("POST", kSignInPath);
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(signIn[0].queryFields.at("key"), kWebKey);
    EXPECT_EQ(signIn[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(signIn[0].formFields, (std::map<std::string, std::string>{{"returnSecureToken", "1"},
                                                                        {"token", "FRESH-TOKEN"}}));
    EXPECT_EQ(client->vidiveCustomToken, "FRESH-TOKEN");
    EXPECT_TRUE(Dialogs().empty());
    ExpectNoSecretInTheLog();
}

TEST_F(ResearchPlatformTest, CustomTokenFailuresClearTheTokenAndTellThePlayer) {
    const Dialog tokenFailed{
        "Error", "VIDIVe get custom token failed. Your data will not be saved to VIDIVe", "Close"};
    struct Case {
        const char* name;
        const char* researchId;
        LoopbackReply tokenReply;
        LoopbackReply signInReply;
        std::size_t requests;
        std::string token;
        Dialog dialog;
    };
    const std::vector<Case> cases{
        {"error page", "P1", {.status = 500, .body = "<html>oops</html>"}, {}, 1, "", tokenFailed},
        {"empty reply", "P1", {.body = ""}, {}, 1, "", tokenFailed},
        {"id with a control character", "P1\n", {.body = "T"}, {}, 0, "", tokenFailed},
        {"sign-in refused",
         "P1",
         {.body = "T-OK"},
         {.status = 400, .body = "INVALID_CUSTOM_TOKEN"},
         2,
         "T-OK",
         {"Error",
          "VIDIVe firebase failed. Your data will not be saved to VIDIVe : HTTP/1.1 400 Bad "
          "Request",
          "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LoopbackServer local;
        CapturedDataInput::settings.vidiveAPI = local.Url("/VIDIVE_Platform/v1/{0}");
        CapturedDataInput::settings.authServiceBaseAddress = local.Url("");
        local.Reply("GET", std::string(kPlatform) + "AccountApi/authToken/P1", c.tokenReply);
        local.Reply("POST", kSignInPath, c.signInReply);
        if (DialogManager* manager = DialogManager::_inst.Get()) {
            for (engine::Transform* child : manager->transform()->children()) {
                engine::Destroy(child->gameObject());
            }
        }
        Step();
        client->vidiveUsername = c.researchId;
        client->vidiveCustomToken = "OLD";

        client->StartSequence(client->GetVidiveCustomToken());
        ASSERT_TRUE(StepUntil([&] { return !Dialogs().empty(); }));
        Step(5);

        EXPECT_EQ(local.received().size(), c.requests);
        EXPECT_EQ(client->vidiveCustomToken, c.token);
        EXPECT_THAT(Dialogs(), testing::ElementsAre(c.dialog));
    }
    EXPECT_TRUE(m_log.Contains("<VIDIVE_Error>: the research id is empty or holds control"));
}

TEST_F(ResearchPlatformTest, AnyPrintableResearchIdIsSentAsOneEscapedPathSegment) {
    const struct {
        const char* id;
        const char* segment;
    } cases[] = {
        {"P-0042_x.y", "P-0042_x.y"},
        {"ann smith", "ann%20smith"},
        {"ann@example.org", "ann%40example.org"},
        {"+4412", "%2B4412"},
        {"../admin", "..%2Fadmin"},
        {"a?b#c", "a%3Fb%23c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CapturedDataInput::ResearchIdPathSegment(c.id), std::optional<std::string>(c.segment));
    }
    for (const char* refused : {"", "a\tb", "a\x7f"}) {
        EXPECT_EQ(CapturedDataInput::ResearchIdPathSegment(refused), std::nullopt) << refused;
    }

    server.Reply("GET", std::string(kPlatform) + "AccountApi/authToken/ann smith+1@example.org",
                 {.body = "FRESH-TOKEN"});
    client->vidiveUsername = "ann smith+1@example.org";
    client->StartSequence(client->GetVidiveCustomToken());
    Settle(2);
    ASSERT_FALSE(server.received().empty());
    EXPECT_EQ(server.received()[0].target,
              std::string(kPlatform) + "AccountApi/authToken/ann%20smith%2B1%40example.org");
    EXPECT_EQ(client->vidiveCustomToken, "FRESH-TOKEN");
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ResearchPlatformTest, LevelEndRecordGoesOutWithTheIdToken) {
    client->SaveLevelEndEventsToVidive(3);
    Settle(2);

    const auto signIn = To("POST", kSignInPath);
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(signIn[0].formFields.at("token"), "CUSTOM-TOKEN");
    const auto records = To("POST", std::string(kPlatform) + "BitApi/bitData");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].body, std::string(R"({"event":"Complete Level","eventDate":")") + kStamp +
                                   R"(","modName":"Level 3","modSummary":{},)" + kSource + "}");
    EXPECT_EQ(records[0].Header("X-Authorization-Firebase"), "Bearer ID-TOKEN");
    EXPECT_EQ(records[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(records[0].Header("Accept"), "application/json");
    EXPECT_TRUE(m_log.Contains("Saved Level End Events To VIDIVe"));
    EXPECT_TRUE(Dialogs().empty());
    ExpectNoSecretInTheLog();
}

TEST_F(ResearchPlatformTest, QuestionnaireResultCarriesTheFirstNamedTrial) {
    client->SavePHQAToVidive(4, NineQuestions());
    Settle(3);

    const auto status = To("GET", std::string(kPlatform) + "AccountApi/participantStatus");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].target,
              std::string(kPlatform) +
                  "AccountApi/participantStatus?appName=TAVIK&appVersion=1.5&vendorName=OVRI");
    EXPECT_EQ(status[0].Header("X-Authorization-Firebase"), "Bearer ID-TOKEN");
    EXPECT_EQ(status[0].Header("Accept"), "application/json");

    const auto results = To("POST", std::string(kPlatform) + "SurveyApi/result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Header("Authorization"), std::string("Bearer ") + kApiKey);
    EXPECT_EQ(results[0].Header("Content-Type"), "application/json");
    std::string questions;
    for (int i = 1; i <= 9; ++i) {
        if (i > 1) questions += ",";
        questions += R"({"code":"BrevantioPHQA)" + std::to_string(i) + R"(","text":"Q)" +
                     std::to_string(i) + R"(","answers":[{"score":)" + std::to_string(i % 4) +
                     R"(,"text":"answer )" + std::to_string(i) + R"("}]})";
    }
    EXPECT_EQ(
        results[0].body,
        std::string("{") + kSource +
            R"(,"surveyType":["MORCHAT"],"surveyState":"Completed","surveyStartDate":")" + kStamp +
            R"(","surveyFinishDate":")" + kStamp +
            R"(","userId":"P-0042_x.y","trialId":"TRIAL-7","questionnaireResponse":[)"
            R"({"instanceId":4,"type":"PHQA Data","modules":[{"name":"Level 4","questions":[)" +
            questions + "]}]}]}");
    EXPECT_TRUE(m_log.Contains("Saved PHQA data To VIDIVe"));
    EXPECT_TRUE(Dialogs().empty());
    ExpectNoSecretInTheLog();
}

TEST_F(ResearchPlatformTest, UploadFailuresShowTheirDialogAndAreNotQueued) {
    const std::string status = std::string(kPlatform) + "AccountApi/participantStatus";
    const std::string result = std::string(kPlatform) + "SurveyApi/result";
    const std::string record = std::string(kPlatform) + "BitApi/bitData";
    struct Case {
        const char* name;
        bool questionnaire;
        const char* method;
        std::string path;
        LoopbackReply reply;
        std::size_t requests;
        std::vector<Dialog> dialogs;
    };
    const std::vector<Case> cases{
        {"empty sign-in reply",
         true,
         "POST",
         kSignInPath,
         {.body = ""},
         1,
         {{"Error", "VIDIVe parse access token failed. Your data will not be saved to VIDIVe",
           ""}}},
        {"sign-in reply that is not JSON", true, "POST", kSignInPath, {.body = "<html>"}, 1, {}},
        {"participant status refused",
         true,
         "GET",
         status,
         {.status = 503, .body = "down"},
         2,
         {{"Error", "Getting trial ID Failed", "Close"}}},
        {"no trial",
         true,
         "GET",
         status,
         {.body = R"({"trialStatusPairs":[{"trialId":""}]})"},
         2,
         {{"Error",
           "Sorry, your VIDIVe trial status shows that you shouldn't access to TAVIK app yet, "
           "please contact the VIDIVe team.",
           "Close"}}},
        {"participant status not JSON", true, "GET", status, {.body = "nope"}, 2, {}},
        {"questionnaire refused",
         true,
         "POST",
         result,
         {.status = 500, .body = "x"},
         3,
         {{"Error", "Saving PHQA data to VIDIVe Failed", "Close"}}},
        {"level-end record refused",
         false,
         "POST",
         record,
         {.status = 500, .body = "x"},
         2,
         {{"Error", "Saving level end data to VIDIVe Failed", "Close"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LoopbackServer local;
        CapturedDataInput::settings.vidiveAPI = local.Url("/VIDIVE_Platform/v1/{0}");
        CapturedDataInput::settings.authServiceBaseAddress = local.Url("");
        local.Reply("POST", kSignInPath,
                    {.body = R"({"idToken":"ID-TOKEN"})", .contentType = "application/json"});
        local.Reply("GET", status, {.body = R"({"trialStatusPairs":[{"trialId":"T"}]})"});
        local.Reply("POST", result, {.body = "ok"});
        local.Reply("POST", record, {.body = "ok"});
        local.Reply(c.method, c.path, c.reply);
        if (DialogManager* manager = DialogManager::_inst.Get()) {
            for (engine::Transform* child : manager->transform()->children()) {
                engine::Destroy(child->gameObject());
            }
        }
        Step();

        if (c.questionnaire) {
            client->SavePHQAToVidive(1, NineQuestions());
        } else {
            client->SaveLevelEndEventsToVidive(1);
        }
        ASSERT_TRUE(StepUntil([&] { return local.received().size() >= c.requests; }));
        Step(40);
        EXPECT_EQ(local.received().size(), c.requests);
        EXPECT_EQ(Dialogs(), c.dialogs);
        EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    }
}

TEST_F(ResearchPlatformTest, OnlyParticipantsReportALevelEnd) {
    server.Reply("POST", "/svc/event", {.body = "ok"});
    client->m_sDynamicURL = server.Url("/svc/");
    for (bool participant : {false, true}) {
        SCOPED_TRACE(participant);
        client->isVidiveUser = participant;
        const std::size_t before = To("POST", kSignInPath).size();
        client->StartSequence(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 2));
        Settle(server.received().size() + (participant ? 3 : 1));
        EXPECT_EQ(To("POST", kSignInPath).size() - before, participant ? 1u : 0u);
    }
    EXPECT_EQ(To("POST", std::string(kPlatform) + "BitApi/bitData").size(), 1u);
    EXPECT_EQ(To("POST", "/svc/event").size(), 2u);
}

}  // namespace
