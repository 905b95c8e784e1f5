// The start-up server sync against servers on the loopback address: the
// order of its requests after a login and after a restart, the retry on an
// empty service address, the wait after a re-send of the failed-requests
// file, the offline start and the restart of a run.

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::Prefs;
using testing_support::ReceivedRequest;

// The same text serves as the server's answer and as the stored copy. The value of userGender is
// what the tests later find as the player's name, "Girl".
constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":7,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";
// Holds one request body per line, as the offline test reads it and the re-send test writes it.
constexpr const char* kFailedFile = "/failedRequests.txt";

// Builds a progress answer with one notebook entry of two answers. The save point is pasted in
// without escaping, so it must not contain quotes or backslashes.
std::string Progress(int level, const char* savePoint) {
    return R"({"UserResponse":{"LevelNumber":)" + std::to_string(level) + R"(,"SavePoint":")" +
           savePoint +
           R"(","FeedBackScore":[5,0,0],"NoteBook":[{"Question":"a","Answer":["one","two"]}]}})";
}

// Sets up one server, a guide scene and a sync that is still off. A test prepares answers, stored
// copies or a login, then enables the sync and waits for a flag or a request that marks how far it
// got.
class StartupSyncTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Frames wait for the loopback server: the sync's steps come in game time.
        UseLockStep();
        // The three addresses lead to one server and differ only by path, so a single list shows
        // the order of requests across all of them.
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.testServerBaseAddress = server.Url("/test");
        CapturedDataInput::settings.contentDeliveryBaseAddress = server.Url("/cdn");
        SetReachable(true);
        ServeConfig(server.Url("/svc/"));
        // The login answer is an array with one string, the address from which the config is
        // fetched next.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});

        // The builder fills the three fixture pointers while the scene is being made.
        scenes.Load("GuideScene", [this] {
            holder = engine::GameObject::Create("TokenHolder")->AddComponent<TokenHolderLegacy>();
            client = engine::GameObject::Create("CapturedDataInputHolder")
                         ->AddComponent<CapturedDataInput>();
            sync = engine::GameObject::Create("GUI")->AddComponent<LogoBackgroundScreen>();
            // Kept off so that nothing is requested before a test has set its conditions.
            sync->SetEnabled(false);
        });
        Step();
    }

    // An empty argument leaves the serviceURL key out instead of sending an empty value. Both
    // config paths get the same answer, because a re-login may use either form. A later call
    // replaces the earlier answer, which the retry test relies on.
    void ServeConfig(const std::string& serviceAddress) {
        const std::string data =
            serviceAddress.empty()
                ? R"({"token":"LIVE-TOKEN"})"
                : R"({"token":"LIVE-TOKEN","serviceURL":")" + serviceAddress + R"("})";
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply(
                "GET", path,
                {.body = R"({"code":200,"data":)" + data + "}", .contentType = "application/json"});
        }
    }

    // Changes only what the engine reports about the network. The loopback server keeps running,
    // so an empty request list means that the client did not try.
    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    // The limit is game time, not wall time. A timeout gives false instead of a failure, so
    // callers wrap the call in ASSERT_TRUE.
    bool Until(const std::function<bool()>& predicate,
               std::chrono::milliseconds gameTime = std::chrono::seconds(60)) {
        return StepUntil(predicate, gameTime);
    }

    // What the login screen leaves behind: a finished login and the typed credentials.
    void LogInOnTheLoginScreen() {
        // The credentials stay in the holder because a later re-login by the sync takes them from
        // there.
        holder->username = "ann";
        holder->password = "pw-typed";
        const auto handle =
            client->StartSequence(client->LoginProcess_NewJsonSchema("ann", "pw-typed"));
        // The next call works on the answer of the finished login, so the sequence has to end
        // first. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(Until([&] { return !engine().IsSequenceRunning(handle); }));
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    }

    // The level start goes out after the config, avatar and progress reads, so its arrival shows
    // that the sync has come that far.
    bool EventSent() { return !To("POST", "/svc/event").empty(); }

    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.received()) out.push_back(r.method + " " + r.path);
        return out;
    }

    // Keeps the order of arrival: index 0 is the first such request and back() the latest.
    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    // Joins all messages so that one search can show whether a password or token got into the log.
    std::string AllLog() const {
        std::string all;
        for (const auto& entry : m_log.Entries()) all += entry.message + "\n";
        return all;
    }

    // Declared before the scenes, so it is destroyed after them.
    testing_support::LoopbackServer server;
    state_tests::TestScenes scenes;
    // The three components belong to their game objects. After a reload of the scene the pointers
    // must be looked up again, as the restart test does.
    TokenHolderLegacy* holder = nullptr;
    CapturedDataInput* client = nullptr;
    LogoBackgroundScreen* sync = nullptr;
};

TEST_F(StartupSyncTest, AfterALoginTheReadsRunInOrderAndTheLevelStartCarriesTheLevel) {
    // The config, the avatar and the progress one after another; then the
    // save point (and, above level 1, the notebook) and the level start,
    // started together.
    const std::vector<std::string> first{"GET /test/config/u1", "GET /svc/Character",
                                         "GET /svc/UserResponse"};
    // Level 1 leaves out the notebook read and level 3 includes it; both passes run in the same
    // engine.
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        server.Reply("GET", "/svc/UserResponse",
                     {.body = Progress(level, "L3GameMid2"), .contentType = "application/json"});
        // Clears the client's content, the finished login and the sync's flags, so the second pass
        // starts from the same point as the first.
        client->unLoadAllContent();
        client->m_ProcessLoginAPIDrupal.reset();
        sync->ResetMemberVariables();
        LogInOnTheLoginScreen();
        // Requests up to here belong to the login and are cut off before the comparison.
        const std::size_t afterLogin = server.received().size();
        // Three reads in a row plus save point and level start make 5; the notebook read above
        // level 1 makes 6.
        const std::size_t expected = level == 1 ? 5 : 6;
        sync->SetEnabled(true);
        ASSERT_TRUE(Until([&] { return server.received().size() >= afterLogin + expected; }));
        // The wait ends as soon as enough requests are in. The extra frames give a surplus one
        // time to arrive, which the exact count below would then catch.
        Step(20);

        auto paths = Paths();
        paths.erase(paths.begin(), paths.begin() + long(afterLogin));
        ASSERT_EQ(paths.size(), expected);
        EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 3), first);
        std::vector<std::string> rest(paths.begin() + 3, paths.end());
        // The last requests start together, so their order of arrival is not fixed. The notebook
        // is read from the same path as the save point, which is why that path appears twice.
        if (level == 1) {
            EXPECT_THAT(rest,
                        testing::UnorderedElementsAre("GET /svc/UserResponse", "POST /svc/event"));
        } else {
            EXPECT_THAT(rest,
                        testing::UnorderedElementsAre("GET /svc/UserResponse",
                                                      "GET /svc/UserResponse", "POST /svc/event"));
        }
        EXPECT_EQ(Global::CurrentLevelNumber(), level);
        EXPECT_EQ(Global::CurrentPlayerName, "Girl");
        EXPECT_EQ(Global::loadedSavePoint, "L3GameMid2");
        // The list also holds the event of the earlier pass, so the latest one is compared.
        EXPECT_THAT(To("POST", "/svc/event").back().body,
                    testing::HasSubstr(R"("type":2,"level":)" + std::to_string(level)));
        EXPECT_TRUE(sync->ReadsSettled());
        sync->SetEnabled(false);
        // Without this reset the values of the first pass could satisfy the checks of the second.
        Global::StaticInit();
    }
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("pw-typed")));
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("LIVE-TOKEN")));
}

TEST_F(StartupSyncTest, ARunStartedWithoutALoginPressLogsInAgainWithTheTypedCredentials) {
    server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
    // Only the credentials and the remembered address are set and no login is run, so the sync has
    // to request the token itself.
    holder->username = "ann";
    holder->password = "pw-typed";
    holder->Global_sGameConfigServerURL = server.Url("/test/config/u1");
    // The login screen copies the remembered address before it enables the sync.
    client->m_sGameConfigServerURL = holder->Global_sGameConfigServerURL;
    sync->SetEnabled(true);
    ASSERT_TRUE(Until([&] { return EventSent(); }));

    const auto paths = Paths();
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "POST /api/appuser/token");
    EXPECT_EQ(paths[1], "GET /test/config/u1") << "the config is fetched once the login is done";
    // The body is compared as plain text, so even the blank after "password": counts.
    EXPECT_EQ(To("POST", "/api/appuser/token")[0].body,
              R"({"username":"ann","password": "pw-typed"})");
    EXPECT_EQ(To("POST", "/api/appuser/token").size(), 1u);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("pw-typed")));
}

TEST_F(StartupSyncTest, FiveEmptyServiceAddressesSendTheSyncToTheStoredCopies) {
    // Replaces the config from SetUp with one that has a token but no service address.
    ServeConfig("");
    Prefs::SetString("character_playerprefs", kLook);
    Prefs::SetString("userresponse_playerprefs", Progress(2, "L2GameMid1"));
    LogInOnTheLoginScreen();
    sync->SetEnabled(true);
    // The flag is awaited rather than the event on the server, since without a service address the
    // event has nowhere to go.
    ASSERT_TRUE(Until([&] { return sync->m_bSendEventStart; }, std::chrono::seconds(60)));
    Step(10);

    // A re-login takes the content-delivery form of the config address.
    EXPECT_EQ(To("GET", "/test/config/u1").size() + To("GET", "/cdn/config/u1").size(), 5u);
    // The login and its empty config make attempt one. Four re-logins, each followed by another
    // config fetch, bring both counts to five, and then the sync gives up.
    EXPECT_EQ(To("POST", "/api/appuser/token").size(), 5u) << "the first login and four re-logins";
    EXPECT_EQ(client->attemps, 5);
    EXPECT_TRUE(client->bNoDynamicURL_AFTERATTEMPTS);
    // With no service address the avatar is never requested, so the name, level and save point
    // below come from the stored copies.
    EXPECT_TRUE(To("GET", "/svc/Character").empty());
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::CurrentLevelNumber(), 2);
    EXPECT_EQ(Global::loadedSavePoint, "L2GameMid1");
    EXPECT_TRUE(sync->ReadsSettled());
}

TEST_F(StartupSyncTest, OfflineStartReadsTheStoredCopiesInOneFrameAndQueuesTheLevelStart) {
    Prefs::SetString("character_playerprefs", kLook);
    Prefs::SetString("userresponse_playerprefs", Progress(3, "levelEnd"));
    SetReachable(false);
    sync->SetEnabled(true);
    // Two frames are enough because the stored copies are read without waiting for any answer.
    Step(2);

    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    // The stored progress says level 3 with save point levelEnd. That counts as completed, so the
    // level moves on to 4 and levelComplete is set.
    EXPECT_EQ(Global::CurrentLevelNumber(), 4) << "level 3 was finished";
    EXPECT_TRUE(Global::levelComplete);
    // Index 1 is the second answer of the first notebook entry in the stored progress.
    EXPECT_EQ(Global::NotebookBlock(0)[1], "two");
    EXPECT_TRUE(sync->ReadsSettled());
    // A missing file is treated as no lines, so the count check reports it instead of the read
    // failing.
    const auto lines =
        engine::DataFolder::ReadLines(kFailedFile).value_or(std::vector<std::string>{});
    ASSERT_EQ(lines.size(), 1u);
    // The queued event carries level 4, so the stored progress was applied before the level start
    // was written.
    EXPECT_THAT(lines[0], testing::StartsWith(R"({"userEvent":{"type":2,"level":4,)"));
}

TEST_F(StartupSyncTest, AFailedRequestsFileIsSentAgainAndTheReadsWaitTenSeconds) {
    server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
    // The one line has type 5, which tells it apart from the level start of type 2 that the sync
    // sends itself.
    ASSERT_TRUE(engine::DataFolder::WriteAll(kFailedFile, R"({"userEvent":{"type":5,"level":1}})"
                                                          "\n"));
    LogInOnTheLoginScreen();
    sync->SetEnabled(true);
    ASSERT_TRUE(Until([&] { return sync->m_bGotDynamicURLDone; }));
    // The wait is measured from the moment the config has been taken in, not from the enabling of
    // the sync.
    const float parsedAt = engine::Time::time();
    ASSERT_TRUE(Until([&] { return client->m_LevelDataGetRetriever != nullptr; },
                      std::chrono::seconds(60)));
    EXPECT_GE(engine::Time::time() - parsedAt, 10.f);
    // The upper limit leaves half a second, or 30 frames, for the steps around the wait.
    EXPECT_LT(engine::Time::time() - parsedAt, 10.5f);
    // Two events are expected: the one from the file and the level start of this sync.
    ASSERT_TRUE(Until([&] { return To("POST", "/svc/event").size() == 2; }));
    // The event from the file arrives first and its text is unchanged.
    EXPECT_EQ(To("POST", "/svc/event")[0].body, R"({"userEvent":{"type":5,"level":1}})");
    EXPECT_TRUE(m_log.Contains("STOP WAITING"));
}

TEST_F(StartupSyncTest, NetworkDropMidwayReadsEachStoredCopyOnce) {
    Prefs::SetString("character_playerprefs", kLook);
    Prefs::SetString("userresponse_playerprefs", Progress(2, "L2GameMid1"));
    // The progress read hangs: the network goes before it answers.
    server.Reply("GET", "/svc/UserResponse",
                 {.body = "{}", .delay = std::chrono::milliseconds(60000)});
    LogInOnTheLoginScreen();
    sync->SetEnabled(true);
    // Waits until the progress read is under way, so the network goes while an answer is still
    // due.
    ASSERT_TRUE(Until([&] { return client->m_ProcessDataGetRetriever != nullptr; }));
    SetReachable(false);
    Step(30);

    EXPECT_TRUE(sync->m_bGotCharacter && sync->m_bGotProgress && sync->m_bGotSavingPoint);
    // A second read of the stored copy would raise this count to three.
    EXPECT_EQ(m_log.Count("<Progress from Server>"), 2) << "once online, once from the copy";
    // The online run was still waiting for its progress when the network went, so the only
    // notebook line comes from the stored copy.
    EXPECT_EQ(m_log.Count("<Notebook from Server>"), 1);
    EXPECT_EQ(Global::CurrentLevelNumber(), 2);
    EXPECT_EQ(Global::loadedSavePoint, "L2GameMid1");
    EXPECT_TRUE(sync->m_bSendEventStart);
}

TEST_F(StartupSyncTest, AForcedLevelIsAppliedOnlineAndKeptByTheProgressRead) {
    server.Reply("GET", "/svc/UserResponse",
                 {.body = Progress(5, "L5GameMid"), .contentType = "application/json"});
    server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
    // The server answers with level 5 and L5GameMid, so level 3 and L3Game in the results can only
    // come from these static values.
    LogoBackgroundScreen::levelSelectOverride = 3;
    LogoBackgroundScreen::m_levelOverride = true;
    LogoBackgroundScreen::m_savePointOverride = "L3Game";
    LogInOnTheLoginScreen();
    sync->SetEnabled(true);
    ASSERT_TRUE(Until([&] { return EventSent(); }));

    // The forced level is used up by the sync: the flag drops and the number returns to -1, so a
    // later sync does not apply it again.
    EXPECT_FALSE(LogoBackgroundScreen::m_levelOverride);
    EXPECT_EQ(LogoBackgroundScreen::levelSelectOverride, -1);
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_THAT(To("POST", "/svc/event")[0].body, testing::HasSubstr(R"("type":2,"level":3)"));
    // The forced level is also written back to the server, in a post of its own that may come
    // later than the event.
    ASSERT_TRUE(Until([&] { return !To("POST", "/svc/UserResponse").empty(); }));
    EXPECT_THAT(To("POST", "/svc/UserResponse")[0].body,
                testing::HasSubstr(R"("LevelNumber":3,"SavePoint":"L3Game")"));
}

TEST_F(StartupSyncTest, ASyncAfterAFallBackToTheStoredCopiesTriesTheServersAgain) {
    Prefs::SetString("userresponse_playerprefs", Progress(2, "L2GameMid1"));
    server.Reply("GET", "/svc/UserResponse",
                 {.body = Progress(5, "L5GameMid"), .contentType = "application/json"});
    server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
    LogInOnTheLoginScreen();
    sync->SetEnabled(true);
    Step();
    // Called one frame after the start, while the server reads are still on their way.
    sync->FallBackToStoredCopies();
    Step(5);
    // Level 2 is the stored copy; level 5 would be the server's answer.
    EXPECT_EQ(Global::CurrentLevelNumber(), 2);

    // A map pin forces a level and starts the sync again.
    sync->SetEnabled(false);
    // The reset clears what the fall back left in the sync. It comes before the enabling, which
    // starts the new run.
    sync->ResetMemberVariables();
    LogoBackgroundScreen::levelSelectOverride = 3;
    LogoBackgroundScreen::m_levelOverride = true;
    LogoBackgroundScreen::m_savePointOverride = "L3Game";
    sync->SetEnabled(true);
    // A post to the service shows that the second run works online and does not stay with the
    // stored copies.
    ASSERT_TRUE(Until([&] { return !To("POST", "/svc/UserResponse").empty(); }));
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_THAT(To("POST", "/svc/UserResponse")[0].body,
                testing::HasSubstr(R"("LevelNumber":3,"SavePoint":"L3Game")"));
}

TEST_F(StartupSyncTest, RestartTearsTheRunDownOnceTheLastPostIsDoneOrTooLate) {
    TokenHolderLegacy* const first = holder;
    // The first pass answers the post at once, the second holds it for a minute. This order
    // matters: the message about the late save must be absent in the first pass, and a line from
    // an earlier one would still be in the log.
    for (bool postFinishes : {true, false}) {
        SCOPED_TRACE(postFinishes);
        server.Reply("POST", "/svc/event",
                     {.body = "ok",
                      .delay = postFinishes ? std::chrono::milliseconds(0)
                                            : std::chrono::milliseconds(60000)});
        // No login has run here, so the service address is set by hand. It is set again in the
        // second pass because the client is a new one.
        client->m_sDynamicURL = server.Url("/svc/");
        // The post has to be running before the restart begins, since the restart waits for it.
        client->StartSequence(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 1));
        sync->StartSequence(sync->restartApplication(false));
        int loads = 0;
        // The handler counts into a local of this pass, so it is unsubscribed before the pass
        // ends.
        const int id = engine::SceneManager::sceneLoaded().Subscribe(
            [&](engine::Scene scene, engine::LoadSceneMode) {
                loads += scene.name == "GuideScene";
            });
        ASSERT_TRUE(Until([&] { return loads == 1; }, std::chrono::seconds(60)));
        engine::SceneManager::sceneLoaded().Unsubscribe(id);
        EXPECT_EQ(m_log.Contains("the last save did not finish in time"), !postFinishes);
        // The reloaded guide scene brought a new client; the holder is the first one.
        EXPECT_EQ(TokenHolderLegacy::Instance(), first);
        // The old client and sync went with the reloaded scene, so the next pass needs the new
        // ones.
        client =
            engine::GameObject::Find("CapturedDataInputHolder")->GetComponent<CapturedDataInput>();
        sync = engine::GameObject::Find("GUI")->GetComponent<LogoBackgroundScreen>();
        ASSERT_TRUE(client && sync);
    }
}

}  // namespace
