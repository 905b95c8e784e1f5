// The failed-requests file and its re-send pass: order, addresses, bodies
// as they leave, and that no line is lost or delivered twice.

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonText.h"
#include "game/online/CapturedDataInputDetail.h"

#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;

namespace {

// Checks how the client queues requests that failed and sends them again, using scripted replies
// in place of a server. Lines enter the failed-requests file through the client or are written
// there directly, startFileUpload works through them, and the tests compare the posts with what
// the files still hold. A running pass keeps its unsent lines in a work file, and lines refused
// for good end up in a rejected file. The level number in a body identifies the line, so order and
// repeats can be read from the list of posts.
std::string Event(int level) {
    return R"({"userEvent":{"type":2,"level":)" + std::to_string(level) + "}}";
}

// The whole body has to match exactly, so a body that lost its blanks on the way out counts as a
// different one. Event's text has no blanks and stays the same when it is sent.
int CountBody(const std::vector<engine::SentRequest>& sent, const std::string& body) {
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [&](const auto& r) { return r.body == body; }));
}

using FailedRequestsTest = OnlineTest;

TEST_F(FailedRequestsTest, PassSendsEachLineToItsKindOneAfterTheOther) {
    const std::string progress =
        R"({"UserResponse":{"LevelNumber":2,"SavePoint":"L2Game", "FeedBackScore":[0, 0, 0], )"
        R"("NoteBook":[{"Question": "q","Answer": ["I like dogs", "my Character"]}]}})";
    const std::string event =
        R"({"userEvent":{"type":5,"level":3,"data": {"savepoint": "L3GameMid1"}}})";
    const std::string avatar = R"({"Character":{"userGender":"Girl","userHairStyle":1}})";
    // Five lines, of which the empty one and the plain text lead to no post, so three posts are
    // expected.
    ASSERT_TRUE(engine::DataFolder::WriteAll(
        kFailedFile, progress + "\n\n" + "not a request\n" + event + "\n" + avatar + "\n"));
    // The delay of five frames keeps the first request open during the three steps below. A second
    // post by then would mean that requests overlap.
    script->Reply("POST", "*", {.body = "ok", .delayFrames = 5});

    client->StartSequence(client->startFileUpload());
    EXPECT_FALSE(client->bUploadFileComplete);
    Step(3);
    EXPECT_EQ(script->sent().size(), 1u) << "one line at a time";
    ASSERT_TRUE(engine().RunUntil([&] { return client->bUploadFileComplete; }, 200));

    const auto& sent = script->sent();
    ASSERT_EQ(sent.size(), 3u);
    // The outermost key of a line picks its address: UserResponse, userEvent and Character each go
    // to a different one.
    EXPECT_EQ(sent[0].url, Address("UserResponse?sid="));
    EXPECT_EQ(sent[0].body,
              R"({"UserResponse":{"LevelNumber":2,"SavePoint":"L2Game","FeedBackScore":[0,0,0],)"
              R"("NoteBook":[{"Question":"q","Answer":["I like dogs","my Character"]}]}})");
    EXPECT_EQ(sent[1].url, Address("event?sid="));
    EXPECT_EQ(sent[1].body,
              R"({"userEvent":{"type":5,"level":3,"data":{"savepoint":"L3GameMid1"}}})");
    EXPECT_EQ(sent[2].url, Address("Character?sid="));
    EXPECT_EQ(sent[2].Header("Content-Type"), "application/json");
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    EXPECT_FALSE(engine::DataFolder::Exists(CapturedDataInput::kFailedFileWorkName));
}

TEST_F(FailedRequestsTest, HalfFailingServerLosesNothingAndDeliversNothingTwice) {
    for (int level = 0; level < 6; ++level) client->AppendFailedRequest(Event(level));
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(Event(0), Event(1), Event(2), Event(3), Event(4), Event(5)));
    for (int i = 0; i < 6; ++i) {
        // Replies are used in the order they were added, so levels 0, 2 and 4 succeed while 1, 3
        // and 5 get a 500.
        script->Reply("POST", "*", {.status = i % 2 ? 500 : 200, .delayFrames = 2});
    }
    // This last reply stays in force for the posts after the sixth, which are those of the final
    // pass.
    script->Reply("POST", "*", {.status = 200});

    client->StartSequence(client->startFileUpload());
    Step(4);
    // Bodies queued while the pass runs, and a second pass started meanwhile.
    client->AppendFailedRequest(Event(100));
    const auto second = client->StartSequence(client->startFileUpload());
    client->AppendFailedRequest(Event(101));
    ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(second); }, 300));
    EXPECT_TRUE(client->bUploadFileComplete);

    // Still six posts, one per line of the first pass: the second start added none of its own.
    EXPECT_EQ(script->sent().size(), 6u);
    // The lines that failed stand before the two appended meanwhile, so the file keeps the order
    // in which the requests were made.
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(Event(1), Event(3), Event(5), Event(100), Event(101)));

    RunToEnd(client->startFileUpload());
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    for (int level : {0, 2, 4, 100, 101}) EXPECT_EQ(CountBody(script->sent(), Event(level)), 1);
    // Two posts each, the one answered with 500 and the one that went through in the final pass.
    for (int level : {1, 3, 5}) EXPECT_EQ(CountBody(script->sent(), Event(level)), 2);
}

TEST_F(FailedRequestsTest, InterruptedAppendLeavesOnlyCompleteLinesThatAreAllSent) {
    // What a write cut off in the middle leaves: a last line without its break.
    ASSERT_TRUE(engine::DataFolder::WriteAll(
        kFailedFile, Event(1) + "\n" + Event(2) + "\n" + R"({"userEvent":{"ty)"));
    // The append has to deal with the cut tail first. Writing straight after it would join the
    // fragment and Event(3) into one unusable line; instead the fragment is dropped.
    client->AppendFailedRequest(Event(3));
    EXPECT_THAT(FileLines(), testing::ElementsAre(Event(1), Event(2), Event(3)));

    // No append follows this time, so the pass itself meets the cut line. It sends Event(4), and
    // the fragment goes with the file.
    ASSERT_TRUE(engine::DataFolder::WriteAll(kFailedFile, Event(4) + "\n" + R"({"Charac)"));
    script->Reply("POST", "*", {.body = "ok"});
    RunToEnd(client->startFileUpload());
    ASSERT_EQ(script->sent().size(), 1u);
    EXPECT_EQ(script->sent()[0].body, Event(4));
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
}

TEST_F(FailedRequestsTest, ProcessKilledWhileAppendingLeavesCompleteLinesOnly) {
    // Written by the parent so that line i of the file holds Event(i) in the check further down,
    // where the child's levels start at 1.
    client->AppendFailedRequest(Event(0));
    // The child tells of its first appends through a pipe and then goes on
    // appending until it is killed: the kill always lands among appends,
    // however slowly the machine runs it.
    constexpr int kToldAppends = 3;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(told[0]);
        // The loop has no end condition. The child leaves it only through the kill or _exit, so it
        // cannot run on into the parent's half of the test.
        for (int level = 1;; ++level) {
            captured_data_input::AppendFailedRequestTo(client->failedFileName, Event(level));
            // After the third append the child has closed its write end, so later rounds must not
            // reach the write below.
            if (level > kToldAppends) continue;
            const char done = 1;
            // _exit skips the exit handlers and output buffers that fork copied from the test
            // process; running or flushing them here would do the parent's work a second time.
            if (write(told[1], &done, 1) != 1) _exit(1);
            if (level == kToldAppends) close(told[1]);
        }
    }
    // The parent must give up its own copy of the write end. Otherwise read would wait forever,
    // instead of reporting the end of the pipe, if the child died early.
    close(told[1]);
    int heard = 0;
    // One byte stands for one finished append. When the pipe is closed too soon, read returns 0
    // and the loop ends with fewer than three heard.
    for (char done = 0; heard < kToldAppends && read(told[0], &done, 1) == 1;) ++heard;
    close(told[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer be in the middle of an append, so the file read
    // next does not change any more.
    waitpid(child, &status, 0);

    const std::string text = engine::DataFolder::ReadAll(kFailedFile).value_or("");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto lines = FileLines();
    ASSERT_EQ(heard, kToldAppends) << "the child died before it appended";
    // Event(0) and the three appends the child told of make at least four lines; how many more
    // there are depends on when the kill lands.
    ASSERT_GT(lines.size(), static_cast<std::size_t>(kToldAppends));
    // Comparing line by line finds a torn, missing or repeated append anywhere in the file, not
    // just at its end.
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], Event(static_cast<int>(i)));

    script->Reply("POST", "*", {.body = "ok"});
    RunToEnd(client->startFileUpload(), 100000);
    EXPECT_EQ(script->sent().size(), lines.size());
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
}

TEST_F(FailedRequestsTest, PassStoppedWithTheClientLeavesTheUnsentLinesForTheNextPass) {
    for (int level = 1; level <= 3; ++level) client->AppendFailedRequest(Event(level));
    script->Reply("POST", "*", {.body = "ok", .delayFrames = 3});
    client->StartSequence(client->startFileUpload());
    // At this point Event(1) has been answered, Event(2) is posted and waiting for its reply, and
    // Event(3) has not left yet.
    ASSERT_TRUE(engine().RunUntil([&] { return script->sent().size() == 2; }, 100));
    // The restart tears the client down while the second line is on its way.
    engine::DestroyImmediate(holder);
    Step();
    client = nullptr;

    holder = engine::GameObject::Create("CapturedDataInputHolder");
    client = holder->AddComponent<CapturedDataInput>();
    Step();
    // The new component does not have the values set on the old one, so the service address and
    // the token are given again before the pass.
    client->m_sDynamicURL = kService;
    client->m_sGameDynamicToken = kToken;
    // The pass now has to bring together the lines the stopped one left behind and a line appended
    // since.
    client->AppendFailedRequest(Event(4));
    RunToEnd(client->startFileUpload());

    EXPECT_EQ(CountBody(script->sent(), Event(1)), 1);
    // A request without an answer cannot be told from a lost one, so it is sent again; Event(1)
    // had its answer and is not.
    EXPECT_EQ(CountBody(script->sent(), Event(2)), 2) << "its answer never came";
    EXPECT_EQ(CountBody(script->sent(), Event(3)), 1);
    EXPECT_EQ(CountBody(script->sent(), Event(4)), 1);
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    EXPECT_FALSE(engine::DataFolder::Exists(CapturedDataInput::kFailedFileWorkName));
}

// Progress(3) gives level number 3 and save point L3Game. It has no blanks, so a blank put at its
// end is enough to tell two queued records of the same level apart.
std::string Progress(int level) {
    return R"({"UserResponse":{"LevelNumber":)" + std::to_string(level) +
           R"(,"SavePoint":"L)" + std::to_string(level) + R"(Game","FeedBackScore":[0,0,0]}})";
}

constexpr const char* kConfig = "https://cdn.product.test/config/u1";

// The reply hands back the same token and service address the tests use for Address, so the posts
// that follow the config request go where the tests look for them.
void ReplyConfig(engine::ScriptedTransport& script) {
    script.Reply("GET", kConfig,
                 {.body = std::string(R"({"code":200,"data":{"token":")") + kToken +
                          R"(","serviceURL":")" + kService + R"("}})"});
}

TEST_F(FailedRequestsTest, ProgressRecordsReachTheServiceInTheOrderTheyWereMade) {
    // Level 3's record is queued; its re-send fails, then level 4 is saved.
    client->AppendFailedRequest(Progress(3));
    client->AppendFailedRequest(Event(3));
    // The blank at the end makes this line differ from the first record of level 3 in the file, so
    // the order of the two can be checked.
    client->AppendFailedRequest(Progress(3) + " ");
    client->m_sGameConfigServerURL = kConfig;
    Global::CurrentLevelNumber() = 4;
    ReplyConfig(*script);
    // Progress records fail and events succeed, which shows whether a failure of one kind holds up
    // the other.
    script->Reply("POST", Address("UserResponse?sid="), {.status = 503});
    script->Reply("POST", Address("event?sid="), {.body = "ok"});
    RunToEnd(client->SaveOnServerOrLocal(4, "", "L4Game", false));

    // One failed record holds the later ones back; events still go.
    EXPECT_EQ(script->SentTo("POST", Address("UserResponse?sid=")).size(), 1u);
    EXPECT_EQ(script->SentTo("POST", Address("event?sid=")).size(), 1u);
    // Built by the client's own method with the arguments of the save, so that the expected line
    // has the text the save would have queued.
    const std::string level4 = client->savePointURL_NewJsonSchema(4, "", "L4Game", false, true);
    EXPECT_THAT(FileLines(), testing::ElementsAre(Progress(3), Progress(3) + " ", level4));

    // Clears both the posts and the 503, so the counts below belong to the second pass alone and
    // that pass meets a service that answers.
    script->ClearSent();
    script->ClearReplies();
    script->Reply("POST", "*", {.body = "ok"});
    RunToEnd(client->startFileUpload());
    const auto posts = script->SentTo("POST", Address("UserResponse?sid="));
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_THAT(posts[0].body, testing::HasSubstr(R"("LevelNumber":3)"));
    EXPECT_THAT(posts[1].body, testing::HasSubstr(R"("LevelNumber":3)"));
    EXPECT_THAT(posts[2].body, testing::HasSubstr(R"("LevelNumber":4)"));
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
}

TEST_F(FailedRequestsTest, WorkFileLeftByAStoppedPassIsSentFirstByTheNextSave) {
    // What a killed process leaves: the work file, and no failed-requests file.
    ASSERT_TRUE(engine::DataFolder::WriteAll(CapturedDataInput::kFailedFileWorkName,
                                             Event(1) + "\n"));
    // True although the failed-requests file does not exist: the work file alone is enough.
    EXPECT_TRUE(client->HasFailedRequests());
    client->m_sGameConfigServerURL = kConfig;
    ReplyConfig(*script);
    script->Reply("POST", "*", {.body = "ok"});
    RunToEnd(client->SaveOnServerOrLocal(3, "", "L3Game", false));

    const auto posts = script->SentTo("POST", "*");
    // One save leads to two posts, the line left over and then the save's own record, so the older
    // request arrives first.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].body, Event(1));
    EXPECT_EQ(posts[1].url, Address("UserResponse?sid="));
    EXPECT_FALSE(client->HasFailedRequests());
}

TEST_F(FailedRequestsTest, LineTheServiceTurnsDownForGoodIsKeptAsideAndNotSentAgain) {
    // A 400, 404 or 422 speaks about the request itself, which would fail again unchanged. A 401,
    // 408, 429 or 500 can pass with a new token or with time, so those lines stay queued.
    const struct {
        int status;
        bool keptAside;
    } cases[] = {{400, true}, {404, true}, {422, true}, {401, false},
                 {408, false}, {429, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        engine::DataFolder::Delete(kFailedFile);
        engine::DataFolder::Delete(CapturedDataInput::kFailedFileRejectedName);
        script->ClearReplies();
        script->Reply("POST", "*", {.status = c.status});
        // The status doubles as the level, which gives each case a body of its own. The list of
        // posts is not cleared between cases, and the counts still do not mix.
        client->AppendFailedRequest(Event(c.status));
        RunToEnd(client->startFileUpload());
        // The second pass tells the two outcomes apart: a line still queued is posted again and
        // counts 2, one kept aside stays at 1.
        RunToEnd(client->startFileUpload());

        // Adding 1 to the pointer passes the name without its first character.
        const auto kept = FileLines(CapturedDataInput::kFailedFileRejectedName + 1);
        if (c.keptAside) {
            EXPECT_THAT(kept, testing::ElementsAre(Event(c.status)));
            EXPECT_TRUE(FileLines().empty());
            EXPECT_EQ(CountBody(script->sent(), Event(c.status)), 1);
        } else {
            EXPECT_TRUE(kept.empty());
            EXPECT_THAT(FileLines(), testing::ElementsAre(Event(c.status)));
            EXPECT_EQ(CountBody(script->sent(), Event(c.status)), 2);
        }
    }
    EXPECT_TRUE(m_log.Contains("<FAILED REQUESTS> the service turned a request down for good"));
}

// A body goes to the queue only when its own send failed, and the next pass
// sends each queued body once: none is added by the queue.
TEST_F(FailedRequestsTest, OnlyABodyWhoseSendFailedIsQueuedAndThePassSendsItOnce) {
    constexpr const char* kConfig = "https://cdn.product.test/config/u1";
    // Both bodies are spelled as the queue stores them, blanks included. The event's timestamp is
    // compared as text too, so the clock must stand at that time.
    const std::string record =
        R"({"UserResponse":{"LevelNumber":3,"SavePoint":"L3Game", "FeedBackScore":[0, 0, 0]}})";
    const std::string event =
        R"({"userEvent":{"type":5,"level":3,"timestamp":"2024-12-31T23:59:59",)"
        R"("source":"Android","data": {"savepoint": "L3Game"}}})";
    const struct {
        int status;
        int sends;  // its own send and the pass's together
        bool queued;
        bool keptAside;
    } cases[] = {{200, 1, false, false}, {500, 2, true, false}, {404, 1, false, true}};
    for (const auto& c : cases) {
        for (const bool isRecord : {false, true}) {
            SCOPED_TRACE(std::to_string(c.status) + (isRecord ? " progress record" : " event"));
            const std::string& body = isRecord ? record : event;
            engine::DataFolder::Delete(kFailedFile);
            engine::DataFolder::Delete(CapturedDataInput::kFailedFileRejectedName);
            script->ClearReplies();
            script->ClearSent();
            // The score is global and becomes part of the record as FeedBackScore, so it has to
            // match the zeros in the expected text.
            Global::userFeedBackScore = {0, 0, 0};
            client->m_sGameConfigServerURL = kConfig;
            script->Reply("GET", kConfig,
                          {.body = std::string(R"({"code":200,"data":{"token":")") + kToken +
                                   R"(","serviceURL":")" + kService + R"("}})"});
            script->Reply("POST", "*", {.status = c.status, .body = "reply"});

            RunToEnd(isRecord ? client->SaveOnServerOrLocal(3, "", "L3Game", false)
                              : client->SavePointEventToServer_NewJsonSchema(5, 3, "L3Game"));
            const std::vector<std::string> none, justThis{body};
            // After a 404 the queue is empty just as after a 200; the check of the rejected file
            // at the end of the loop tells them apart.
            EXPECT_EQ(FileLines(), c.queued ? justThis : none);

            // The network is back: the next pass sends what waits, once.
            script->ClearReplies();
            script->Reply("POST", "*", {.body = "ok"});
            RunToEnd(client->startFileUpload());
            // A body may go out as written or, from the queue, without its blanks, so both
            // spellings are added up. They differ for the record and for the event, so no post is
            // counted twice.
            EXPECT_EQ(CountBody(script->sent(), body) +
                          CountBody(script->sent(), engine::RemoveBlanksOutsideStrings(body)),
                      c.sends);
            EXPECT_FALSE(client->HasFailedRequests());
            EXPECT_EQ(FileLines(CapturedDataInput::kFailedFileRejectedName + 1),
                      c.keptAside ? justThis : none);
        }
    }
}

TEST_F(FailedRequestsTest, WhileALineIsOnItsWayTheWorkFileHoldsJustTheLinesNotYetSent) {
    // Lines of no kind the service knows are dropped without a send; the
    // file the next pass would read has lost them by the time it waits.
    ASSERT_TRUE(engine::DataFolder::WriteAll(
        kFailedFile, Event(1) + "\nnot a request\n{\"other\":1}\n" + Event(2) + "\nunknown\n"));
    script->Reply("POST", "*", {.body = "ok", .delayFrames = 3});
    const engine::SequenceHandle pass = client->StartSequence(client->startFileUpload());
    ASSERT_TRUE(engine().RunUntil([&] { return script->sent().size() == 2; }, 100));
    // Event(2) stays in the file while it is on its way, so a stop now would not lose it. The line
    // "unknown" comes after it and has not been looked at yet.
    EXPECT_THAT(FileLines(CapturedDataInput::kFailedFileWorkName),
                testing::ElementsAre(Event(2), "unknown"));

    ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(pass); }, 100));
    ASSERT_EQ(script->sent().size(), 2u);
    EXPECT_EQ(script->sent()[0].body, Event(1));
    EXPECT_EQ(script->sent()[1].body, Event(2));
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    EXPECT_FALSE(engine::DataFolder::Exists(CapturedDataInput::kFailedFileWorkName));
}

TEST_F(FailedRequestsTest, EmptyFileIsDeletedAtOnce) {
    ASSERT_TRUE(engine::DataFolder::WriteAll(kFailedFile, ""));
    client->StartSequence(client->startFileUpload());
    // No frame has been stepped: the sequence runs inside StartSequence until its first wait, and
    // with an empty file it gets to its end.
    EXPECT_TRUE(client->bUploadFileComplete);
    EXPECT_FALSE(engine::DataFolder::Exists(kFailedFile));
    EXPECT_TRUE(script->sent().empty());
}

}  // namespace
