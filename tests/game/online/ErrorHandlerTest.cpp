// The upload of log entries: the kinds the remote configuration switches
// on, the node each entry becomes, the user's folder for plain and hostile
// names, and that nothing secret or about health is ever uploaded.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/services/RealtimeDatabase.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/online/ErrorHandler.h"
#include "game/online/ErrorHandlerMessage.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace {

using namespace online_testing;
using engine::Log;
using engine::LogType;

// The fixture's clock: 2024-12-31 23:59:59.9 UTC.
constexpr const char* kSecond = "2024-12-31T23:59:59+00:00";

// Writes log lines through the engine's Log with an ErrorHandler running and checks what a fake
// database receives. The fakes are registered before a handler exists, and a test calls SwitchOn
// before StartHandler because the switches are read when the handler is enabled. Each uploaded
// line becomes one update whose key joins the user's folder and the second. UploadsOf finds
// updates by message text, and the fake keeps them for the whole test, so messages need distinct
// wording.
class ErrorHandlerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        remote = std::make_shared<engine::FakeRemoteConfig>();
        engine().GetModule<engine::ServicesModule>().SetRemoteConfig(remote);
        database = std::make_shared<engine::FakeRealtimeDatabase>();
        engine().GetModule<engine::ServicesModule>().SetDatabase(database);
    }

    // The fakes deliver their outstanding results while the rest of the fixture still stands;
    // after the base tear-down those callbacks could reach objects that are gone.
    void TearDown() override {
        database->Drain();
        remote->Drain();
        OnlineTest::TearDown();
    }

    // Switches on the kinds named, as the remote configuration would.
    void SwitchOn(const std::vector<const char*>& keys) {
        std::map<std::string, std::string> values;
        for (const char* key : keys) values[key] = "true";
        // The new map takes the place of the earlier one. The case after "errors only" does not
        // name ReportError and expects errors to be off again.
        remote->SetDefaults(values);
    }

    ErrorHandler* StartHandler() {
        auto* handler = engine::GameObject::Create("ErrorHandler")->AddComponent<ErrorHandler>();
        // One frame lets the new component start before the test logs anything.
        Step();
        return handler;
    }

    // The uploads whose node holds this text, as the database received them.
    std::vector<engine::FakeRealtimeDatabase::Update> UploadsOf(const std::string& text) {
        std::vector<engine::FakeRealtimeDatabase::Update> found;
        // Searches the raw JSON, where quotes and control characters stand escaped, so a text
        // containing them would not be found.
        for (const auto& update : database->updates()) {
            if (update.json.find(text) != std::string::npos) found.push_back(update);
        }
        return found;
    }

    std::shared_ptr<engine::FakeRemoteConfig> remote;
    std::shared_ptr<engine::FakeRealtimeDatabase> database;
};

TEST_F(ErrorHandlerTest, RemoteSwitchesChooseTheKindsUploaded) {
    struct Case {
        const char* name;
        std::vector<const char*> switches;
        std::vector<LogType> uploaded;
    };
    const std::vector<Case> cases{
        {"defaults: all off", {}, {}},
        {"errors only", {"ReportError"}, {LogType::Error}},
        {"warnings and exceptions", {"ReportWarning", "ReportException"},
         {LogType::Warning, LogType::Exception}},
        {"all on",
         {"ReportError", "ReportAssert", "ReportWarning", "ReportLog", "ReportException"},
         {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}},
    };
    // The uploaded kinds are collected in this order and compared as a list, so the table above
    // has to name them in the same order.
    const LogType kinds[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log,
                             LogType::Exception};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchOn(c.switches);
        ErrorHandler* handler = StartHandler();
        std::vector<LogType> uploaded;
        for (LogType kind : kinds) {
            // Kind and case name make the message unique; without the case name, an upload from an
            // earlier case would count for this one.
            const std::string message = std::string("planted ") + engine::ToString(kind) + " " + c.name;
            Log::Write(kind, message, "Frame.Update");
            if (!UploadsOf(message).empty()) uploaded.push_back(kind);
        }
        EXPECT_EQ(uploaded, c.uploaded);
        // The old handler must be gone before the next case, since a second one beside it would
        // give way and the new switches would never be read.
        engine::Destroy(handler->gameObject());
        Step();
    }
}

TEST_F(ErrorHandlerTest, EntryBecomesOneNodeUnderTheUsersFolder) {
    SwitchOn({"ReportError"});
    client->m_username = "ann";
    StartHandler();
    Log::Write(LogType::Error, "The gem would not load", "Beacon.Update\nGem.Place\nLevel.Run");
    Log::Write(LogType::Error, "No trace here", "");
    const auto first = UploadsOf("The gem would not load");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "TAVIK_Logs");
    EXPECT_EQ(first[0].json, std::string(R"({"ann/)") + kSecond +
                                 R"(":{"LogType":"Error","LogMessage":"The gem would not load",)"
                                 R"("Line 0":"Beacon.Update","Line 1":"Gem.Place","Line 2":"Level.Run"}})");
    // The second entry of the same second goes to the same node and replaces the first.
    const auto second = UploadsOf("No trace here");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].json, std::string(R"({"ann/)") + kSecond +
                                  R"(":{"LogType":"Error","LogMessage":"No trace here","Line 0":""}})");
}

// Characters that a database key cannot hold, and control characters, become a percent sign and
// two hex digits, so "." turns into %2E. The percent sign is encoded too: "100%2F" becomes
// "100%252F" and cannot be confused with the folder of a user called "100/". An empty name gets a
// folder of its own.
TEST_F(ErrorHandlerTest, FolderStaysOneKeyForAnyUserName) {
    struct Case {
        const char* username;
        const char* folder;
    };
    const std::vector<Case> cases{
        {"", "BeforeLogin"},
        {"Ann Lee", "Ann Lee"},
        {"../../admin", "%2E%2E%2F%2E%2E%2Fadmin"},
        {"a.b#c$d[0]", "a%2Eb%23c%24d%5B0%5D"},
        {"100%2F", "100%252F"},
        {"two\nlines\x7f", "two%0Alines%7F"},
    };
    SwitchOn({"ReportWarning"});
    StartHandler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.username);
        // Changed while the handler runs, so the name has to be read for each entry and not once
        // at the start.
        client->m_username = c.username;
        // Uses the encoded folder and not the raw name, whose newline would be escaped in the JSON
        // and so not be found.
        const std::string message = std::string("entry of ") + c.folder;
        Log::Warning(message);
        const auto uploads = UploadsOf(message);
        ASSERT_EQ(uploads.size(), 1u);
        const std::string key = std::string(c.folder) + "/" + kSecond;
        // rfind with position 0 tests only the start of the text, so a result of 0 means that the
        // JSON begins with this key.
        EXPECT_EQ(uploads[0].json.rfind("{\"" + key + "\":", 0), 0u) << uploads[0].json;
        const auto keys = engine::SplitDatabasePath("TAVIK_Logs/" + key);
        ASSERT_TRUE(keys.has_value()) << "a key the database takes";
        // TAVIK_Logs, the folder and the second. A slash left in the user name would add a level
        // and put the entry in another place.
        EXPECT_EQ(keys->size(), 3u);
    }
}

TEST_F(ErrorHandlerTest, LocalTimeCarriesItsOffset) {
    SwitchOn({"ReportLog"});
    // 780 minutes ahead of UTC: 23:59:59 on 31 December becomes 12:59:59 on 1 January, so date,
    // hour and offset in the key must all change together.
    clock->SetUtcOffsetMinutes(13 * 60);
    client->m_username = "kim";
    StartHandler();
    Log::Info("a line at new year");
    const auto uploads = UploadsOf("a line at new year");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0].json, testing::StartsWith(R"({"kim/2025-01-01T12:59:59+13:00":)"));
}

TEST_F(ErrorHandlerTest, SwitchesAreReadWhenEnabledAndOneHandlerServes) {
    ErrorHandler* handler = StartHandler();
    // Comes after the handler has started, so the handler goes on with every kind switched off
    // until it is enabled again.
    SwitchOn({"ReportError"});
    // A later scene's copy leaves; entries still go up once, even in the
    // frame it came in.
    engine::GameObject::Create("ErrorHandler")->AddComponent<ErrorHandler>();
    // The copy was created with ReportError on, so an upload here would mean that it had begun to
    // serve beside the first handler.
    Log::Error("while the copy is leaving");
    EXPECT_TRUE(UploadsOf("while the copy is leaving").empty()) << "the kept one read its switches before";
    Step(2);
    Log::Error("before the next enabling");
    EXPECT_TRUE(UploadsOf("before the next enabling").empty());
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    Log::Error("after the next enabling");
    // Exactly one upload shows both that the switches were read again and that no second handler
    // is listening.
    EXPECT_EQ(UploadsOf("after the next enabling").size(), 1u);
}

TEST_F(ErrorHandlerTest, FailedUpdateIsOnlyLogged) {
    SwitchOn({"ReportError"});
    database->SetFailure({"permission denied", "quota"});
    StartHandler();
    Log::Error("lost entry");
    // The failure is reported only when the fake delivers its results, so the log is checked after
    // this.
    database->Drain();
    EXPECT_TRUE(m_log.Contains("permission denied\r\nquota\r\n"));
    // The failure is logged while error uploads are on. If that line were uploaded too, its own
    // failure would be logged in turn, and so on without end.
    EXPECT_EQ(database->updates().size(), 1u) << "neither retried nor the failure uploaded";
}

TEST_F(ErrorHandlerTest, NoPlantedSecretIsEverUploaded) {
    // Every kind is switched on, so a line holding one of the texts below would go up whatever its
    // kind.
    SwitchOn({"ReportError", "ReportAssert", "ReportWarning", "ReportLog", "ReportException"});
    StartHandler();
    const std::string password = "PLANTED-pass-9";
    const std::string token = "PLANTED-TOKEN-7";
    const std::string config = "https://cdn.product.test/config/PLANTED-CFG";
    // Without tokens from set-up, the flow has to fetch its own, which brings the planted one into
    // play.
    client->m_sGameLoginToken.clear();
    client->m_sGameDynamicToken.clear();
    script->Reply("POST", "https://product.test/api/appuser/token",
                  {.body = R"(["https://test.product.test/config/PLANTED-CFG"])"});
    script->Reply("GET", "https://cdn.product.test/config/PLANTED-CFG",
                  {.body = R"({"code":200,"data":{"token":")" + token + R"(","serviceURL":")" +
                           kService + R"("}})"});
    script->Reply("POST", "https://product.test/api/appuser/register",
                  {.status = 400, .body = "Email already in use"});
    // Makes the event and the record fail on purpose, so that the lines written for failed sends
    // are covered as well.
    script->Reply("POST", std::string(kService) + "*", {.status = 500, .body = "down"});

    RunToEnd(client->LoginProcess_NewJsonSchema("ann", password));
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    // The address is read from the client at this point, so the login steps have to come first.
    RunToEnd(client->SendOffGameConfigURL_NewJsonSchema(client->m_sGameConfigServerURL));
    client->GetTokenAndDynamicURL_NewJsonSchema();
    RunToEnd(client->RegisterProcess_NewJsonSchema(
        R"({"username":"ann","password":")" + password + R"(","email":"planted@x.nz"})"));
    RunToEnd(client->SaveUserPHQAEventToServer_NewJsonSchema(1, 4, 3, 2, 1, 3, 2, 1, 3, 2, 1));
    // An unusual first score, so that "17, 0, 0" in an upload could hardly come from anything
    // else.
    Global::userFeedBackScore = {17, 0, 0};
    RunToEnd(client->SaveOnServerOrLocal(4, "[17, 0, 0]", "L4Game", false));

    // The searches below would also pass if nothing had been uploaded; this shows that the handler
    // was at work during the flow.
    ASSERT_FALSE(UploadsOf("<LOGIN> success").empty()) << "the flow's lines went up";
    for (const std::string& secret :
         {password, token, std::string("PLANTED-CFG"), std::string("planted@x.nz"),
          std::string("[3,2,1,3,2,1,3,2,1]"), std::string("17, 0, 0"),
          CapturedDataInput::settings.VIDIVE_API_KEY,
          CapturedDataInput::settings.AUTH_SERVICE_API_KEY}) {
        EXPECT_TRUE(UploadsOf(secret).empty()) << secret;
    }
}

}  // namespace
