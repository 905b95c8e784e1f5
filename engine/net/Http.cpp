/*
 * Joins the request handles that game code holds to the transfers a transport runs, matched by id.
 * Send starts a transfer and records it with a weak pointer, so the module never keeps a request
 * alive. WorkInFlight may collect ended transfers early, but their results wait in m_ended until
 * OnBeforeUpdate hands them to the requests.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"

namespace engine {

std::shared_ptr<HttpRequest> Http::Send(HttpRequestData data) {
    return Engine::Current().GetModule<HttpModule>().Send(std::move(data));
}

HttpModule::HttpModule() = default;

// The transport is shared and may outlive the module, so the transfers still recorded are
// cancelled by id.
HttpModule::~HttpModule() {
    if (!m_transport) return;
    for (const Running& r : m_running) m_transport->Cancel(r.id);
}

HttpTransport& HttpModule::transport() {
    if (!m_transport) m_transport = std::make_shared<CurlTransport>();
    return *m_transport;
}

void HttpModule::SetTransport(std::shared_ptr<HttpTransport> transport) {
    if (m_transport) {
        for (const Running& r : m_running) {
            m_transport->Cancel(r.id);
            if (auto request = r.request.lock()) {
                request->Finish({0, {}, {}, "Transport replaced while the request was running"});
            }
        }
        m_running.clear();
        // These results came from the old transport, and their requests have just been finished as
        // replaced.
        m_ended.clear();
    }
    m_transport = std::move(transport);
}

std::shared_ptr<HttpRequest> HttpModule::Send(HttpRequestData data) {
    auto request = std::make_shared<HttpRequest>(std::move(data));
    const TransferId id = m_nextId++;
    transport().Begin(id, request->data());
    m_running.push_back({id, request, std::chrono::steady_clock::now()});
    return request;
}

bool HttpModule::WorkInFlight(std::chrono::steady_clock::duration bound) {
    if (m_running.empty() || !transport().EndsInRealTime()) return false;
    // Poll hands over an ended transfer once, so the result must be kept for OnBeforeUpdate.
    for (auto& ended : transport().Poll()) m_ended.push_back(std::move(ended));
    const auto now = std::chrono::steady_clock::now();
    return std::any_of(m_running.begin(), m_running.end(), [&](const Running& r) {
        auto request = r.request.lock();
        // Only a held request younger than the bound counts: with a bound of 5 s, one sent 6 s ago
        // no longer does.
        if (!request || request->released() || now - r.began >= bound) return false;
        return std::none_of(m_ended.begin(), m_ended.end(),
                            [&](const auto& e) { return e.first == r.id; });
    });
}

void HttpModule::OnBeforeUpdate() {
    if (m_running.empty()) return;
    HttpTransport& t = transport();

    // A request nobody holds any more, or one released, frees its transfer.
    std::erase_if(m_running, [&](const Running& r) {
        auto request = r.request.lock();
        if (request && !request->released()) return false;
        t.Cancel(r.id);
        return true;
    });

    // Results collected earlier go first, so requests finish in the order their transfers ended.
    auto ended = std::move(m_ended);
    m_ended.clear();
    for (auto& more : t.Poll()) ended.push_back(std::move(more));
    if (ended.empty()) return;
    std::unordered_map<TransferId, std::weak_ptr<HttpRequest>> byId;
    for (const Running& r : m_running) byId.emplace(r.id, r.request);
    for (auto& [id, result] : ended) {
        auto it = byId.find(id);
        // A result kept since WorkInFlight may belong to a request dropped in the meantime.
        if (it == byId.end()) continue;
        if (auto request = it->second.lock()) request->Finish(result);
    }
    std::erase_if(m_running, [&](const Running& r) {
        return std::any_of(ended.begin(), ended.end(),
                           [&](const auto& e) { return e.first == r.id; });
    });
}

}  // namespace engine
