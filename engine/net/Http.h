#pragma once
// HTTP for game code.
//
//   m_request = Http::Send(HttpRequestData::Get(url));
//   co_await WaitUntilDone(m_request);
//   if (m_request->error().empty()) Use(m_request->text());
//
// Send never blocks and never finishes a request by itself: the transfer runs
// in the background (libcurl's multi interface, moved on once per frame) and
// its end is observed at one fixed point of the frame: the HTTP module's
// OnBeforeUpdate, after the physics steps and before any Update. So a
// request sent during a frame is seen done at the earliest in the next
// frame's Update, and every component's Update of a frame sees the same state.
//
// TLS certificates and host names are always verified; only http and https
// addresses are fetched, also after a redirect.

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class Http {
public:
    static std::shared_ptr<HttpRequest> Send(HttpRequestData data);
    static std::shared_ptr<HttpRequest> Get(std::string url) {
        return Send(HttpRequestData::Get(std::move(url)));
    }
};

class HttpModule : public EngineModule {
public:
    HttpModule();
    ~HttpModule() override;

    std::shared_ptr<HttpRequest> Send(HttpRequestData data);
    // Replaces the transport (tests install a ScriptedTransport); transfers
    // running on the old one are abandoned and end as network failures.
    void SetTransport(std::shared_ptr<HttpTransport> transport);
    HttpTransport& transport();
    std::size_t runningCount() const { return m_running.size(); }

    void OnBeforeUpdate() override;
    // Moves the transfers on; ended ones wait for the next OnBeforeUpdate.
    bool WorkInFlight(std::chrono::steady_clock::duration bound) override;

private:
    struct Running {
        TransferId id;
        std::weak_ptr<HttpRequest> request;
        std::chrono::steady_clock::time_point began;
    };
    // Ended while a lock-step frame waited; reported at the fixed point.
    std::vector<std::pair<TransferId, HttpResult>> m_ended;

    std::shared_ptr<HttpTransport> m_transport;
    std::vector<Running> m_running;
    TransferId m_nextId = 1;
};

}  // namespace engine
