#pragma once
// A small HTTP server on the loopback address and an ephemeral port, for
// tests that send real requests. It records every request as it arrived and
// answers from a table of replies (404 for anything else). Replies can be
// delayed; a delay ends early when the server stops, so a test never waits
// for a reply nobody reads. A fault plan can cut a request's connection,
// before the request is handled or after, for tests of what a client does
// when the network fails it.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

struct ReceivedRequest {
    std::string method;
    std::string target;  // as sent: escaped path and query
    std::string path;    // decoded, without the query
    std::multimap<std::string, std::string> headers;
    std::string body;

    // The first value of a header (names compare without case), empty if absent.
    std::string Header(const std::string& name) const;
    // A form or query field as the server decodes it.
    std::map<std::string, std::string> formFields;
    std::map<std::string, std::string> queryFields;
};

struct LoopbackReply {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};
    std::vector<std::pair<std::string, std::string>> headers{};
};

// What the server does with a request, beyond its reply.
enum class LoopbackFault {
    None,
    // The connection is cut before the request is handled: it is not
    // received, and the client sees a failed transfer.
    DropRequest,
    // The request is handled and received, then the connection is cut
    // before the client has the reply: the client sees a failed transfer.
    DropReply,
};

class LoopbackServer {
public:
    enum class Tls { Off, SelfSigned };
    // Decides the fault for each request as it arrives: `index` counts the
    // earlier requests of the same method and path, dropped ones included.
    using FaultPlan = std::function<LoopbackFault(const ReceivedRequest&, std::size_t index)>;

    explicit LoopbackServer(Tls tls = Tls::Off);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path ("https" with TLS).
    std::string Url(const std::string& path) const;

    // Answers requests of that method to that decoded path.
    void Reply(const std::string& method, const std::string& path, LoopbackReply reply);
    std::vector<ReceivedRequest> received() const;
    // The requests received with this method on this path, in arrival order.
    std::vector<ReceivedRequest> ReceivedOn(const std::string& method, const std::string& path) const;
    // Waits (real time) until at least count requests have arrived.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // Plays a store at the path: each POST to it that is handled keeps its
    // body, and a GET of it answers the body kept last (as JSON), or
    // `empty` while none is kept. Other replies set for the path give way.
    void Store(const std::string& path, LoopbackReply empty);

    // From now on every request goes through the plan; an empty plan ends it.
    void InjectFaults(FaultPlan plan);
    // The requests that a fault plan cut, in arrival order: those dropped
    // before they were handled, and those handled whose reply was dropped.
    std::vector<ReceivedRequest> droppedRequests() const;
    std::vector<ReceivedRequest> droppedReplies() const;

    // A loopback port on which nothing listens, for refused connections.
    static int UnusedPort();

private:
    void Handle(const void* request, void* response);

    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, LoopbackReply> m_replies;
    std::vector<ReceivedRequest> m_received;
    // Per stored path: the last body kept, or the reply while none is.
    std::map<std::string, LoopbackReply> m_stores;
    FaultPlan m_faults;
    std::map<std::pair<std::string, std::string>, std::size_t> m_arrivals;
    std::vector<ReceivedRequest> m_droppedRequests;
    std::vector<ReceivedRequest> m_droppedReplies;
};

}  // namespace testing_support
