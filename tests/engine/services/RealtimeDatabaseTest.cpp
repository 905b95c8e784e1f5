// The realtime database: updates sent as a PATCH to a loopback server, or
// kept in a local file when no address is set.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"

namespace {

using engine::JsonRecord;
using engine::ServiceTask;
using testing_support::LoopbackServer;
using testing_support::WaitRealTime;

// A node with quotes to escape, keys containing spaces and an empty value. The expected JSON in
// the tests lists its members in the order they are added here.
JsonRecord LogNode() {
    JsonRecord node;
    node.Add("LogType", "Error")
        .Add("LogMessage", "<REGISTER_Error>: \"bad\" reply")
        .Add("Line 0", "Login.Update")
        .Add("Line 1", "");
    return node;
}

class RealtimeDatabaseTest : public testing_support::EngineTest {
protected:
    engine::RealtimeDatabase& database() { return engine::Services::database(); }
    // Updates end on a worker thread, so the wait runs on real time and not on engine frames. A
    // timeout only records a failure; the task is returned either way.
    std::shared_ptr<ServiceTask> UpdateAndWait(std::string_view path, JsonRecord values) {
        auto task = database().UpdateChildren(path, std::move(values));
        EXPECT_TRUE(WaitRealTime([&] { return task->IsDone(); }));
        return task;
    }

    LoopbackServer m_server;
};

TEST_F(RealtimeDatabaseTest, UpdateArrivesAsAPatchOfJsonAndEndsOnAWorker) {
    // The reply is registered under the plain path, while the request checked below carries the
    // path escaped and with its query.
    m_server.Reply("PATCH", "/TAVIK_Logs/BeforeLogin/2024-03-05T14:07:09+02:00.json", {200, "{}"});
    // This address ends in a slash and other tests use one without; the request path gets a single
    // leading slash in both cases.
    engine::Prefs::SetString(engine::kDatabaseUrlSetting, m_server.Url("/"));
    engine::Prefs::SetString(engine::kDatabaseAuthSetting, "db token/1");

    // The thread id is a plain variable. It is written before the atomic flag is set and read only
    // after the flag was seen, which is what makes reading it from the test thread correct.
    std::atomic<bool> ran{false};
    std::thread::id thread;
    auto task =
        database().UpdateChildren("TAVIK_Logs/BeforeLogin/2024-03-05T14:07:09+02:00/", LogNode());
    task->ContinueWith([&](std::shared_ptr<const ServiceTask>) {
        thread = std::this_thread::get_id();
        ran = true;
    });
    ASSERT_TRUE(WaitRealTime([&] { return ran.load(); }));

    // The continuation does not come back to the calling thread, so code in one must not assume it
    // runs there.
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_TRUE(task->isCompleted()) << (task->errors().empty() ? "" : task->errors()[0]);
    ASSERT_EQ(m_server.received().size(), 1u);
    const auto got = m_server.received()[0];
    // The trailing slash of the path is dropped and ".json" is appended. Segments and token are
    // percent-encoded: ":" becomes %3A, "+" becomes %2B, and in the token the space becomes %20
    // and the slash %2F.
    EXPECT_EQ(got.method, "PATCH");
    EXPECT_EQ(got.target,
              "/TAVIK_Logs/BeforeLogin/2024-03-05T14%3A07%3A09%2B02%3A00.json?auth=db%20token%2F1");
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.body, R"({"LogType":"Error","LogMessage":"<REGISTER_Error>: \"bad\" reply",)"
                        R"("Line 0":"Login.Update","Line 1":""})");
}

TEST_F(RealtimeDatabaseTest, RefusalsFaultTheTaskWithTheirMessage) {
    m_server.Reply("PATCH", "/TAVIK_Logs/u/t.json", {401, R"({"error":"Permission denied"})"});
    engine::Prefs::SetString(engine::kDatabaseUrlSetting, m_server.Url(""));
    auto refused = UpdateAndWait("TAVIK_Logs/u/t", LogNode());
    EXPECT_TRUE(refused->isFaulted());
    // The error is the HTTP status line, not the message in the reply's body.
    EXPECT_EQ(refused->errors(), std::vector<std::string>{"HTTP/1.1 401 Unauthorized"});

    // The address is read again for each update, so changing the setting redirects the client
    // already in use. No server listens on this port; the wording of the connection error is left
    // open and only has to be non-empty.
    engine::Prefs::SetString(engine::kDatabaseUrlSetting,
                             "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()));
    auto unreachable = UpdateAndWait("TAVIK_Logs/u/t", LogNode());
    EXPECT_TRUE(unreachable->isFaulted());
    ASSERT_EQ(unreachable->errors().size(), 1u);
    EXPECT_FALSE(unreachable->errors()[0].empty());
}

TEST_F(RealtimeDatabaseTest, InvalidPathsAreNeverSent) {
    engine::Prefs::SetString(engine::kDatabaseUrlSetting, m_server.Url(""));
    // Dots, hashes, dollar signs, square brackets and control characters are not allowed in a
    // path. The call still returns a task, which ends faulted, so callers find the refusal there.
    for (const char* path :
         {"TAVIK_Logs/zoe.b/t", "TAVIK_Logs/a#b", "TAVIK_Logs/$x", "a/[0]", "a/b\x01"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(UpdateAndWait(path, LogNode())->isFaulted());
    }
    // Keys of the values are held to the rule as well: the path is valid here, but the key
    // contains a dot.
    EXPECT_TRUE(UpdateAndWait("TAVIK_Logs/u", JsonRecord().Add("Line.0", "x"))->isFaulted());
    EXPECT_TRUE(m_server.received().empty());

    // Empty segments from leading, doubled or trailing slashes vanish, while colons and plus signs
    // are kept.
    EXPECT_EQ(engine::SplitDatabasePath("/TAVIK_Logs//u/2024-03-05T14:07:09+02:00/"),
              (std::vector<std::string>{"TAVIK_Logs", "u", "2024-03-05T14:07:09+02:00"}));
}

TEST_F(RealtimeDatabaseTest, WithoutAnAddressUpdatesGoToTheLocalFile) {
    // With no address set the update still completes. Each one becomes a line holding the path,
    // without its outer slashes, and the values; the second is appended after the first.
    EXPECT_TRUE(UpdateAndWait("/TAVIK_Logs/u/t/", LogNode())->isCompleted());
    EXPECT_TRUE(UpdateAndWait("TAVIK_Logs/v", JsonRecord().Add("LogType", "Log"))->isCompleted());

    const auto lines = engine::DataFolder::ReadLines(engine::kDatabaseFileName);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines,
              (std::vector<std::string>{
                  R"({"path":"TAVIK_Logs/u/t","values":{"LogType":"Error","LogMessage":)"
                  R"("<REGISTER_Error>: \"bad\" reply","Line 0":"Login.Update","Line 1":""}})",
                  R"({"path":"TAVIK_Logs/v","values":{"LogType":"Log"}})"}));
    EXPECT_TRUE(m_server.received().empty());
}

TEST(FakeRealtimeDatabaseTest, RecordsUpdatesAndFailsOnRequest) {
    engine::FakeRealtimeDatabase fake;
    // The failure makes the task end with these errors in this order, yet the update is recorded
    // all the same, so a test can check what was sent even when it was refused.
    fake.SetFailure({"Permission denied", "Disconnected"});
    auto task = fake.UpdateChildren("TAVIK_Logs/u/t", LogNode());
    ASSERT_TRUE(WaitRealTime([&] { return task->IsDone(); }));
    EXPECT_EQ(task->errors(), (std::vector<std::string>{"Permission denied", "Disconnected"}));
    ASSERT_EQ(fake.updates().size(), 1u);
    EXPECT_EQ(fake.updates()[0].path, "TAVIK_Logs/u/t");
    EXPECT_EQ(fake.updates()[0].json, engine::WriteJson(LogNode()));
}

}  // namespace
