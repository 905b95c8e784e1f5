/*
 * Plays the part of a network with prepared replies, chosen by method and address pattern. Begin
 * records what was sent, picks the reply at once and stores it as pending; Poll counts the pending
 * ones down and hands them out when their delay is over. Replies must therefore be set before the
 * request begins, as later changes to the rules don't touch a pending one.
 */
#include "engine/net/ScriptedTransport.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string SentRequest::Header(std::string_view name) const {
    for (const HttpHeader& h : headers) {
        if (std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return h.value;
        }
    }
    return {};
}

bool ScriptedTransport::Matches(std::string_view pattern, std::string_view text) {
    // Glob with "*" only: greedy with backtracking to the last star.
    std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left at the end match nothing, so "ab*" accepts "ab".
    return p == pattern.size();
}

ScriptedTransport& ScriptedTransport::Reply(std::string method, std::string urlPattern,
                                            ScriptedReply reply) {
    for (Rule& rule : m_rules) {
        if (rule.method == method && rule.pattern == urlPattern) {
            // The reply must be added before the rotation, because afterwards the reference names
            // another rule: rotating the first of A, B, C gives B, C, A.
            rule.replies.push_back(std::move(reply));
            // The newest rule for an address wins; move this one to the end.
            std::rotate(&rule, &rule + 1, m_rules.data() + m_rules.size());
            return *this;
        }
    }
    m_rules.push_back({std::move(method), std::move(urlPattern), {std::move(reply)}});
    return *this;
}

// Queues a failure like any reply, so failures and answers for one pattern can follow each other
// in a set order.
ScriptedTransport& ScriptedTransport::Fail(std::string method, std::string urlPattern,
                                           std::string networkError) {
    ScriptedReply reply;
    reply.status = 0;
    reply.networkError = std::move(networkError);
    return Reply(std::move(method), std::move(urlPattern), std::move(reply));
}

void ScriptedTransport::ClearReplies() {
    m_rules.clear();
}

// Looks through all recorded requests, including cancelled ones and those no rule matched, and
// returns copies in sending order.
std::vector<SentRequest> ScriptedTransport::SentTo(std::string_view method,
                                                   std::string_view urlPattern) const {
    std::vector<SentRequest> out;
    for (const SentRequest& s : m_sent) {
        if (s.method == method && Matches(urlPattern, s.url)) out.push_back(s);
    }
    return out;
}

void ScriptedTransport::Begin(TransferId id, const HttpRequestData& data) {
    m_sent.push_back({data.method, data.url, data.headers, data.body, data.timeoutSeconds});

    Pending pending{id, 0, {}};
    // Searches from the end, so the rule touched last wins when several patterns match.
    auto rule = std::find_if(m_rules.rbegin(), m_rules.rend(), [&](const Rule& r) {
        return r.method == data.method && Matches(r.pattern, data.url);
    });
    if (rule == m_rules.rend()) {
        // The address stays out of the message: it may carry a token.
        pending.result.networkError = "No scripted reply for " + data.method;
    } else {
        // Copied because pop_front destroys the original. The last reply stays in the queue and
        // repeats: 500 then 200 answers 500, 200, 200 and so on. A rule is created with one reply,
        // so front() has an element.
        const ScriptedReply reply = rule->replies.front();
        if (rule->replies.size() > 1) rule->replies.pop_front();
        pending.framesLeft = reply.delayFrames;
        pending.result.networkError = reply.networkError;
        // With a network error the result keeps status 0 and an empty body, as when no response
        // came.
        if (reply.networkError.empty()) {
            pending.result.status = reply.status;
            pending.result.body = reply.body;
            pending.result.statusLine = reply.statusLine;
            if (reply.statusLine.empty()) {
                pending.result.statusLine = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                                            std::string(HttpReasonPhrase(reply.status));
            }
        }
    }
    m_pending.push_back(std::move(pending));
}

void ScriptedTransport::Cancel(TransferId id) {
    std::erase_if(m_pending, [id](const Pending& p) { return p.id == id; });
}

std::vector<std::pair<TransferId, HttpResult>> ScriptedTransport::Poll() {
    std::vector<std::pair<TransferId, HttpResult>> ended;
    for (Pending& p : m_pending) {
        // Tests the count before lowering it: a delay of 0 ends at the first Poll, a delay of 2 at
        // the third. Reported entries are left at -1 or below, which is how the erase below finds
        // them.
        if (p.framesLeft-- <= 0) ended.push_back({p.id, std::move(p.result)});
    }
    std::erase_if(m_pending, [](const Pending& p) { return p.framesLeft < 0; });
    return ended;
}

}  // namespace engine
