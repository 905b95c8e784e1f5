/*
 * Runs an HTTP or HTTPS server on its own thread and passes the requests of five methods, whatever
 * their path, to Handle. That copies the request, asks the fault plan, picks a reply from the
 * table or a store, records the request and then answers after any delay. One mutex guards the
 * tables and records, which the test changes and reads while handlers run. One condition variable
 * wakes both the tests that wait for arrivals and the handlers that sit out a delay.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <strings.h>

#include <stdexcept>

namespace testing_support {

namespace {

// A throwaway certificate for 127.0.0.1 that no authority has signed.
httplib::Server* MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Validity starts a minute in the past, so a certificate made this very second is already
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate's own key signs it: that makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto* server = new httplib::SSLServer(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

// The reply promises a body that never comes: the server gives up writing
// it and closes the connection, so the client's transfer fails.
void CutConnection(httplib::Response& res) {
    res.status = 200;
    // The declared length is 1 byte, and a provider that returns false ends the transfer before
    // that byte is written.
    res.set_content_provider(
        1, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers) {
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    }
    return {};
}

LoopbackServer::LoopbackServer(Tls tls) {
    m_server.reset(tls == Tls::SelfSigned ? MakeSelfSignedServer() : new httplib::Server());
    m_scheme = tls == Tls::SelfSigned ? "https" : "http";
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Handle(&req, &res);
    };
    // One request per connection: a kept-alive connection would hold the
    // server's stop for its idle timeout.
    m_server->set_keep_alive_max_count(1);
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Delete(".*", handler);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("the loopback server could not bind a port");
    // The socket listens from here on; connections wait in its backlog until the loop runs.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is a no-op until the loop runs, so a server stopped at once would never end.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex so that a delayed handler cannot test it, miss the
        // notification and then sleep on. The handlers must wake before the join below, which
        // waits for the server loop to end.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    m_thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackServer::Reply(const std::string& method, const std::string& path,
                           LoopbackReply reply) {
    std::lock_guard lock(m_mutex);
    // A later reply for the same method and path replaces the earlier one. Requests already past
    // the lookup in Handle keep the copy they took.
    m_replies[{method, path}] = std::move(reply);
}

std::vector<ReceivedRequest> LoopbackServer::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<ReceivedRequest> LoopbackServer::ReceivedOn(const std::string& method,
                                                      const std::string& path) const {
    std::vector<ReceivedRequest> out;
    // This loops over a copy, so the mutex is free again while the requests are compared.
    for (const auto& r : received()) {
        if (r.method == method && r.path == path) out.push_back(r);
    }
    return out;
}

bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // Requests cut by DropRequest do not count here, as they never enter m_received. The result is
    // false if the timeout passes first.
    return m_changed.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

// The parameters are untyped because the header declares no more of httplib than its Server class.
void LoopbackServer::Handle(const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);

    ReceivedRequest r;
    r.method = req.method;
    r.target = req.target;
    r.path = req.path;
    for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
    r.body = req.body;
    // Emplace into a map keeps the value met first when a field name repeats, while the headers
    // above go into a multimap that keeps them all.
    for (const auto& [k, v] : req.params) r.queryFields.emplace(k, v);
    // The comparison is exact: a content type with a charset appended leaves formFields empty, and
    // the body stays available as raw text.
    if (req.get_header_value("Content-Type") == "application/x-www-form-urlencoded") {
        httplib::Params form;
        httplib::detail::parse_query_text(req.body, form);
        for (const auto& [k, v] : form) r.formFields.emplace(k, v);
    }

    LoopbackReply reply{404, "no reply set", "text/plain", {}, {}};
    LoopbackFault fault = LoopbackFault::None;
    {
        std::unique_lock lock(m_mutex);
        // The count goes up for each request, with or without a plan, so a plan set after two
        // requests to a path sees index 2 at the next one.
        const std::size_t index = m_arrivals[{r.method, r.path}]++;
        // The plan runs with the mutex held, so it must not call members of this server that lock
        // it: that would deadlock.
        if (m_faults) fault = m_faults(r, index);
        if (fault == LoopbackFault::DropRequest) {
            m_droppedRequests.push_back(std::move(r));
            lock.unlock();
            CutConnection(res);
            return;
        }
        // A copy, because the request itself is moved into m_received further down.
        if (fault == LoopbackFault::DropReply) m_droppedReplies.push_back(r);
        if (auto it = m_replies.find({req.method, req.path}); it != m_replies.end())
            reply = it->second;
        // A store is looked up by path alone. A GET takes the stored reply over the table's, but a
        // POST is still answered from the table, so it gets the 404 unless a reply is set for it.
        if (auto store = m_stores.find(req.path); store != m_stores.end()) {
            if (req.method == "POST") {
                store->second = {.body = r.body, .contentType = "application/json"};
            } else if (req.method == "GET") {
                reply = store->second;
            }
        }
        // The request is recorded before its delay, so WaitForRequests can return while the client
        // still waits for the answer.
        m_received.push_back(std::move(r));
        m_changed.notify_all();
        if (reply.delay.count() > 0) {
            // Waiting releases the mutex, so other requests are handled meanwhile. Their
            // notifications wake this wait too, but the predicate sends it back to sleep until the
            // delay is over or the server stops.
            m_changed.wait_for(lock, reply.delay, [this] { return m_stopping; });
        }
    }
    // The connection is cut after the delay and after any store has kept the body, so the request
    // has its effect although the client sees a failure.
    if (fault == LoopbackFault::DropReply) {
        CutConnection(res);
        return;
    }
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    res.set_content(reply.body, reply.contentType);
}

void LoopbackServer::Store(const std::string& path, LoopbackReply empty) {
    std::lock_guard lock(m_mutex);
    // Calling this again for a path discards the body kept there.
    m_stores[path] = std::move(empty);
}

void LoopbackServer::InjectFaults(FaultPlan plan) {
    std::lock_guard lock(m_mutex);
    m_faults = std::move(plan);
}

std::vector<ReceivedRequest> LoopbackServer::droppedRequests() const {
    std::lock_guard lock(m_mutex);
    return m_droppedRequests;
}

std::vector<ReceivedRequest> LoopbackServer::droppedReplies() const {
    std::lock_guard lock(m_mutex);
    return m_droppedReplies;
}

int LoopbackServer::UnusedPort() {
    // Bind an ephemeral port and let it go: for a moment nothing else takes it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back in network byte
    // order.
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace testing_support
