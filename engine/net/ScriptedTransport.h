#pragma once
// A transport that answers from a script, for unit tests of code that sends
// requests. Install it with HttpModule::SetTransport.
//
//   auto script = std::make_shared<ScriptedTransport>();
//   script->Reply("POST", "*/api/appuser/token", {.status = 401, .body = "denied"});
//   script->Reply("GET", "https://cfg.test/*", {.body = R"({"code":200})", .delayFrames = 3});
//   engine().GetModule<HttpModule>().SetTransport(script);
//
// Patterns match the whole address; "*" stands for any run of characters.
// Replies queued for the same method and pattern are used one per request,
// the last one for every request after it; when several patterns match, the
// one added last wins. A request that matches nothing fails with a network
// error. Every request is logged as it was sent.

#include <deque>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

struct ScriptedReply {
    int status = 200;
    std::string body{};
    // Empty: "HTTP/1.1 <status> <standard phrase>".
    std::string statusLine{};
    // Polls (frames) before the reply arrives: 0 ends the transfer at the first Poll.
    int delayFrames = 0;
    // Set: the transfer fails with this network error instead of a response.
    std::string networkError{};
};

struct SentRequest {
    std::string method;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    float timeoutSeconds = 0;

    std::string Header(std::string_view name) const;
};

class ScriptedTransport : public HttpTransport {
public:
    ScriptedTransport& Reply(std::string method, std::string urlPattern, ScriptedReply reply);
    // A network failure ("Could not connect to server") for matching requests.
    ScriptedTransport& Fail(std::string method, std::string urlPattern, std::string networkError);
    void ClearReplies();

    const std::vector<SentRequest>& sent() const { return m_sent; }
    // The requests sent to addresses matching the pattern, in order.
    std::vector<SentRequest> SentTo(std::string_view method, std::string_view urlPattern) const;
    void ClearSent() { m_sent.clear(); }

    void Begin(TransferId id, const HttpRequestData& data) override;
    void Cancel(TransferId id) override;
    std::vector<std::pair<TransferId, HttpResult>> Poll() override;
    std::size_t runningCount() const override { return m_pending.size(); }

    static bool Matches(std::string_view pattern, std::string_view text);

private:
    struct Rule {
        std::string method;
        std::string pattern;
        std::deque<ScriptedReply> replies;
    };
    struct Pending {
        TransferId id;
        int framesLeft;
        HttpResult result;
    };

    std::vector<Rule> m_rules;
    std::vector<SentRequest> m_sent;
    std::vector<Pending> m_pending;
};

}  // namespace engine
