// Requests against a real server on the loopback address: what arrives, what
// comes back, and that the frame loop never waits for the network.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/UrlEscape.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"

namespace {

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpModule;
using engine::HttpRequest;
using engine::HttpRequestData;
using testing_support::LoopbackReply;
using testing_support::LoopbackServer;

// Pairs an engine with a local server. Requests make progress while frames are stepped, so a test
// sends, calls Finish, and only then reads the request and what the server recorded.
class HttpLoopbackTest : public testing_support::EngineTest {
protected:
    // Steps frames until the request is done; false when it never was.
    bool Finish(const std::shared_ptr<HttpRequest>& request, std::chrono::milliseconds limit = 5s) {
        // The limit is real time, not game time, because the reply comes over a real socket
        // however fast the frames run.
        return testing_support::StepUntilRealTime(
            engine(), [&] { return request->isDone(); }, limit);
    }

    // GoogleTest builds a new fixture for each test, so the replies and the record of received
    // requests start out empty.
    LoopbackServer m_server;
};

TEST_F(HttpLoopbackTest, GetArrivesWithItsHeadersAndReturnsTheBody) {
    // The reply is registered for the path alone; the query string of the request plays no part in
    // finding it.
    m_server.Reply("GET", "/Character", {200, R"({"Character":{}})", "application/json"});

    auto request = Http::Send(HttpRequestData::Get(m_server.Url("/Character?sid=tok123"))
                                  .WithHeader("Authorization", "Bearer key-1")
                                  .WithHeader("X-Authorization-Firebase", "Bearer id-2"));
    ASSERT_TRUE(Finish(request));

    // Stops the test here on a wrong count, since the next line reads the first entry.
    ASSERT_EQ(m_server.received().size(), 1u);
    const auto got = m_server.received().at(0);
    EXPECT_EQ(got.method, "GET");
    // The target is the raw path with its query, as written in the request line.
    EXPECT_EQ(got.target, "/Character?sid=tok123");
    EXPECT_EQ(got.Header("Authorization"), "Bearer key-1");
    EXPECT_EQ(got.Header("X-Authorization-Firebase"), "Bearer id-2");
    EXPECT_TRUE(got.body.empty());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), R"({"Character":{}})");
}

TEST_F(HttpLoopbackTest, PostArrivesByteForByteWithItsContentType) {
    m_server.Reply("POST", "/api/appuser/token", {200, R"(["https://cfg.test/x"])"});
    // Mixes escaped quotes, a backslash, an uneven space and characters of two and four UTF-8
    // bytes, so that parsing, reformatting or re-encoding the JSON on the way would show up as a
    // difference.
    const std::string body = R"({"username":"Zoë \"Z\"","password": "p\\ä😀"})";

    auto request = Http::Send(
        HttpRequestData::Post(m_server.Url("/api/appuser/token"), body, "application/json")
            .WithHeader("Accept", "application/json"));
    ASSERT_TRUE(Finish(request));

    const auto got = m_server.received().at(0);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.body, body);
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.Header("Accept"), "application/json");
    // With an Expect header a client may hold back the body until the server answers 100 Continue,
    // which costs a round trip; none may be sent.
    EXPECT_EQ(got.Header("Expect"), "");
    EXPECT_EQ(request->text(), R"(["https://cfg.test/x"])");
}

TEST_F(HttpLoopbackTest, FormPostArrivesUrlEncoded) {
    m_server.Reply("POST", "/v1/accounts:signInWithCustomToken", {200, "{}"});

    auto request = Http::Send(
        HttpRequestData::PostForm(m_server.Url("/v1/accounts:signInWithCustomToken?key=k"),
                                  {{"token", "a b&c=d+e/é"}, {"returnSecureToken", "1"}}));
    ASSERT_TRUE(Finish(request));

    const auto got = m_server.received().at(0);
    EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign, a real plus becomes %2B, and é becomes the two
    // escapes of its UTF-8 bytes. Fields keep the order in which they were given.
    EXPECT_EQ(got.body, "token=a%20b%26c%3Dd%2Be%2F%C3%A9&returnSecureToken=1");
    // Decoding on the server must give back the original text, including the characters that
    // separate form fields.
    EXPECT_EQ(got.formFields.at("token"), "a b&c=d+e/é");
    EXPECT_EQ(got.formFields.at("returnSecureToken"), "1");
}

// A status of 401 or 500 is still a complete exchange: the error holds the status line, while the
// code and the body stay readable, so callers can show the server's own message.
TEST_F(HttpLoopbackTest, ErrorStatusGivesTheStatusLineAndKeepsTheBody) {
    struct Case {
        int status;
        const char* statusLine;
    };
    for (const Case& c : {Case{401, "HTTP/1.1 401 Unauthorized"},
                          Case{500, "HTTP/1.1 500 Internal Server Error"}}) {
        SCOPED_TRACE(c.status);
        // The second round registers the same method and path again, and its reply has to take
        // over from the one of the first round.
        m_server.Reply("POST", "/api/appuser/register", {c.status, "Username already taken"});
        auto request = Http::Send(
            HttpRequestData::Post(m_server.Url("/api/appuser/register"), "{}", "application/json"));
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->error(), c.statusLine);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->text(), "Username already taken");
    }
}

TEST_F(HttpLoopbackTest, RefusedConnectionGivesANetworkError) {
    // Nothing listens on this port, so the connection fails before there is any HTTP status.
    auto request = Http::Get("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) +
                             "/event?sid=secret-token");
    ASSERT_TRUE(Finish(request));
    EXPECT_NE(request->error(), "");
    // Errors that come from a status start with "HTTP/", so this prefix is what tells a server's
    // refusal from a failed connection.
    EXPECT_FALSE(request->error().starts_with("HTTP/"));
    // Addresses carry tokens and error texts reach the log.
    EXPECT_EQ(request->error().find("secret-token"), std::string::npos);
    // Zero stands for no response at all.
    EXPECT_EQ(request->responseCode(), 0);
}

// The client sees the same kind of failure in both cases and cannot tell whether its POST took
// effect; only the server's records, checked at the end, show the difference.
TEST_F(HttpLoopbackTest, CutConnectionGivesANetworkErrorWhetherOrNotTheServerHandledIt) {
    using testing_support::LoopbackFault;
    m_server.Reply("POST", "/event", {200, "ok"});
    // The first POST is cut before it is handled, the second after; the third goes through.
    m_server.InjectFaults([](const testing_support::ReceivedRequest&, std::size_t index) {
        return index == 0 ? LoopbackFault::DropRequest
                          : index == 1 ? LoopbackFault::DropReply : LoopbackFault::None;
    });
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const char* body : {"first", "second", "third"}) {
        requests.push_back(
            Http::Send(HttpRequestData::Post(m_server.Url("/event"), body, "text/plain")));
        // Each request is finished before the next is sent, which keeps the fault index in step
        // with the order of the bodies.
        ASSERT_TRUE(Finish(requests.back()));
    }

    for (int i : {0, 1}) {
        EXPECT_NE(requests[i]->error(), "") << i;
        EXPECT_FALSE(requests[i]->error().starts_with("HTTP/")) << requests[i]->error();
        EXPECT_EQ(requests[i]->text(), "") << i;
    }
    EXPECT_EQ(requests[2]->error(), "");
    EXPECT_EQ(requests[2]->text(), "ok");
    const auto received = m_server.ReceivedOn("POST", "/event");
    // A request cut before handling is missing from this list, but one whose reply was cut is in
    // it: "second" and "third" make two.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, "second");
    EXPECT_EQ(received[1].body, "third");
    ASSERT_EQ(m_server.droppedRequests().size(), 1u);
    EXPECT_EQ(m_server.droppedRequests()[0].body, "first");
    ASSERT_EQ(m_server.droppedReplies().size(), 1u);
    EXPECT_EQ(m_server.droppedReplies()[0].body, "second");
}

TEST_F(HttpLoopbackTest, StoreAnswersTheLastBodyItTookButNotOneDroppedBeforeHandling) {
    using testing_support::LoopbackFault;
    m_server.Reply("POST", "/UserResponse", {200, "ok"});
    // Together the two rules make the path behave like a small store: a POST is answered with
    // "ok", and a GET with the last body posted, or with this reply as long as there is none.
    m_server.Store("/UserResponse", {200, "{}", "application/json"});
    m_server.InjectFaults([](const testing_support::ReceivedRequest& r, std::size_t) {
        return r.body == "dropped" ? LoopbackFault::DropRequest : LoopbackFault::None;
    });
    const auto read = [&] {
        auto request = Http::Get(m_server.Url("/UserResponse?sid=t"));
        // ASSERT macros return without a value and cannot be used in a lambda that returns a
        // string, hence EXPECT.
        EXPECT_TRUE(Finish(request));
        return request->text();
    };
    EXPECT_EQ(read(), "{}");
    for (const char* body : {"first", "second", "dropped"}) {
        // Only completion is checked, because the last POST is meant to fail and a failed request
        // counts as done too.
        ASSERT_TRUE(Finish(Http::Send(
            HttpRequestData::Post(m_server.Url("/UserResponse"), body, "application/json"))));
    }
    // "dropped" was sent last but never reached the store, so the body before it is still the
    // answer.
    EXPECT_EQ(read(), "second");
}

TEST_F(HttpLoopbackTest, TimeoutGivesANetworkError) {
    m_server.Reply("GET", "/slow", {200, "late", "text/plain", 3s});
    const auto start = std::chrono::steady_clock::now();

    // The timeout of 0.3 s is far below the reply's delay of 3 s, so the timeout has to be what
    // ends the request.
    auto request = Http::Send(HttpRequestData::Get(m_server.Url("/slow")).WithTimeout(0.3f));
    ASSERT_TRUE(Finish(request));

    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    // The bound lies below the server's delay, which proves that the client did not sit out the
    // late reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(request->text(), "");
}

TEST_F(HttpLoopbackTest, FrameLoopKeepsSteppingWhileAReplyIsDelayedBySeconds) {
    m_server.Reply("GET", "/UserResponse", {200, "finally", "text/plain", 1500ms});
    auto request = Http::Get(m_server.Url("/UserResponse?sid=t"));

    int framesWhileWaiting = 0;
    auto longestFrame = std::chrono::steady_clock::duration::zero();
    ASSERT_TRUE(testing_support::StepUntilRealTime(engine(), [&] {
        // Counts the checks that find the request still open. A loop that blocked on the network
        // would get through only a few of them in 1.5 s, well short of the 100 asked for below.
        if (!request->isDone()) ++framesWhileWaiting;
        return request->isDone();
    }));
    // Again, timing every frame on its own.
    m_server.Reply("GET", "/UserResponse", {200, "again", "text/plain", 1000ms});
    auto second = Http::Get(m_server.Url("/UserResponse?sid=t"));
    while (!second->isDone()) {
        const auto before = std::chrono::steady_clock::now();
        Step();
        // Only the step itself is timed; the sleep that follows is left out, so the longest frame
        // shows any wait inside the engine.
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_EQ(request->text(), "finally");
    EXPECT_EQ(second->text(), "again");
    EXPECT_GT(framesWhileWaiting, 100);
    EXPECT_LT(longestFrame, 200ms);
}

TEST_F(HttpLoopbackTest, EscapedPathAndQueryRoundTripThroughTheServer) {
    // Unescaped, the slashes would split this segment, the dots would climb a level, and the
    // question mark and hash would end the path.
    const std::string segment = "Zoë/../a b?#%";
    // Holds a literal plus and a literal %20: decoding twice, or reading plus as a space, would
    // change the value.
    const std::string value = "x&y=z+1 %20é";
    // The rule uses the decoded path, so it matches only if the escapes are undone to exactly this
    // text.
    m_server.Reply("GET", "/AccountApi/authToken/" + segment, {200, "ok"});

    auto request =
        Http::Get(m_server.Url("/AccountApi/authToken/" + engine::EscapeUrlPathSegment(segment) +
                               "?v=" + engine::EscapeUrlValue(value)));
    ASSERT_TRUE(Finish(request));

    const auto got = m_server.received().at(0);
    EXPECT_EQ(got.path, "/AccountApi/authToken/" + segment);
    EXPECT_EQ(got.queryFields.at("v"), value);
    EXPECT_EQ(request->text(), "ok");
}

TEST_F(HttpLoopbackTest, RedirectToAnotherSchemeIsNotFollowed) {
    // The redirect points at a local file. Following it would hand the content of that file to the
    // caller as if it were a web reply.
    m_server.Reply("GET", "/moved",
                   {302, "", "text/plain", {}, {{"Location", "file:///etc/passwd"}}});
    auto request = Http::Get(m_server.Url("/moved"));
    ASSERT_TRUE(Finish(request));
    EXPECT_NE(request->error().find("\"file\" not supported"), std::string::npos)
        << request->error();
    // The password file of a Unix system has an entry starting with "root:", so finding it would
    // mean the file was read.
    EXPECT_EQ(request->text().find("root:"), std::string::npos);
}

TEST_F(HttpLoopbackTest, HeaderWithALineBreakIsRefusedUnsent) {
    // Written out as it stands, the line break would end this header and turn the rest into a
    // header of its own.
    auto request = Http::Send(HttpRequestData::Get(m_server.Url("/x"))
                                  .WithHeader("Authorization", "Bearer a\r\nX-Admin: 1"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->error(), "Invalid request header");
    // The refusal comes before anything is sent, so the server has no record of the request.
    EXPECT_TRUE(m_server.received().empty());
}

TEST_F(HttpLoopbackTest, DroppedOrReleasedRequestsFreeTheirTransfer) {
    m_server.Reply("GET", "/slow", {200, "late", "text/plain", 3s});
    auto& http = engine().GetModule<HttpModule>();

    auto dropped = Http::Get(m_server.Url("/slow"));
    auto released = Http::Get(m_server.Url("/slow"));
    // Waits until the server holds both requests, so that the transfers are really under way when
    // they are given up.
    ASSERT_TRUE(testing_support::StepUntilRealTime(
        engine(), [&] { return m_server.received().size() == 2; }));
    EXPECT_EQ(http.runningCount(), 2u);

    // Two ways to give up a transfer: letting go of the last reference, and calling Release while
    // still holding one. The second marks the request done at once, without a frame in between.
    dropped.reset();
    released->Release();
    EXPECT_TRUE(released->isDone());
    EXPECT_EQ(released->error(), "Request aborted");
    // One frame is enough for both the module and its transport to let go of the transfers.
    Step();
    EXPECT_EQ(http.runningCount(), 0u);
    EXPECT_EQ(http.transport().runningCount(), 0u);
}

TEST(HttpTlsTest, SelfSignedCertificateIsRejected) {
    // Declared before the engine and therefore destroyed after it, so the data folder outlives its
    // user.
    testing_support::TempFolder folder;
    engine::EngineConfig config;
    config.dataFolder = folder.path();
    engine::Engine eng(config);
    LoopbackServer server(LoopbackServer::Tls::SelfSigned);
    server.Reply("GET", "/help", {200, "secret page"});

    auto request = Http::Get(server.Url("/help"));
    ASSERT_TRUE(testing_support::StepUntilRealTime(eng, [&] { return request->isDone(); }));

    // The error must name the certificate; a refused connection or a timeout would also leave the
    // text empty.
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
}

// A step sequence waits on the request like on any other operation.
class ConfigFetcher : public engine::Component {
public:
    std::string url;
    std::string result;
    bool finished = false;

    void Start() override { StartSequence(Fetch()); }

private:
    // The coroutine's frame holds the request, which keeps it alive while the sequence is
    // suspended.
    engine::StepSequence Fetch() {
        auto request = Http::Get(url);
        co_await engine::WaitUntilDone(request);
        result = request->text();
        // Set last, so whoever sees the flag can also read the result.
        finished = true;
    }
};

TEST_F(HttpLoopbackTest, StepSequenceWaitsUntilTheRequestIsDone) {
    m_server.Reply("GET", "/config", {200, R"({"code":200})", "application/json", 200ms});
    auto* fetcher = engine().CreateObject("CapturedDataInputHolder")->AddComponent<ConfigFetcher>();
    // The address is set after the component is added but before a frame is stepped; Start has to
    // run later than this line for the sequence to use it.
    fetcher->url = m_server.Url("/config");

    ASSERT_TRUE(testing_support::StepUntilRealTime(engine(), [&] { return fetcher->finished; }));
    EXPECT_EQ(fetcher->result, R"({"code":200})");
}

// Runs the engine in lock step, where a frame waits for open requests, but for no longer than the
// given half second.
class HttpLockStepTest : public HttpLoopbackTest {
protected:
    void SetUp() override { UseLockStep(0.5f); }
};

TEST_F(HttpLockStepTest, FrameWaitsForTheReplyUpToTheBound) {
    m_server.Reply("GET", "/slow", {.body = "late", .delay = 80ms});
    m_server.Reply("GET", "/stuck", {.body = "never", .delay = 30s});
    auto slow = Http::Get(m_server.Url("/slow"));
    // A single step must be enough: the delay of 80 ms is well within the bound of 500 ms.
    Step();
    ASSERT_TRUE(slow->isDone()) << "the frame went on without the reply";
    EXPECT_EQ(slow->text(), "late");

    auto stuck = Http::Get(m_server.Url("/stuck"));
    const auto start = std::chrono::steady_clock::now();
    // Three frames that each wait up to the bound take about 1.5 s, under the 5 s allowed and far
    // from the 30 s of the reply.
    Step(3);
    EXPECT_FALSE(stuck->isDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
