// The scripted transport, and the fixed point of the frame at which requests
// are seen done (deterministic here, since the script counts frames).

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "support/EngineFixture.h"

namespace {

using engine::Http;
using engine::HttpModule;
using engine::HttpRequestData;
using engine::ScriptedReply;
using engine::ScriptedTransport;

// Swaps the network for a script, so replies come after a known number of frames and the addresses
// in these tests are never contacted.
class ScriptedTransportTest : public testing_support::EngineTest {
protected:
    ScriptedTransportTest() {
        // The test shares ownership with the module, so it can add rules and read the log after
        // handing the transport over.
        m_script = std::make_shared<ScriptedTransport>();
        engine().GetModule<HttpModule>().SetTransport(m_script);
    }

    std::shared_ptr<ScriptedTransport> m_script;
};

TEST_F(ScriptedTransportTest, LogsEachRequestAsSent) {
    Http::Send(HttpRequestData::Post("https://svc.test/event?sid=T", R"({"userEvent":{}})",
                                     "application/json")
                   .WithHeader("Accept", "application/json")
                   .WithTimeout(5));
    Http::Get("https://svc.test/Character?sid=T");

    // The log is filled on sending: no frame has been stepped, and the returned requests were not
    // kept.
    ASSERT_EQ(m_script->sent().size(), 2u);
    const auto& post = m_script->sent()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "https://svc.test/event?sid=T");
    EXPECT_EQ(post.body, R"({"userEvent":{}})");
    // Header names are found whatever their case, as HTTP requires.
    EXPECT_EQ(post.Header("content-type"), "application/json");
    EXPECT_EQ(post.Header("Accept"), "application/json");
    EXPECT_EQ(post.timeoutSeconds, 5);
    EXPECT_EQ(m_script->SentTo("GET", "*/Character?*").size(), 1u);
}

TEST_F(ScriptedTransportTest, RepliesByMethodAndPatternNewestRuleFirst) {
    m_script->Reply("GET", "https://svc.test/*", {.status = 200, .body = "any"});
    // Both GET rules match the address of the first request; the one added later wins, so special
    // cases go after general ones.
    m_script->Reply("GET", "*/UserResponse?*", {.status = 401, .body = "denied"});
    m_script->Fail("POST", "*", "Could not resolve host");

    auto specific = Http::Get("https://svc.test/UserResponse?sid=T");
    auto general = Http::Get("https://svc.test/Character?sid=T");
    auto post = Http::Send(
        HttpRequestData::Post("https://svc.test/UserResponse?sid=T", "{}", "application/json"));
    // No GET rule covers this host and the catch-all is for POST only. The request fails, and its
    // error must not repeat the token from the address.
    auto unmatched = Http::Get("https://other.test/?token=SECRET");
    // Replies without a delay are delivered within a single step.
    Step();

    EXPECT_EQ(specific->error(), "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(specific->text(), "denied");
    EXPECT_EQ(general->error(), "");
    EXPECT_EQ(general->text(), "any");
    EXPECT_EQ(post->error(), "Could not resolve host");
    EXPECT_EQ(post->responseCode(), 0);
    EXPECT_NE(unmatched->error(), "");
    EXPECT_EQ(unmatched->error().find("SECRET"), std::string::npos);
}

TEST_F(ScriptedTransportTest, QueuedRepliesAreUsedInOrderAndTheLastOneRepeats) {
    // Rules with the same method and pattern line up in a queue and do not replace each other.
    // Four requests meet three replies, so the fourth gets "steady" again.
    m_script->Reply("GET", "*/config", {.status = 500});
    m_script->Reply("GET", "*/config", {.status = 200, .body = "first good"});
    m_script->Reply("GET", "*/config", {.status = 200, .body = "steady"});

    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        auto request = Http::Get("https://cfg.test/config");
        Step();
        // Puts errors and bodies in one list, so a single comparison covers the order of both.
        seen.push_back(request->error().empty() ? request->text() : request->error());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"HTTP/1.1 500 Internal Server Error", "first good",
                                              "steady", "steady"}));
}

TEST_F(ScriptedTransportTest, DelayIsCountedInFrames) {
    m_script->Reply("GET", "*", {.body = "late", .delayFrames = 3});
    auto request = Http::Get("https://svc.test/x");
    int frames = 0;
    // The cap ends the loop even if the request never completes; the count below then fails.
    while (!request->isDone() && frames < 10) {
        Step();
        ++frames;
    }
    // The delay comes on top of the step that an undelayed reply needs: 3 + 1 = 4.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(request->text(), "late");
}

// Records in which frame phase a request was first seen done.
class RequestWatcher : public engine::Component {
public:
    std::shared_ptr<engine::HttpRequest> request;
    // Zero means "not yet" in all three frame numbers, which is also how the checks below keep
    // only the first sighting.
    std::uint64_t sentFrame = 0;
    std::uint64_t doneInFixedUpdate = 0;
    std::uint64_t doneInUpdate = 0;

    void FixedUpdate() override {
        if (request && request->isDone() && !doneInFixedUpdate) doneInFixedUpdate = Frame();
    }
    void Update() override {
        // Sending and checking sit in separate branches, so the frame that sends never looks for
        // the reply.
        if (!request) {
            request = Http::Get("https://svc.test/ping");
            sentFrame = Frame();
        } else if (request->isDone() && !doneInUpdate) {
            doneInUpdate = Frame();
        }
    }

private:
    static std::uint64_t Frame() { return engine::Engine::Current().clock().frameCount; }
};

TEST_F(ScriptedTransportTest, RequestsAreSeenDoneFromTheNextFramesUpdate) {
    m_script->Reply("GET", "*", {.body = "pong"});
    engine().SetFrameTime(0.02f);  // one physics step per frame
    auto* watcher = engine().CreateObject("Watcher")->AddComponent<RequestWatcher>();

    // Sending in frame n and the last sighting in n + 2 take three frames; the fourth is slack.
    Step(4);

    ASSERT_NE(watcher->sentFrame, 0u);
    EXPECT_EQ(watcher->doneInUpdate, watcher->sentFrame + 1);
    // The physics step of that frame ran before the completion point.
    EXPECT_EQ(watcher->doneInFixedUpdate, watcher->sentFrame + 2);
}

TEST_F(ScriptedTransportTest, ReplacingTheTransportEndsRunningRequests) {
    m_script->Reply("GET", "*", {.delayFrames = 100});
    auto request = Http::Get("https://svc.test/x");
    // Requests running on the old transport cannot go on, so they end with an error inside this
    // call, before any step.
    engine().GetModule<HttpModule>().SetTransport(std::make_shared<ScriptedTransport>());
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(m_script->runningCount(), 0u);
}

TEST(ScriptedTransportPatternTest, StarMatchesAnyRun) {
    struct Case {
        const char* pattern;
        const char* url;
        bool matches;
    };
    // A pattern must cover the whole address: text left over after the last literal part, as in
    // the final case, is a mismatch. A star may also stand for nothing, as the empty address
    // shows.
    const Case cases[] = {
        {"*", "", true},
        {"https://a.test/x", "https://a.test/x", true},
        {"https://a.test/x", "https://a.test/xy", false},
        {"*/event?sid=*", "https://s.test/api/event?sid=T", true},
        {"*/event?sid=*", "https://s.test/api/events?sid=T", false},
        {"*a*b*c", "xxaxxbxxbxc", true},
        {"*a*b*c", "xxaxxbxxbxcx", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptedTransport::Matches(c.pattern, c.url), c.matches)
            << c.pattern << " vs " << c.url;
    }
}

}  // namespace
