// Remote configuration: the local client reading its file, the fake, and
// the thread a fetch's continuation runs on.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "support/EngineFixture.h"
#include "support/RealTimeWait.h"

namespace {

using namespace std::chrono_literals;
using engine::ConfigValue;
using engine::FetchFailureReason;
using engine::FetchStatus;
using engine::ServiceTask;
using engine::TaskStatus;
using testing_support::WaitRealTime;

// What a continuation saw, written on its thread and read once the task has ended.
struct ContinuationRecord {
    // Set last in the continuation and polled by the test. The other two members are plain, so
    // they may be read only after this one was seen as true.
    std::atomic<bool> ran{false};
    std::thread::id thread;
    TaskStatus status = TaskStatus::Running;

    ServiceTask::Continuation Make() {
        // The lambda keeps a pointer to this record, so the record has to stay alive and in place
        // until the continuation has run.
        return [this](std::shared_ptr<const ServiceTask> task) {
            thread = std::this_thread::get_id();
            status = task->status();
            // Storing the flag after the thread and the status publishes both to the thread that
            // waits; moved up, it would let the test read them half written.
            ran = true;
        };
    }
};

// Both value() calls throw std::bad_optional_access, on a failed lookup and on text that is no
// boolean. A test therefore fails in those cases instead of taking them for false.
bool AsBool(const engine::RemoteConfigService& config, std::string_view key) {
    return config.GetValue(key).value().AsBool().value();
}

class LocalRemoteConfigTest : public testing_support::EngineTest {
protected:
    LocalRemoteConfigTest() {
        m_clock = std::make_shared<engine::ManualWallClock>(
            engine::MakeUtcTimePoint(2024, 3, 5, 12, 0, 0));
        engine::WallClock::SetSource(m_clock);
        // The same name is used by WriteValues, so what a test writes there is what the next fetch
        // reads.
        engine::Prefs::SetString(engine::kRemoteConfigFileSetting, "remote_config.json");
        config().SetDefaults({{"active_game_version", "999.999.999"}, {"ReportError", "false"}});
    }

    engine::RemoteConfigService& config() { return engine::Services::remoteConfig(); }
    void WriteValues(std::string_view json) {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(engine::DataFolder::WriteAll("remote_config.json", json));
    }
    // The default expiry of zero makes each fetch read the file again instead of answering from
    // the last one.
    std::shared_ptr<ServiceTask> FetchAndWait(std::chrono::seconds expiry = 0s) {
        auto task = config().Fetch(expiry);
        EXPECT_TRUE(WaitRealTime([&] { return task->IsDone(); }));
        return task;
    }

    std::shared_ptr<engine::ManualWallClock> m_clock;
};

TEST_F(LocalRemoteConfigTest, FetchEndsOnAWorkerAndValuesWaitForActivation) {
    WriteValues(R"({"ReportError": true, "MsgOnReg": "yes", "MsgRegistration": "Get the app",
                    "ButtonConfirm": "", "limit": 12, "ratio": 0.25})");
    // The file already says true, but nothing has been fetched, so the default answers and is
    // named as the source.
    EXPECT_EQ(config().GetValue("ReportError")->source, engine::ConfigValueSource::Default);
    EXPECT_FALSE(AsBool(config(), "ReportError"));
    // A key without a value still yields a ConfigValue with empty text; the lookup itself does not
    // fail.
    EXPECT_EQ(config().GetValue("MsgRegistration")->AsString(), "");  // no value anywhere

    ContinuationRecord record;
    auto task = config().Fetch(0s);
    task->ContinueWith(record.Make());
    ASSERT_TRUE(WaitRealTime([&] { return record.ran.load(); }));

    EXPECT_NE(record.thread, std::this_thread::get_id());
    EXPECT_EQ(record.status, TaskStatus::Completed);
    const auto info = config().info();
    EXPECT_EQ(info.lastFetchStatus, FetchStatus::Success);
    // The clock moves only when a test advances it, so the times can be compared exactly.
    EXPECT_EQ(info.fetchTime, m_clock->Now());
    EXPECT_FALSE(AsBool(config(), "ReportError"));  // fetched, not yet in force

    // Activation puts the fetched values in force and reports whether there were any new ones, so
    // the second call returns false.
    EXPECT_TRUE(config().Activate());
    EXPECT_FALSE(config().Activate());
    EXPECT_TRUE(AsBool(config(), "ReportError"));
    // The text "yes" counts as true, just like the JSON literal used for ReportError.
    EXPECT_TRUE(AsBool(config(), "MsgOnReg"));
    EXPECT_EQ(config().GetValue("MsgRegistration")->AsString(), "Get the app");
    EXPECT_EQ(config().GetValue("limit")->AsLong(), 12);
    EXPECT_EQ(config().GetValue("ratio")->AsDouble(), 0.25);
    // The file has no such key, so the default survives the activation.
    EXPECT_EQ(config().GetValue("active_game_version")->AsString(), "999.999.999");
}

TEST_F(LocalRemoteConfigTest, CacheExpiryAnswersFromTheLastFetch) {
    WriteValues(R"({"ReportLog": "true"})");
    FetchAndWait();
    config().Activate();
    WriteValues(R"({"ReportLog": "false"})");

    // Ten minutes is within the one-hour expiry, so the fetch completes without reading the
    // changed file. An expiry of zero, further down, picks the change up.
    m_clock->Advance(10min);
    EXPECT_TRUE(FetchAndWait(1h)->isCompleted());
    EXPECT_FALSE(config().Activate());  // nothing new was fetched
    EXPECT_TRUE(AsBool(config(), "ReportLog"));

    EXPECT_TRUE(FetchAndWait(0s)->isCompleted());
    EXPECT_TRUE(config().Activate());
    EXPECT_FALSE(AsBool(config(), "ReportLog"));
    EXPECT_EQ(config().info().fetchTime, m_clock->Now());
}

TEST_F(LocalRemoteConfigTest, FailedFetchesFaultAndKeepTheValuesInForce) {
    WriteValues(R"({"ReportWarning": true})");
    FetchAndWait();
    config().Activate();

    // A null contents leaves the file as it is, for cases that fail because of the setting and not
    // because of what was written.
    struct Case {
        const char* setting;
        const char* contents;
        FetchFailureReason reason;
    };
    // A file that is missing counts as an Error; one that can be read but is not a JSON object is
    // Invalid, whether it holds an array or broken text.
    const Case cases[] = {
        {"missing.json", nullptr, FetchFailureReason::Error},
        {"remote_config.json", "[1, 2]", FetchFailureReason::Invalid},
        {"remote_config.json", "{broken", FetchFailureReason::Invalid},
        {"", nullptr, FetchFailureReason::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The setting is looked up at each fetch, so every case takes effect on the same client.
        engine::Prefs::SetString(engine::kRemoteConfigFileSetting, c.setting);
        if (c.contents) WriteValues(c.contents);
        auto task = FetchAndWait();
        EXPECT_TRUE(task->isFaulted());
        EXPECT_FALSE(task->errors().empty());
        EXPECT_EQ(config().info().lastFetchStatus, FetchStatus::Failure);
        EXPECT_EQ(config().info().lastFetchFailureReason, c.reason);
        // A failed fetch leaves nothing to activate, and the value put in force before the loop
        // holds through every case.
        EXPECT_FALSE(config().Activate());
        EXPECT_TRUE(AsBool(config(), "ReportWarning"));
    }
}

TEST_F(LocalRemoteConfigTest, ContinuationAttachedAfterTheEndStillRunsOnAWorker) {
    WriteValues("{}");
    auto task = FetchAndWait();
    ContinuationRecord record;
    task->ContinueWith(record.Make());
    ASSERT_TRUE(WaitRealTime([&] { return record.ran.load(); }));
    // Attaching to a finished task does not run the continuation inline on the caller, so code
    // behaves the same whether it attaches early or late.
    EXPECT_NE(record.thread, std::this_thread::get_id());
}

TEST(ConfigValueTest, ReadsEachTypeOrFails) {
    struct Case {
        const char* text;
        std::optional<bool> asBool;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
    };
    // The whole text has to parse: "12abc" and " 7" fail for all three types. "1" and "0" are both
    // booleans and numbers, "42" is only a number, and "-3.5" is no integer. The largest 64-bit
    // integer fits exactly as a long but is rounded as a double, as is the literal it is compared
    // with.
    const Case cases[] = {
        {"", false, 0, 0.0},
        {"true", true, std::nullopt, std::nullopt},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"off", false, std::nullopt, std::nullopt},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"42", std::nullopt, 42, 42.0},
        {"-3.5", std::nullopt, std::nullopt, -3.5},
        {"9223372036854775807", std::nullopt, INT64_MAX, 9223372036854775807.0},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {" 7", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const ConfigValue value{c.text};
        // The text is printed on failure, since the rows share these three checks.
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
        EXPECT_EQ(value.AsDouble(), c.asDouble) << c.text;
    }
}

// Built on the plain gtest base, because the fake is used directly and not through an engine.
class FakeRemoteConfigTest : public ::testing::Test {
protected:
    engine::FakeRemoteConfig m_fake;
};

TEST_F(FakeRemoteConfigTest, HeldFetchEndsOnAnotherThreadWithTheOutcomeSet) {
    // Holding must be on before the fetch starts, so that the state in between can be observed.
    m_fake.SetHoldFetches(true);
    // A cancelled task whose fetch information reads success: the values still arrive.
    m_fake.SetOutcome({TaskStatus::Cancelled,
                       {FetchStatus::Success, FetchFailureReason::None, {}, {}},
                       {{"ReportException", "true"}}});
    ContinuationRecord record;
    auto task = m_fake.Fetch(0s);
    task->ContinueWith(record.Make());
    m_fake.Drain();
    // The held fetch has not ended after the drain: its continuation has not run and the status
    // reads pending.
    EXPECT_FALSE(record.ran);
    EXPECT_EQ(m_fake.info().lastFetchStatus, FetchStatus::Pending);

    m_fake.CompleteHeldFetches();
    ASSERT_TRUE(WaitRealTime([&] { return record.ran.load(); }));
    EXPECT_NE(record.thread, std::this_thread::get_id());
    EXPECT_EQ(record.status, TaskStatus::Cancelled);
    // Whether the values arrive depends on the fetch information, not on how the task ended.
    EXPECT_TRUE(m_fake.Activate());
    EXPECT_TRUE(AsBool(m_fake, "ReportException"));
    // The fake notes the expiry of each fetch it was asked for.
    EXPECT_EQ(m_fake.fetchCalls(), std::vector<std::chrono::seconds>{0s});
}

TEST_F(FakeRemoteConfigTest, ThrottledFetchBringsNothingNew) {
    const auto until = engine::MakeUtcTimePoint(2024, 3, 5, 13, 0, 0);
    // The reverse of the held case: the task completes, but the fetch information reads failure,
    // so the values given here are not delivered and there is nothing to activate.
    m_fake.SetOutcome({TaskStatus::Completed,
                       {FetchStatus::Failure, FetchFailureReason::Throttled, until, {}},
                       {{"ReportLog", "true"}}});
    auto task = m_fake.Fetch(0s);
    ASSERT_TRUE(WaitRealTime([&] { return task->IsDone(); }));
    EXPECT_EQ(m_fake.info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(m_fake.info().throttledEndTime, until);
    EXPECT_FALSE(m_fake.Activate());
    EXPECT_FALSE(AsBool(m_fake, "ReportLog"));
}

TEST_F(FakeRemoteConfigTest, LookupAndStartFailuresAreTheTestsToCall) {
    m_fake.SetDefaults({{"active_game_version", "999.999.999"}});
    m_fake.FailLookup("ReportAssert");
    // A failed lookup gives no ConfigValue at all, unlike a key without a value, and it affects
    // only the key named.
    EXPECT_EQ(m_fake.GetValue("ReportAssert"), std::nullopt);
    EXPECT_EQ(m_fake.GetValue("active_game_version")->AsString(), "999.999.999");

    m_fake.FailNextFetchStart("no client");
    // The failure is thrown by Fetch itself, so there is no task to inspect and callers have to
    // catch it.
    EXPECT_THROW(m_fake.Fetch(0s), std::runtime_error);
    auto task = m_fake.Fetch(0s);  // only the next one
    ASSERT_TRUE(WaitRealTime([&] { return task->IsDone(); }));
    EXPECT_TRUE(task->isCompleted());
}

}  // namespace
