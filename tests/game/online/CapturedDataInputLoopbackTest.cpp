// The client against a real HTTP server on the loopback address that plays
// the product web service, the config address and the per-user service.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/net/CurlTransport.h"
#include "support/LoopbackServer.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;
using engine::Prefs;
using testing_support::LoopbackReply;
using testing_support::ReceivedRequest;

namespace {

// Runs the client's login, reads, saves and queued uploads over real HTTP and checks both ends:
// the requests the loopback server received, and what the client left in Global, Prefs and the
// queue file. LogIn yields the token and the service address under /svc/ that later requests use.
// RunLive steps a sequence to its end before the next one starts, so state set by one read, such
// as the level number, is there for the next. The server keeps its received requests for the whole
// test, so later counts include earlier requests.
constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":7,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";
// Four notebook entries are what a read at level 3 spreads over blocks 0 to 3, so "five" lands in
// block 3. The save point lies mid-level, so the level stays 3 and does not move on to 4.
constexpr const char* kProgress =
    R"({"UserResponse":{"LevelNumber":3,"SavePoint":"L3GameMid2","FeedBackScore":[5,0,0],)"
    R"("NoteBook":[{"Question":"a","Answer":["one","two"]},{"Question":"b","Answer":["three"]},)"
    R"({"Question":"c","Answer":["four"]},{"Question":"d","Answer":["five"]}]}})";

// Puts a curl transport under the client and points its three base addresses at the loopback
// server; the rest comes from OnlineTest.
class LoopbackTest : public OnlineTest {
protected:
    void SetUp() override {
        // Frames wait for the loopback server's replies.
        UseLockStep();
        // The base set-up goes first, so the transport, addresses and fields assigned below have
        // the last word over whatever it puts there.
        OnlineTest::SetUp();
        engine().GetModule<engine::HttpModule>().SetTransport(
            std::make_shared<engine::CurlTransport>());
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.testServerBaseAddress = server.Url("/test");
        CapturedDataInput::settings.contentDeliveryBaseAddress = server.Url("/cdn");
        // Emptied so that the address and token checked after a login can only come from the
        // server's replies.
        client->m_sDynamicURL.clear();
        client->m_sGameLoginToken.clear();
        client->m_sGameDynamicToken.clear();
        // The login takes the content-delivery form of the config address,
        // the post-login step the form the service sent; both answer.
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            // The service address ends in a slash because bare names are appended to it: "/svc/"
            // and "Character" give /svc/Character.
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"LIVE-TOKEN","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
    }

    // Starts a sequence on the client and steps until it has ended.
    void RunLive(engine::StepSequence sequence) {
        const engine::SequenceHandle handle = client->StartSequence(std::move(sequence));
        // A fatal assertion leaves only this helper, not the test that called it, so the test
        // still goes on to its own checks after a sequence that did not end.
        ASSERT_TRUE(StepUntil([&] { return !engine().IsSequenceRunning(handle); }));
    }

    // Goes from the login post to the config address it returns, and from there to the token and
    // service address. The steps build on one another and must keep this order.
    void LogIn() {
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
        RunLive(client->LoginProcess_NewJsonSchema("ann", "pw", {}));
        // The service sent the address under /test; the client holds it with the content-delivery
        // base in its place.
        EXPECT_EQ(client->m_sGameConfigServerURL, server.Url("/cdn/config/u1"));
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
        // Has to end before the next call, because the token and service address arrive in the
        // reply to this fetch.
        RunLive(client->SendOffGameConfigURL_NewJsonSchema(client->m_sGameConfigServerURL));
        client->GetTokenAndDynamicURL_NewJsonSchema();
    }

    // Matches on the path without its query, so "/svc/Character" finds a request whose target is
    // "/svc/Character?sid=LIVE-TOKEN".
    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    // Already constructed when SetUp asks for its addresses. gtest builds a new fixture for each
    // test, so neither replies nor received requests carry over.
    testing_support::LoopbackServer server;
};

TEST_F(LoopbackTest, LoginFetchesTheTokenThenReadsThePlayersState) {
    server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
    server.Reply("GET", "/svc/UserResponse",
                 {.body = kProgress, .contentType = "application/json"});
    server.Reply("POST", "/svc/event", {.body = "ok"});

    LogIn();
    // Prefs keeps the address as the service sent it, unlike the content-delivery form that LogIn
    // saw in the client's member.
    EXPECT_EQ(Prefs::GetString("Config_URL"), server.Url("/test/config/u1"));
    EXPECT_EQ(client->m_sDynamicURL, server.Url("/svc/"));
    EXPECT_EQ(client->m_sGameLoginToken, "LIVE-TOKEN");

    RunLive(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
    // Has to end before the notebook read below, whose level argument is taken from Global at the
    // moment of that call.
    RunLive(client->ReadUserProgressDataFromServer_NewJsonSchema(false));
    RunLive(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
        Global::CurrentLevelNumber(), false));
    RunLive(client->loadSavePointFromServer_NewJsonSchema(false));
    RunLive(client->SaveLevelStartEndEventToServer_NewJsonSchema(2, Global::CurrentLevelNumber()));

    const auto login = To("POST", "/api/appuser/token");
    ASSERT_EQ(login.size(), 1u);
    // Bodies are compared as text, not as parsed JSON, so even the space after the password key's
    // colon counts.
    EXPECT_EQ(login[0].body, R"({"username":"ann","password": "pw"})");
    EXPECT_EQ(login[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(login[0].Header("Accept"), "application/json");
    EXPECT_EQ(To("GET", "/svc/Character").at(0).target, "/svc/Character?sid=LIVE-TOKEN");
    // The progress, notebook and save-point reads each fetch the same record for themselves.
    EXPECT_EQ(To("GET", "/svc/UserResponse").size(), 3u);

    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::userHairColor, engine::Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_EQ(Global::userFeedBackScore, (std::array<int, 3>{5, 0, 0}));
    EXPECT_EQ(Global::NotebookBlock(0)[1], "two");
    EXPECT_EQ(Global::NotebookBlock(3)[0], "five");
    EXPECT_EQ(Global::loadedSavePoint, "L3GameMid2");
    // The stored copies are the replies character for character, not records written out anew from
    // Global.
    EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLook);
    EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), kProgress);

    const auto events = To("POST", "/svc/event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].target, "/svc/event?sid=LIVE-TOKEN");
    // Type 2 is the argument of the call; level 3 is what the progress read put into Global.
    EXPECT_EQ(
        events[0].body,
        R"({"userEvent":{"type":2,"level":3,"timestamp":"2024-12-31T23:59:59","source":"Android"}})");
    // The token is in the query of the service requests, so logging a full address would put it
    // into the log.
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("LIVE-TOKEN")));
}

TEST_F(LoopbackTest, RejectedAndUnreachableLoginsFail) {
    std::vector<bool> outcomes;
    // Keeps just the outcome. Each login has to call back exactly once for the list to end up with
    // two entries.
    const auto record = [&](bool ok, const std::string&) { outcomes.push_back(ok); };
    server.Reply("POST", "/api/appuser/token", {.status = 401, .body = "bad credentials"});
    RunLive(client->LoginProcess_NewJsonSchema("ann", "nope", record));
    EXPECT_TRUE(m_log.Contains("<LOGIN> FAILED (HTTP/1.1 401 Unauthorized)"));

    // With nothing listening on the port the request fails without an HTTP status, unlike the 401
    // above.
    CapturedDataInput::settings.productWebServiceBaseAddress =
        "http://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::UnusedPort());
    RunLive(client->LoginProcess_NewJsonSchema("ann", "pw", record));
    EXPECT_THAT(outcomes, testing::ElementsAre(false, false));
    EXPECT_EQ(client->m_sGameConfigServerURL, "");
}

TEST_F(LoopbackTest, BrokenRepliesLeaveTheStoredCopiesInCharge) {
    Prefs::SetString("character_playerprefs", kLook);
    Prefs::SetString("userresponse_playerprefs", kProgress);
    // Sent without a status of their own, just as the good replies are, so only the body shows
    // that they are unusable.
    server.Reply("GET", "/svc/Character", {.body = "<html>502</html>"});
    server.Reply("GET", "/svc/UserResponse", {.body = "<html>502</html>"});
    LogIn();

    RunLive(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
    RunLive(client->ReadUserProgressDataFromServer_NewJsonSchema(false));
    RunLive(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(3, false));
    RunLive(client->loadSavePointFromServer_NewJsonSchema(false));

    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLook);
    EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), kProgress);
    // The online notebook and save-point reads do not turn to the stored copy, although kProgress
    // holds both a notebook and "L3GameMid2". The avatar and progress reads above do.
    EXPECT_EQ(CapturedDataInput::lastNotebookRead, CapturedDataInput::NotebookRead::Failed);
    EXPECT_EQ(Global::loadedSavePoint, "");

    // And offline, without a request, from the same copies.
    Global::StaticInit();
    // With the globals reset, the values checked below can come only from this second round.
    RunLive(client->ReadUserLevelDataFromServer_NewJsonSchema(1, true));
    RunLive(client->ReadUserProgressDataFromServer_NewJsonSchema(true));
    RunLive(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(3, true));
    RunLive(client->loadSavePointFromServer_NewJsonSchema(true));
    EXPECT_EQ(Global::userHairStyleNum, 7);
    EXPECT_EQ(Global::NotebookBlock(2)[0], "four");
    EXPECT_EQ(Global::loadedSavePoint, "L3GameMid2");
}

TEST_F(LoopbackTest, AvatarUploadAndProgressSaveReachTheService) {
    server.Reply("POST", "/svc/Character", {.body = "saved"});
    server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
    LogIn();
    Global::CurrentPlayerName = "Boy";
    Global::userFeedBackScore = {2, 0, 0};

    RunLive(client->SaveUserLevelToServer_NewJsonSchema());
    RunLive(client->SaveOnServerOrLocal(1, "", "L1Game", false));

    const auto avatar = To("POST", "/svc/Character");
    ASSERT_EQ(avatar.size(), 1u);
    EXPECT_EQ(avatar[0].body, client->GetUserLevePostURL_NewJsonSchema());
    EXPECT_EQ(Prefs::GetString("flagSaved_character_playerprefs"), "true");
    const auto saves = To("POST", "/svc/UserResponse");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].target, "/svc/UserResponse?sid=LIVE-TOKEN");
    // Level and save point are the arguments of the call; the scores come from
    // Global::userFeedBackScore.
    EXPECT_EQ(
        saves[0].body,
        R"({"UserResponse":{"LevelNumber":1,"SavePoint":"L1Game", "FeedBackScore":[2, 0, 0]}})");
    // The save asked for the config address again before it posted.
    EXPECT_EQ(To("GET", "/test/config/u1").size(), 2u);

    SetReachable(false);
    RunLive(client->SaveOnServerOrLocal(1, "", "L1GameMid", false));
    // The loopback server is still listening, so the unchanged count shows that the client did not
    // even try to post.
    EXPECT_EQ(To("POST", "/svc/UserResponse").size(), 1u);
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(testing::HasSubstr(R"("SavePoint":"L1GameMid")")));
}

TEST_F(LoopbackTest, UserEventsArriveAsBuiltAndAreQueuedWhenRefused) {
    server.Reply("POST", "/svc/event", {.body = "ok"});
    LogIn();
    RunLive(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 4));
    RunLive(client->SavePointEventToServer_NewJsonSchema(5, 4, "levelEnd"));
    RunLive(client->SaveUserPHQAEventToServer_NewJsonSchema(1, 4, 1, 2, 3, 0, 1, 2, 3, 0, 1));

    // The events carry the same fixed time, so this part of their bodies can be shared and
    // compared exactly.
    const std::string stamp = R"("timestamp":"2024-12-31T23:59:59","source":"Android")";
    const auto events = To("POST", "/svc/event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].body, R"({"userEvent":{"type":3,"level":4,)" + stamp + "}}");
    // This event puts its data after the source, the one with the answers puts it before the
    // level. The text comparison holds the client to both layouts.
    EXPECT_EQ(events[1].body, R"({"userEvent":{"type":5,"level":4,)" + stamp +
                                  R"(,"data": {"savepoint": "levelEnd"}}})");
    EXPECT_EQ(events[2].body, R"({"userEvent":{"type":1,"data":{"answers":[1,2,3,0,1,2,3,0,1]},)"
                              R"("level":4,)" +
                                  stamp + "}}");
    for (const auto& e : events) EXPECT_EQ(e.Header("Content-Type"), "application/json");
    // An accepted event must not be queued as well, or it would be sent a second time.
    EXPECT_TRUE(FileLines().empty());

    // Takes the place of the "ok" reply given for this path above.
    server.Reply("POST", "/svc/event", {.status = 500, .body = "down"});
    RunLive(client->SaveLevelStartEndEventToServer_NewJsonSchema(2, 5));
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(R"({"userEvent":{"type":2,"level":5,)" + stamp + "}}"));
}

TEST_F(LoopbackTest, ProgressSaveSendsTheQueueFirst) {
    server.Reply("POST", "/svc/event", {.body = "ok"});
    server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
    LogIn();
    SetReachable(false);
    // Goes to the queue file because the client is offline here; the save below has to find it
    // there.
    RunLive(client->SaveLevelStartEndEventToServer_NewJsonSchema(2, 1));
    SetReachable(true);

    RunLive(client->SaveOnServerOrLocal(1, "", "L1Game", false));

    const auto received = server.received();
    // Guards the index below: the size is unsigned, so with fewer than two requests the
    // subtraction would wrap round to a huge number.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2].path, "/svc/event");
    EXPECT_EQ(received.back().path, "/svc/UserResponse");
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
}

TEST_F(LoopbackTest, QueueSentAgainToAServerThatFailsHalfOfItLosesNothing) {
    server.Reply("POST", "/svc/event", {.body = "ok"});
    // Splits the queue by path: event lines get through, avatar lines are refused.
    server.Reply("POST", "/svc/Character", {.status = 503, .body = "busy"});
    LogIn();
    // What an append that died half way leaves after its complete lines.
    const std::string look = R"({"Character":{"userGender":"Boy"}})";
    std::string file;
    for (int level = 1; level <= 4; ++level) {
        // Adds an event line and an avatar line per level, eight lines in the end, so that
        // successes and failures take turns.
        file += R"({"userEvent":{"type":2,"level":)" + std::to_string(level) + "}}\n" + look + "\n";
    }
    // The torn tail has no newline and is not valid JSON. It must not be posted, as four events
    // arrive and not five, nor be written back.
    ASSERT_TRUE(engine::DataFolder::WriteAll(kFailedFile, file + R"({"userEvent":{"ty)"));

    RunLive(client->startFileUpload());

    EXPECT_EQ(To("POST", "/svc/event").size(), 4u);
    EXPECT_EQ(To("POST", "/svc/Character").size(), 4u);
    // Only the refused lines stay queued; a delivered event left here would be sent again by the
    // next round.
    EXPECT_THAT(FileLines(), testing::ElementsAre(look, look, look, look));
    // True although half the lines failed: it marks the end of the round, not the delivery of the
    // queue.
    EXPECT_TRUE(client->bUploadFileComplete);

    // The service is back: the rest arrives, each line once.
    server.Reply("POST", "/svc/Character", {.body = "ok"});
    RunLive(client->startFileUpload());
    // The counts cover both rounds: four refused posts and four accepted ones make 8, while the
    // events stay at 4.
    EXPECT_EQ(To("POST", "/svc/Character").size(), 8u);
    EXPECT_EQ(To("POST", "/svc/event").size(), 4u);
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
}

}  // namespace
