// The progress record and its save: online, offline, with a queue to send
// first, and after a notebook read that failed.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;
using engine::Prefs;
using Read = CapturedDataInput::NotebookRead;

namespace {

// Checks how a progress record is built, stored, queued and posted. Each test starts from the
// answer blocks that SetUp puts in Global, scripts replies for the config GET and the POSTs, and
// runs the client's step sequences. It then compares the record as returned by the client, kept in
// the settings, written to the queue file or sent. What the last notebook read gave is a static of
// CapturedDataInput and shapes the next record, so tests that depend on it set it themselves. The
// later tests also play two runs of one install, where only the settings and the queue carry over.
constexpr const char* kConfig = "https://cdn.product.test/config/u1";
// Compared as text and not as parsed JSON, so the spacing counts, such as the space before
// "FeedBackScore" and those inside the score list.
constexpr const char* kMidLevel3 =
    R"({"UserResponse":{"LevelNumber":3,"SavePoint":"L3GameMid1", "FeedBackScore":[4, 0, 0]}})";
// Seven blocks: two of level 1, two of level 2 and three of level 3. Blank answers drop out, so
// "a", "", "c" becomes ["a", "c"], and a block with nothing left is written as [""]. The tab is
// expected as a backslash and a t, the form JSON needs.
constexpr const char* kLevels1To3 =
    R"({"UserResponse":{"LevelNumber":3,"SavePoint":"L3GameMid1", "FeedBackScore":[4, 0, 0], )"
    R"("NoteBook":[{"Question": "Things I want to change","Answer": ["a", "c"]},)"
    R"({"Question": "Things that stood out for me today","Answer": [""]},)"
    R"({"Question": "Things I am going to do","Answer": [ "b", "c"]},)"
    R"({"Question": "Things that I find relaxing","Answer": [""]},)"
    R"({"Question": "My triggers are","Answer": ["say hi"]},)"
    R"({"Question": "My distraction skills","Answer": ["{x},,y", "tab\tend"]},)"
    R"({"Question": "What I would like to try out from today","Answer": [""]}]}})";

class ProgressTest : public OnlineTest {
protected:
    // The base set-up has to run first, because the last line already uses its client.
    void SetUp() override {
        OnlineTest::SetUp();
        Global::userFeedBackScore = {4, 0, 0};
        Global::CurrentLevelNumber() = 3;
        // Holds both empty entries and one of a single space; the expected records treat them
        // alike and show neither.
        Global::userL1NoteBookDataBlocks = {"a", "", "c", " ", "", ""};
        Global::userL2NoteBookDataBlocks = {"", "b", "c", "", "", ""};
        // These answers hold characters that could upset the JSON. The quotes are expected to
        // vanish (say hi), while braces and commas stay as they are and the tab is escaped.
        Global::userL3NoteBookDataBlockOne[0] = R"(say "hi")";
        Global::userL3NoteBookDataBlockTwo[0] = "{x},,y";
        Global::userL3NoteBookDataBlockTwo[1] = "tab\tend";
        client->m_sGameConfigServerURL = kConfig;
    }

    // Token and address are pasted into the JSON unescaped, so neither may hold a quote or a
    // backslash. An empty service gives a valid reply that names no address.
    void ReplyConfig(const char* token = "T2", const char* service = "https://user2.test/svc/") {
        script->Reply("GET", kConfig,
                      {.body = std::string(R"({"code":200,"data":{"token":")") + token +
                               R"(","serviceURL":")" + service + R"("}})"});
    }

    // The second argument is left empty, so the scores 4, 0, 0 in the result come from
    // Global::userFeedBackScore and not from the call.
    std::string Record(int level, const char* savePoint, bool newPage) {
        return client->savePointURL_NewJsonSchema(level, "", savePoint, newPage, true);
    }
};

// With no new page, the notebook is added only after a read that found none on the service. After
// a failed read, or none at all, the service may hold pages the client has not seen, so the record
// leaves the notebook out.
TEST_F(ProgressTest, RecordCarriesTheNotebookOnlyWhenThePageIsNewOrTheServiceHasNone) {
    const struct {
        const char* name;
        Read lastRead;
        const char* lastNotebook;
        bool newPage;
        const char* record;
    } cases[] = {
        {"notebook found", Read::Found, "[{}]", false, kMidLevel3},
        {"no read ran", Read::NotRun, "", false, kMidLevel3},
        {"read failed", Read::Failed, "", false, kMidLevel3},
        {"service has none", Read::FoundNone, "", false, kLevels1To3},
        {"new page", Read::Found, "[{}]", true, kLevels1To3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are static and would carry over from the case before, so each case sets the
        // pair.
        CapturedDataInput::lastNotebookRead = c.lastRead;
        Global::lastLevelNoteBookData = c.lastNotebook;
        const std::string record = Record(3, "L3GameMid1", c.newPage);
        EXPECT_EQ(record, c.record);
        // The comparison above would also pass if the expected constant were itself malformed;
        // parsing shows that the text is JSON.
        EXPECT_TRUE(engine::ParseJson(record).has_value());
    }
    // Answers and questionnaire scores stay out of the log.
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("say hi")));
}

// Blocks add up level by level: a level 1 record ends after its two, and a level 7 record has
// sixteen, at indexes 0 to 15.
TEST_F(ProgressTest, LevelEndRecordsHoldTheBlocksOfEveryLevelSoFar) {
    const std::string level1 = Record(1, "levelEnd", true);
    EXPECT_EQ(
        level1,
        R"({"UserResponse":{"LevelNumber":1,"SavePoint":"levelEnd", "FeedBackScore":[4, 0, 0], )"
        R"("NoteBook":[{"Question": "Things I want to change","Answer": ["a", "c"]},)"
        R"({"Question": "Things that stood out for me today","Answer": [""]}]}})");

    const auto level7 = engine::ParseJson(Record(7, "levelEnd", true));
    ASSERT_TRUE(level7.has_value());
    const engine::Json& notebook = (*level7)["UserResponse"]["NoteBook"];
    // Stops the test on a wrong count, since the next lines index up to 15.
    ASSERT_EQ(notebook.size(), 16u);
    EXPECT_EQ(notebook[15]["Question"], "What I would like to take from today");
    EXPECT_EQ(notebook[13]["Question"], "RAPA");
}

TEST_F(ProgressTest, OfflineSaveIsStoredAndQueuedBeforeTheNextFrame) {
    SetReachable(false);
    // No frame is stepped before the checks that follow, so storing and queueing must both happen
    // inside this call. If they came after the sequence's first wait, a quit in that frame would
    // lose the record.
    client->StartSequence(client->SaveOnServerOrLocal(3, "[4, 0, 0]", "L3GameMid1", false));

    EXPECT_TRUE(client->bOfflineFinishLevelSave);
    EXPECT_TRUE(Global::toggleGUI);
    EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), kMidLevel3);
    EXPECT_THAT(FileLines(), testing::ElementsAre(kMidLevel3));
    // toggleGUI is still true straight after the save and has to be false again within these two
    // frames.
    Step(2);
    EXPECT_FALSE(Global::toggleGUI);
    EXPECT_TRUE(script->sent().empty());
}

// The order matters: the config reply brings the token and address that the queued event and the
// record are both sent with, and the older event leaves before the newer record.
TEST_F(ProgressTest, OnlineSaveRefreshesTheTokenSendsTheQueueWaitsThenPosts) {
    const std::string queued = R"({"userEvent":{"type":2,"level":3}})";
    // The queue keeps one record per line, hence the newline at the end.
    ASSERT_TRUE(engine::DataFolder::WriteAll(kFailedFile, queued + "\n"));
    ReplyConfig();
    script->Reply("POST", "https://user2.test/svc/*", {.body = "ok"});

    client->StartSequence(client->SaveOnServerOrLocal(3, "", "L3GameMid1", false));
    // Waits for the config GET and the queued event, so that the time taken next marks the start
    // of the pause before the record.
    ASSERT_TRUE(engine().RunUntil([&] { return script->sent().size() == 2; }, 600));
    const double resent = engine::Time::timeAsDouble();
    ASSERT_TRUE(engine().RunUntil([&] { return script->sent().size() == 3; }, 1200));
    EXPECT_GE(engine::Time::timeAsDouble() - resent, 10.0);
    Step(2);

    const auto& sent = script->sent();
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].url, kConfig);
    // The address and T2 both come from the config reply, which shows that it was applied before
    // the queue was sent.
    EXPECT_EQ(sent[1].url, "https://user2.test/svc/event?sid=T2");
    EXPECT_EQ(sent[1].body, queued);
    EXPECT_EQ(sent[2].url, "https://user2.test/svc/UserResponse?sid=T2");
    EXPECT_EQ(sent[2].body, kMidLevel3);
    EXPECT_EQ(sent[2].Header("Content-Type"), "application/json");
    // The queue file is removed once its last line has been delivered, not left behind empty.
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    EXPECT_EQ(Global::LastResponseFromServer, "ok");
    EXPECT_FALSE(Global::toggleGUI);
    // The start-up sync's wait flag belongs to the sync.
    client->bWaitingForSeconds = true;
    // Gives anything of the save that might still be running a frame in which it could clear the
    // flag.
    Step();
    EXPECT_TRUE(client->bWaitingForSeconds);
}

// Wherever the save breaks off, the result is the same: the record in the settings, one line in
// the queue and toggleGUI back to false.
TEST_F(ProgressTest, SaveThatCannotPostStoresAndQueuesItsRecord) {
    const struct {
        const char* name;
        bool configFails;
        bool noService;
        bool postFails;
    } cases[] = {
        {"config request failed", true, false, false},
        {"no service address", false, true, false},
        {"POST failed", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DataFolder::Delete(kFailedFile);
        Prefs::DeleteAll();
        script->ClearReplies();
        script->ClearSent();
        // The no-address case empties the client's own address as well as the one in the reply, so
        // that none from set-up is left to post to.
        client->m_sDynamicURL = c.noService ? "" : kService;
        if (c.configFails) {
            script->Reply("GET", kConfig, {.status = 502});
        } else if (c.noService) {
            ReplyConfig("T2", "");
        } else {
            ReplyConfig("T2", kService);
        }
        // Scripted for the cases that should not post as well; a POST sent by mistake is then
        // answered and shows up in the count below.
        script->Reply("POST", "*", {.status = c.postFails ? 500 : 200, .body = "reply"});

        RunToEnd(client->SaveOnServerOrLocal(3, "", "L3GameMid1", false));

        EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), kMidLevel3);
        EXPECT_THAT(FileLines(), testing::ElementsAre(kMidLevel3));
        // A failed POST is tried once and not repeated within the save. The other two cases stop
        // before any POST.
        EXPECT_EQ(script->SentTo("POST", "*").size(), c.postFails ? 1u : 0u);
        EXPECT_FALSE(Global::toggleGUI);
    }
}

// A record with a new page would normally carry every block. After a failed read the blocks of
// levels 1 and 2 are unknown, so the save first tries the read once more.
TEST_F(ProgressTest, LevelEndAfterAFailedNotebookReadReadsAgainBeforeItSends) {
    const std::string serviceNotebook =
        R"({"UserResponse":{"LevelNumber":3,"NoteBook":[{"Answer": ["s0"]},{"Answer": ["s1"]},)"
        R"({"Answer": ["s2"]},{"Answer": ["s3"]}]}})";
    for (bool retrySucceeds : {true, false}) {
        SCOPED_TRACE(retrySucceeds ? "read again" : "read fails again");
        // Set in each pass, because the read in the first pass may have changed both values.
        CapturedDataInput::lastNotebookRead = Read::Failed;
        Global::lastLevelNoteBookData.clear();
        script->ClearReplies();
        script->ClearSent();
        ReplyConfig("T2", kService);
        if (retrySucceeds) {
            // The address carries T2, so the repeated read is answered only if it runs after the
            // config reply has brought the new token.
            script->Reply("GET", std::string(kService) + "UserResponse?sid=T2",
                          {.body = serviceNotebook});
        } else {
            script->Reply("GET", std::string(kService) + "UserResponse?sid=T2", {.status = 500});
        }
        script->Reply("POST", "*", {.body = "ok"});

        RunToEnd(client->SaveOnServerOrLocal(3, "", "levelEnd", true));

        const auto posts = script->SentTo("POST", "*UserResponse*");
        ASSERT_EQ(posts.size(), 1u);
        const auto record = engine::ParseJson(posts[0].body);
        ASSERT_TRUE(record.has_value());
        const engine::Json* notebook = engine::JsonFind((*record)["UserResponse"], "NoteBook");
        if (retrySucceeds) {
            ASSERT_NE(notebook, nullptr);
            // Blocks 0 to 3 are the service's and win over the local ones: "s0" stands where
            // Global has "a". The level 3 page follows from index 4.
            EXPECT_EQ((*notebook)[0]["Answer"][0], "s0");
            EXPECT_EQ((*notebook)[3]["Answer"][0], "s3");
            EXPECT_EQ((*notebook)[4]["Answer"][0], "say hi");
        } else {
            // Never replace the service's notebook with blocks that were never read;
            // the page waits to be sent whole.
            EXPECT_EQ(notebook, nullptr);
            EXPECT_TRUE(CapturedDataInput::HasPendingNotebookPage());
        }
    }
}

// Blocks 0 to 3 (levels 1 and 2) as the service holds them.
constexpr const char* kServiceNotebook =
    R"({"UserResponse":{"LevelNumber":3,"SavePoint":"levelEnd", "FeedBackScore":[4, 1, 0], )"
    R"("NoteBook":[{"Answer": ["s0"]},{"Answer": ["s1"]},{"Answer": ["s2"]},{"Answer": ["s3"]}]}})";

// What a new run of the same install starts from: Global's defaults, the
// stored settings and the queue as the last run left them.
void NewRun() {
    Global::resetAllValues();
    // Kept by CapturedDataInput and not by Global, so the reset above does not reach it.
    CapturedDataInput::lastNotebookRead = Read::NotRun;
}

// The level 3 page as the player wrote it.
void WriteLevel3Page() {
    // Fills two of the three level 3 blocks; the third stays blank and shows up as "" at the end
    // of the expected answers. Call this after NewRun, which resets Global.
    Global::userL3NoteBookDataBlockOne[0] = "say hi";
    Global::userL3NoteBookDataBlockTwo[0] = "breathe";
}

// Gives the first answer of each block in order, with "" for a blank block. A record that does not
// parse and one without a notebook both give an empty list, so the result does not tell the two
// apart.
std::vector<std::string> FirstAnswers(const std::string& record) {
    std::vector<std::string> answers;
    const auto parsed = engine::ParseJson(record);
    if (!parsed) return answers;
    const engine::Json* notebook = engine::JsonFind((*parsed)["UserResponse"], "NoteBook");
    if (!notebook) return answers;
    for (const auto& block : *notebook) answers.push_back(block["Answer"][0].get<std::string>());
    return answers;
}

// The second run is offline and its stored progress has no notebook, so s0 to s3 can only come
// from what the first run kept of its read.
TEST_F(ProgressTest, OfflineLevelEndAfterAMidLevelResumeTakesTheEarlierBlocksFromTheLastRead) {
    // A run that read the notebook, then saved mid-level.
    script->Reply("GET", Address("UserResponse?sid="), {.body = kServiceNotebook});
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(4, false));
    // Cut off only after the read, which needs the service to answer.
    SetReachable(false);
    RunToEnd(client->SaveOnServerOrLocal(4, "", "L4GameMid1", false));

    // The next run resumes mid-level 3 offline; the stored progress has no notebook.
    NewRun();
    // Replaces the record that the first run's level 4 save stored, so the resume starts from the
    // middle of level 3.
    Prefs::SetString("userresponse_playerprefs", kMidLevel3);
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(3, true));
    WriteLevel3Page();
    RunToEnd(client->SaveOnServerOrLocal(3, "", "levelEnd", true));

    // The last line is the one to look at, because the first run's offline save has already queued
    // a line before it.
    EXPECT_THAT(FirstAnswers(FileLines().back()),
                testing::ElementsAre("s0", "s1", "s2", "s3", "say hi", "breathe", ""));
    EXPECT_FALSE(CapturedDataInput::HasPendingNotebookPage());
}

// Follows one page through two runs. Offline, the record goes to the queue without a notebook and
// the page is kept aside; online, the next read supplies blocks 0 to 3 and the whole notebook is
// posted.
TEST_F(ProgressTest, PageWrittenWhileTheEarlierBlocksAreUnknownIsSentMergedAfterTheNextRead) {
    // Offline from the start on a new install: nothing tells the earlier blocks.
    SetReachable(false);
    Prefs::SetString("userresponse_playerprefs", kMidLevel3);
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(3, true));
    WriteLevel3Page();
    RunToEnd(client->SaveOnServerOrLocal(3, "", "levelEnd", true));
    ASSERT_EQ(FileLines().size(), 1u);
    EXPECT_THAT(FileLines()[0], testing::Not(testing::HasSubstr("NoteBook")))
        << "empty earlier blocks would replace the service's pages";
    EXPECT_TRUE(CapturedDataInput::HasPendingNotebookPage());

    // The next run is online: the queue goes first, then the level 4 reads.
    NewRun();
    SetReachable(true);
    script->Reply("POST", "*", {.body = "ok"});
    script->Reply("GET", Address("UserResponse?sid="), {.body = kServiceNotebook});
    // Sends the queued level end, which has no notebook and becomes posts[0]. The read that
    // follows leads to the merged record, posts[1].
    RunToEnd(client->startFileUpload());
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(4, false));
    // Leaves a few frames for the merged record's POST to go out and be answered.
    Step(3);

    const auto posts = script->SentTo("POST", Address("UserResponse?sid="));
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_THAT(FirstAnswers(posts[1].body),
                testing::ElementsAre("s0", "s1", "s2", "s3", "say hi", "breathe", ""));
    // The service's progress stays as it was.
    EXPECT_THAT(posts[1].body, testing::StartsWith(
                                   R"({"UserResponse":{"LevelNumber":3,"SavePoint":"levelEnd", )"
                                   R"("FeedBackScore":[4, 1, 0], "NoteBook":[)"));
    EXPECT_FALSE(CapturedDataInput::HasPendingNotebookPage());
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));

    // A further read has nothing left to send.
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(4, false));
    Step(3);
    // The sent list was not cleared, so a total that is still two means that the second read
    // posted nothing.
    EXPECT_EQ(script->SentTo("POST", Address("UserResponse?sid=")).size(), 2u);
}

TEST_F(ProgressTest, SaveToServerSendsTheSavePointEventAndTheRecord) {
    ReplyConfig("T2", kService);
    script->Reply("POST", "*", {.body = "ok"});
    // Returns no sequence to wait for, so the test steps a fixed number of frames, enough to cover
    // the pause a save may make before its POST.
    client->SaveToServer(true, true, "levelEnd", false);
    Step(700);
    // The event goes to the address the client had from set-up, whereas the record below goes out
    // with T2 from the config reply.
    EXPECT_EQ(script->SentTo("POST", Address("event?sid=")).size(), 1u);
    const auto saves = script->SentTo("POST", std::string(kService) + "UserResponse?sid=T2");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_THAT(saves[0].body,
                testing::StartsWith(R"({"UserResponse":{"LevelNumber":3,"SavePoint":"levelEnd",)"));
}

}  // namespace
