#pragma once
// HTTP over libcurl. CurlTransport is the game's transport: a multi handle
// moved on from the frame loop, never waiting. CurlPerform runs one transfer
// to its end on the calling thread, for worker threads of the hosted-service
// clients; the frame loop never calls it.
//
// Every transfer verifies TLS certificates and host names, fetches only http
// and https addresses (also after a redirect, at most 32 of them) and never
// puts the address into an error text, since addresses carry tokens.

#include <atomic>
#include <map>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Begin(TransferId id, const HttpRequestData& data) override;
    void Cancel(TransferId id) override;
    std::vector<std::pair<TransferId, HttpResult>> Poll() override;
    std::size_t runningCount() const override { return m_transfers.size(); }
    bool EndsInRealTime() const override { return true; }

    struct Transfer;

private:
    void* m_multi;
    std::map<TransferId, std::unique_ptr<Transfer>> m_transfers;
    // Transfers that could not start; reported by the next Poll.
    std::vector<std::pair<TransferId, HttpResult>> m_refused;
};

// Runs one transfer to its end on this thread. Setting *abort makes it end
// soon with the network error "Request aborted".
HttpResult CurlPerform(const HttpRequestData& data, const std::atomic<bool>* abort = nullptr);

}  // namespace engine
