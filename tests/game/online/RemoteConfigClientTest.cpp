/*
 * Checks how a fetch of remote settings ends and which values can be read afterwards, with a fake
 * service in place of the real one. A test gives the fake an outcome, calls FetchRemote with a
 * callback that records the result, and runs frames until that result is back on the main thread.
 * The client keeps its state in statics, so SetUp resets them before it installs a new fake. Only
 * a fetch whose status is success puts new values in force; the reported result is a separate
 * matter and can be true without them.
 */
#include "game/online/RemoteConfigClient.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/state/MainThreadDispatcher.h"
#include "support/EngineFixture.h"

namespace {

using engine::FakeRemoteConfig;
using engine::FetchFailureReason;
using engine::FetchStatus;
using engine::TaskStatus;

struct Result {
    bool success;
    std::string message;
    // Lets whole lists of results be compared, which checks the number of callbacks, their order
    // and their content at once.
    friend bool operator==(const Result&, const Result&) = default;
};

class RemoteConfigClientTest : public testing_support::EngineTest {
protected:
    // Also run again by a table's case, to start it afresh.
    void SetUp() override {
        // Clears the values in force and the mark of a running fetch, which would otherwise pass
        // from one case to the next.
        engine::Statics::ResetAll();
        fake = std::make_shared<FakeRemoteConfig>();
        engine().GetModule<engine::ServicesModule>().SetRemoteConfig(fake);
    }
    void TearDown() override {
        // Lets the fake finish its pending work while the engine still exists.
        fake->Drain();
        EngineTest::TearDown();
    }
    // Frames until the worker's completion has come back to the main thread.
    void Settle() {
        // The number of rounds is fixed, so this also returns while a fetch is being held. Several
        // rounds leave room for a completion that needs more than one frame to arrive.
        for (int i = 0; i < 4; ++i) {
            fake->Drain();
            Step();
        }
    }
    // The callback keeps a reference to the caller's list, so the list must live until the fetch
    // has reported. The tests settle before it goes out of scope.
    RemoteConfigClient::Completion Record(std::vector<Result>& into) {
        return [&into](bool success, const std::string& message) {
            into.push_back({success, message});
        };
    }

    std::shared_ptr<FakeRemoteConfig> fake;
};

TEST_F(RemoteConfigClientTest, BeforeAnyFetchEverySwitchIsOffAndEveryTextEmpty) {
    // The switches are joined by "or", so a single one that is on fails the check.
    EXPECT_FALSE(RemoteConfigClient::ReportException() || RemoteConfigClient::ReportError() ||
                 RemoteConfigClient::ReportAssert() || RemoteConfigClient::ReportWarning() ||
                 RemoteConfigClient::ReportLog() || RemoteConfigClient::IsMessageOn() ||
                 RemoteConfigClient::IsMessageOnAtRegistration());
    EXPECT_EQ(RemoteConfigClient::RegistrationMsgTitle(), "");
    EXPECT_EQ(RemoteConfigClient::RegistrationMsg(), "");
    EXPECT_EQ(RemoteConfigClient::ConfirmButton(), "");
    EXPECT_EQ(RemoteConfigClient::CloseButton(), "");
}

TEST_F(RemoteConfigClientTest, OutcomeFollowsTheLastFetchStatus) {
    // The state of the task, the status of the last fetch and the reason for its failure are set
    // independently, so that a row can let them disagree.
    struct Case {
        const char* name;
        TaskStatus task;
        FetchStatus status;
        FetchFailureReason reason;
        Result result;
        bool activated;
    };
    // The status is looked at first: success wins even over a cancelled task. After a failure, the
    // reasons Error and Invalid give their own texts. With another reason the task decides, and a
    // completed task then reports true although no values were put in force.
    const Case cases[] = {
        {"success",
         TaskStatus::Completed,
         FetchStatus::Success,
         FetchFailureReason::None,
         {true, ""},
         true},
        {"cancelled task, success status",
         TaskStatus::Cancelled,
         FetchStatus::Success,
         FetchFailureReason::None,
         {true, ""},
         true},
        {"faulted",
         TaskStatus::Faulted,
         FetchStatus::Failure,
         FetchFailureReason::Error,
         {false, "Fetch failed"},
         false},
        {"invalid",
         TaskStatus::Completed,
         FetchStatus::Failure,
         FetchFailureReason::Invalid,
         {false, "Invalid Fetch"},
         false},
        {"throttled",
         TaskStatus::Completed,
         FetchStatus::Failure,
         FetchFailureReason::Throttled,
         {true, ""},
         false},
        {"other reason",
         TaskStatus::Completed,
         FetchStatus::Failure,
         FetchFailureReason::None,
         {true, ""},
         false},
        {"faulted, other reason",
         TaskStatus::Faulted,
         FetchStatus::Failure,
         FetchFailureReason::None,
         {false, "Fetch encountered an error."},
         false},
        {"cancelled, other reason",
         TaskStatus::Cancelled,
         FetchStatus::Failure,
         FetchFailureReason::None,
         {false, "Fetch canceled."},
         false},
        {"pending",
         TaskStatus::Completed,
         FetchStatus::Pending,
         FetchFailureReason::None,
         {false, "Latest Fetch call still pending."},
         false},
        {"no fetch yet",
         TaskStatus::Completed,
         FetchStatus::NoFetchYet,
         FetchFailureReason::None,
         {false, "Unknow Fetch Result"},
         false},
    };
    for (const Case& c : cases) {
        // A fresh start for each row. Without it the values put in force by the first row would
        // still be read in the rows that expect none, and the calls to the fake would add up.
        SetUp();
        FakeRemoteConfig::Outcome outcome;
        outcome.task = c.task;
        outcome.info.lastFetchStatus = c.status;
        outcome.info.lastFetchFailureReason = c.reason;
        // The same values are on offer in each row, so whether they can be read afterwards depends
        // only on whether the fetch put them in force.
        outcome.values = {{"ReportLog", "true"}, {"MsgTitleRegistration", "New app"}};
        fake->SetOutcome(outcome);
        std::vector<Result> results;
        RemoteConfigClient::FetchRemote(Record(results));
        EXPECT_TRUE(results.empty()) << c.name << ": FetchRemote returns at once";
        Settle();
        // A list with one element also proves that the callback ran exactly once.
        EXPECT_EQ(results, std::vector<Result>{c.result}) << c.name;
        EXPECT_EQ(RemoteConfigClient::ReportLog(), c.activated) << c.name;
        EXPECT_EQ(RemoteConfigClient::RegistrationMsgTitle(), c.activated ? "New app" : "")
            << c.name;
        // The mark has to be cleared after failures too, since a fetch is refused while it is set.
        EXPECT_FALSE(RemoteConfigClient::isFatching) << c.name;
        EXPECT_EQ(fake->fetchCalls(), std::vector<std::chrono::seconds>{std::chrono::seconds(0)})
            << c.name;
        // The defaults are handed over whatever the outcome of the fetch.
        EXPECT_EQ(fake->defaults().at("active_game_version"), "999.999.999") << c.name;
    }
}

TEST_F(RemoteConfigClientTest, ThrottledFetchKeepsTheValuesInForce) {
    // Task and status are left at the fake's own settings, which stand for a successful fetch.
    FakeRemoteConfig::Outcome good;
    good.values = {{"MsgOnReg", "true"}};
    fake->SetOutcome(good);
    std::vector<Result> results;
    RemoteConfigClient::FetchRemote(Record(results));
    Settle();
    // Without a value in force the comparison after the second fetch would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(RemoteConfigClient::IsMessageOnAtRegistration());

    FakeRemoteConfig::Outcome throttled;
    throttled.info = {FetchStatus::Failure, FetchFailureReason::Throttled, {}, {}};
    fake->SetOutcome(throttled);
    RemoteConfigClient::FetchRemote(Record(results));
    Settle();
    // The caller is told of a success although nothing new arrived; the throttling shows only in
    // the log.
    EXPECT_EQ(results.back(), (Result{true, ""}));
    EXPECT_TRUE(RemoteConfigClient::IsMessageOnAtRegistration());
    EXPECT_TRUE(m_log.Contains("Fetch throttled until "));
}

TEST_F(RemoteConfigClientTest, ASecondFetchWhileOneRunsIsRefusedAtOnce) {
    // Keeps the first fetch running across frames, so that the second call really meets it.
    fake->SetHoldFetches(true);
    std::vector<Result> first, second;
    RemoteConfigClient::FetchRemote(Record(first));
    Settle();
    RemoteConfigClient::FetchRemote(Record(second));
    Settle();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second,
              (std::vector<Result>{{false, "A process of fetching remote config is running."}}));
    fake->CompleteHeldFetches();
    Settle();
    EXPECT_EQ(first, (std::vector<Result>{{true, ""}}));
    // The end of the first fetch must not call the refused caller a second time, and the refused
    // call never reached the service.
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(fake->fetchCalls().size(), 1u);
}

TEST_F(RemoteConfigClientTest, AFetchThatCannotStartReportsItsFailure) {
    // Only the next start fails, so the second fetch in this test can show that the client has
    // recovered.
    fake->FailNextFetchStart("client not ready");
    std::vector<Result> results;
    RemoteConfigClient::FetchRemote(Record(results));
    Settle();
    EXPECT_EQ(results, (std::vector<Result>{{false, "client not ready"}}));
    EXPECT_FALSE(RemoteConfigClient::isFatching);
    RemoteConfigClient::FetchRemote(Record(results));
    Settle();
    EXPECT_EQ(results.back(), (Result{true, ""})) << "the next fetch runs normally";
}

TEST_F(RemoteConfigClientTest, GettersFallBackOnlyWhenReadingFails) {
    FakeRemoteConfig::Outcome outcome;
    // "Huge" is 2^32 + 2, which would wrap to 2 if cut to 32 bits. "Vast" lies beyond the largest
    // float, about 3.4e38.
    outcome.values = {{"ReportError", "maybe"}, {"Count", "7"},   {"Ratio", "0.5"},
                      {"Word", "x"},            {"Huge", "4294967298"}, {"Vast", "1e39"}};
    fake->SetOutcome(outcome);
    std::vector<Result> results;
    RemoteConfigClient::FetchRemote(Record(results));
    Settle();
    // Makes the reading of this one key fail, which is a different case from a key without a
    // value: the first gives the caller's fallback, the second gives false even though the
    // fallback is true.
    fake->FailLookup("ReportWarning");
    EXPECT_TRUE(RemoteConfigClient::GetBool("ReportWarning", true));
    EXPECT_TRUE(RemoteConfigClient::GetBool("ReportError", true)) << "a text that is no bool";
    EXPECT_FALSE(RemoteConfigClient::GetBool("Unknown", true))
        << "no value reads as the empty value";
    EXPECT_EQ(RemoteConfigClient::GetInt("Count", -1), 7);
    EXPECT_EQ(RemoteConfigClient::GetInt("Word", -1), -1);
    EXPECT_FLOAT_EQ(RemoteConfigClient::GetFloat("Ratio", 0), 0.5f);
    // A number its type cannot hold is no value of that type.
    EXPECT_EQ(RemoteConfigClient::GetInt("Huge", -1), -1);
    EXPECT_EQ(RemoteConfigClient::GetFloat("Vast", -1.f), -1.f);
    // The fetch brought no value for this key, so the default handed over earlier answers, not the
    // caller's fallback.
    EXPECT_EQ(RemoteConfigClient::GetString("active_game_version", "?"), "999.999.999");
}

}  // namespace
