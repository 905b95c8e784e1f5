// User events: each type's exact body, and what is queued when it cannot be sent.

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/DataFolder.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;

namespace {

// Sends user events through the client's step sequences and checks the JSON posted, the lines left
// in the queue file and what reaches the log. Offline, level and save point events go to the queue
// without a request, while the questionnaire is posted all the same and queued when that fails.
// The last two tests look at sends in flight: each judges its own reply, and its line stays in the
// queue until the reply arrives. The stamp has whole seconds because the fixture's clock reads
// 23:59:59.9 and the fraction is cut off; rounding would give the next year.
constexpr const char* kStamp = R"("timestamp":"2024-12-31T23:59:59")";

using UserEventsTest = OnlineTest;

TEST_F(UserEventsTest, EachTypeLeavesWithItsExactBody) {
    const struct {
        const char* name;
        std::function<engine::StepSequence(CapturedDataInput&)> send;
        std::string body;
    } cases[] = {
        {"level start",
         [](auto& c) { return c.SaveLevelStartEndEventToServer_NewJsonSchema(2, 1); },
         std::string(R"({"userEvent":{"type":2,"level":1,)") + kStamp + R"(,"source":"Android"}})"},
        {"level end", [](auto& c) { return c.SaveLevelStartEndEventToServer_NewJsonSchema(3, 7); },
         std::string(R"({"userEvent":{"type":3,"level":7,)") + kStamp + R"(,"source":"Android"}})"},
        {"save point",
         [](auto& c) { return c.SavePointEventToServer_NewJsonSchema(5, 3, "L3GameMid1"); },
         std::string(R"({"userEvent":{"type":5,"level":3,)") + kStamp +
             R"(,"source":"Android","data": {"savepoint": "L3GameMid1"}}})"},
        {"questionnaire",
         [](auto& c) {
             // The first two numbers are the type and the level, and the other nine are the
             // answers in order: 1, 4, then 0 to 3 gives "type":1, "level":4 and the list
             // [0,1,2,3,0,1,2,3,3].
             return c.SaveUserPHQAEventToServer_NewJsonSchema(1, 4, 0, 1, 2, 3, 0, 1, 2, 3, 3);
         },
         std::string(
             R"({"userEvent":{"type":1,"data":{"answers":[0,1,2,3,0,1,2,3,3]},"level":4,)") +
             kStamp + R"(,"source":"Android"}})"},
    };
    script->Reply("POST", Address("event?sid="), {.body = "stored"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size check and the sent()[0] lookups below count on this case's request being the
        // only one.
        script->ClearSent();
        RunToEnd(c.send(*client));
        ASSERT_EQ(script->sent().size(), 1u);
        EXPECT_EQ(script->sent()[0].url, Address("event?sid="));
        EXPECT_EQ(script->sent()[0].body, c.body);
        EXPECT_EQ(script->sent()[0].Header("Content-Type"), "application/json");
        ASSERT_NE(client->m_sSaveURLReturn, nullptr);
        EXPECT_TRUE(client->m_sSaveURLReturn->isDone());
    }
    // All four types log their reply under this one tag, so the count equals the number of cases.
    EXPECT_EQ(m_log.Count("<EVENT_PHQ>:stored"), 4);
    std::vector<std::string> hostCalls;
    for (const auto& call : platform->CallsOf(engine::PlatformCall::Kind::HostPageCall)) {
        hostCalls.push_back(call.target + "(" + call.argument + ")");
    }
    // Each send also calls the host page once, and the number in the argument is the event type,
    // in the order of the cases.
    EXPECT_THAT(hostCalls,
                testing::ElementsAre("gamelog(Middle... = 2)", "gamelog(Middle... = 3)",
                                     "gamelog(Middle... = 5)", "gamelog(Middle... = 1)"));
    EXPECT_TRUE(FileLines().empty());
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("[0,1,2,3,0,1,2,3,3]")));
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr(kToken)));

    // The source field is filled from this member. When it is empty the field stays, with an empty
    // value, so the shape of the body does not change.
    client->platform_type = "";
    EXPECT_THAT(client->GetUserLevelStartEndEventPostURL_NewJsonSchema(2, 1),
                testing::EndsWith(R"("source":""}})"));
}

TEST_F(UserEventsTest, OfflineLevelEndIsQueuedAfterAnalyticsAndTheResearchUpload) {
    StartAnalytics();
    client->isVidiveUser = true;
    // An earlier request is put here so that the null check below shows that an offline send
    // clears it; otherwise a stale result could pass for that of the new event.
    client->m_sSaveURLReturn = engine::Http::Get("https://old.test/");
    SetReachable(false);
    Step();
    // Drops the request to old.test and anything sent during start-up, so the totals below count
    // only what the four events cause.
    script->ClearSent();

    RunToEnd(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 5));
    RunToEnd(client->SaveLevelStartEndEventToServer_NewJsonSchema(2, 6));
    // Type 5 through the level function is queued like the others but has no analytics name, which
    // is why only two names are expected for four events.
    RunToEnd(client->SaveLevelStartEndEventToServer_NewJsonSchema(5, 6));
    RunToEnd(client->SavePointEventToServer_NewJsonSchema(5, 6, "L6GameMid3"));

    EXPECT_THAT(analytics->EventNames(), testing::ElementsAre("LevelEnd_5", "LevelStart_6"));
    // Only the research platform's sign-in went out, for the one level end.
    EXPECT_EQ(script->SentTo("POST", "https://auth.test/*").size(), 1u);
    EXPECT_EQ(script->sent().size(), 1u);
    EXPECT_EQ(client->m_sSaveURLReturn, nullptr);
    const auto lines = FileLines();
    // Guards the indexing that follows. The lines stand in the order in which the events were
    // saved.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], testing::StartsWith(R"({"userEvent":{"type":3,"level":5,)"));
    EXPECT_THAT(lines[2], testing::StartsWith(R"({"userEvent":{"type":5,"level":6,)"));
    EXPECT_THAT(lines[3], testing::HasSubstr(R"("data": {"savepoint": "L6GameMid3"})"));
    EXPECT_TRUE(m_log.Contains("<EVENT LEVEL START / END - On File: No Connection>:"));
}

TEST_F(UserEventsTest, QuestionnaireIsPostedEvenOfflineAndQueuedWhenItFails) {
    SetReachable(false);
    // Fails without any HTTP status, unlike the 500 used in the next test; both have to leave the
    // event in the queue.
    script->Fail("POST", "*", "Could not resolve host");
    RunToEnd(client->SaveUserPHQAEventToServer_NewJsonSchema(1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 2));
    EXPECT_EQ(script->sent().size(), 1u);
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(testing::HasSubstr(R"("answers":[3,3,3,3,3,3,3,3,2])")));
    EXPECT_TRUE(m_log.Contains("<EVENT_PHQ - On File: No Connection>:"));
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("3,3,3,3,3,3,3,3,2")));
}

TEST_F(UserEventsTest, EachSendJudgesItsOwnRequest) {
    // Replies are used up in order: the first POST gets the 500 after three frames, the second the
    // 200 after one. The second send thus finishes first, while m_sSaveURLReturn already points to
    // its request. If the first send judged that shared member, it would see a success and lose
    // its line.
    script->Reply("POST", "*", {.status = 500, .delayFrames = 3});
    script->Reply("POST", "*", {.status = 200, .delayFrames = 1});
    const auto first =
        client->StartSequence(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 2));
    const auto second =
        client->StartSequence(client->SavePointEventToServer_NewJsonSchema(5, 2, "levelEnd"));
    ASSERT_TRUE(engine().RunUntil(
        [&] { return !engine().IsSequenceRunning(first) && !engine().IsSequenceRunning(second); },
        50));
    EXPECT_THAT(FileLines(),
                testing::ElementsAre(testing::StartsWith(R"({"userEvent":{"type":3,"level":2,)")));
    ASSERT_NE(client->m_sSaveURLReturn, nullptr);
    EXPECT_TRUE(client->m_sSaveURLReturn->error().empty());
}

TEST_F(UserEventsTest, EventInFlightIsAlreadyQueuedAndLeavesTheQueueOnceItArrives) {
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "POST answered" : "client torn down first");
        engine::DataFolder::Delete(kFailedFile);
        script->ClearSent();
        script->ClearReplies();
        // The delay of six frames keeps the POST open while the queue is inspected and the upload
        // pass runs.
        script->Reply("POST", "*", {.body = "ok", .delayFrames = 6});
        const auto send =
            client->StartSequence(client->SaveLevelStartEndEventToServer_NewJsonSchema(3, 2));
        Step();
        const auto lines = FileLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], testing::StartsWith(R"({"userEvent":{"type":3,"level":2,)"));

        // A pass meanwhile leaves the line to the send that owns it.
        client->StartSequence(client->startFileUpload());
        Step();
        // The pass finds the line in the file but must not send it, or the service would receive
        // the event twice.
        EXPECT_EQ(script->sent().size(), 1u);

        if (arrives) {
            ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(send); }, 50));
            Step(2);
            EXPECT_TRUE(FileLines().empty());
            EXPECT_EQ(script->sent().size(), 1u);
        } else {
            // What the restart does when its bounded wait gives up.
            client->unLoadAllContent();
            engine::DestroyImmediate(holder);
            // Goes past the reply's delay of six frames, so a late answer would have had time to
            // remove the line.
            Step(10);
            EXPECT_THAT(FileLines(), testing::ElementsAre(lines[0]));
            // The fixture's holder and client would otherwise still point to destroyed objects
            // when later code uses them.
            holder = engine::GameObject::Create("CapturedDataInputHolder");
            client = holder->AddComponent<CapturedDataInput>();
            Step();
        }
    }
}

}  // namespace
