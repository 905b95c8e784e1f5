#pragma once
// What moves bytes for the HTTP module: libcurl in the game (CurlTransport),
// a script in unit tests (ScriptedTransport). A transport is driven from the
// main thread and must never block it.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

using TransferId = std::uint64_t;

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Starts a transfer. Even a transfer that cannot start (a malformed
    // address) ends through Poll, never here.
    virtual void Begin(TransferId id, const HttpRequestData& data) = 0;
    // Abandons a running transfer; Poll will not report it.
    virtual void Cancel(TransferId id) = 0;
    // Moves the running transfers on as far as they go without waiting and
    // returns the ones that ended, in the order they ended.
    virtual std::vector<std::pair<TransferId, HttpResult>> Poll() = 0;
    virtual std::size_t runningCount() const = 0;
    // Whether transfers end in real time (a network), so that a lock-step
    // frame waits for them; a scripted transport ends them by frames.
    virtual bool EndsInRealTime() const { return false; }
};

}  // namespace engine
