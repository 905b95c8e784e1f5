/*
 * Stands in for a real device: outgoing requests are appended to m_calls and logged, and nothing
 * leaves the process. A permission request settles its outcome at once from m_outcomes but parks
 * the callbacks in m_replies. DeliverReplies later records the grant in m_granted, which
 * HasPermission reads, and runs the matching callback. Tests steer this by setting grants and
 * outcomes before the code under test asks.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

const char* ToString(PermissionResult result) {
    switch (result) {
        case PermissionResult::Granted:
            return "granted";
        case PermissionResult::Denied:
            return "denied";
        case PermissionResult::DeniedDontAskAgain:
            return "denied, don't ask again";
    }
    // Reached only by a value outside the enumerators, which then reads as a refusal.
    return "denied";
}

void HeadlessPlatform::OpenUrl(std::string_view url) {
    m_calls.push_back({PlatformCall::Kind::OpenUrl, std::string(url), {}, false, {}});
    Log::Info("<Platform> open in browser: " + std::string(url));
}

void HeadlessPlatform::CallHostPage(std::string_view function,
                                    std::optional<std::string_view> argument) {
    // An absent argument and an empty one are both stored as "", so hasArgument is what tells them
    // apart.
    m_calls.push_back({PlatformCall::Kind::HostPageCall,
                       std::string(function),
                       std::string(argument.value_or("")),
                       argument.has_value(),
                       {}});
    Log::Info("<Platform> host page call: " + std::string(function) + "(" +
              (argument ? "\"" + std::string(*argument) + "\"" : std::string()) + ")");
}

bool HeadlessPlatform::HasPermission(std::string_view permission) {
    // The map compares with std::less<>, so the view is looked up without building a string. An
    // unknown permission counts as missing.
    auto it = m_granted.find(permission);
    return it != m_granted.end() && it->second;
}

void HeadlessPlatform::RequestPermission(std::string_view permission,
                                         PermissionCallbacks callbacks) {
    // The outcome is fixed here, so a later SetRequestOutcome affects only later requests.
    auto it = m_outcomes.find(permission);
    const PermissionResult outcome =
        it == m_outcomes.end() ? PermissionResult::Granted : it->second;
    m_calls.push_back({PlatformCall::Kind::PermissionRequest,
                       std::string(permission),
                       ToString(outcome),
                       true,
                       {}});
    Log::Info("<Platform> permission request: " + std::string(permission) + " -> " +
              ToString(outcome));
    // HasPermission does not change yet; that waits for DeliverReplies.
    m_replies.push_back({std::string(permission), outcome, std::move(callbacks)});
}

void HeadlessPlatform::StartActivity(const AndroidIntent& intent) {
    m_calls.push_back(
        {PlatformCall::Kind::StartActivity, intent.action, intent.data, true, intent});
    // "0x", eight digits and the terminator take 11 characters, as in 0x10000000.
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%08X", static_cast<unsigned>(intent.flags));
    std::string categories;
    for (const std::string& c : intent.categories) categories += " " + c;
    Log::Info("<Platform> start activity: " + intent.action + " " + intent.data + ", categories" +
              categories + ", flags " + flags);
}

void HeadlessPlatform::DeliverReplies() {
    // Callbacks may ask again; those replies wait for the next frame.
    std::vector<Reply> replies = std::move(m_replies);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before callbacks add to it.
    m_replies.clear();
    for (Reply& r : replies) {
        // Recorded before the callback runs, so a callback that checks HasPermission already sees
        // the grant. A refusal leaves an earlier grant in place.
        if (r.outcome == PermissionResult::Granted) m_granted[r.permission] = true;
        const auto& callback = r.outcome == PermissionResult::Granted ? r.callbacks.granted
                               : r.outcome == PermissionResult::Denied
                                   ? r.callbacks.denied
                                   : r.callbacks.deniedDontAskAgain;
        // Callers may leave callbacks unset, and calling an empty std::function would throw.
        if (callback) callback(r.permission);
    }
}

std::vector<PlatformCall> HeadlessPlatform::CallsOf(PlatformCall::Kind kind) const {
    std::vector<PlatformCall> out;
    for (const PlatformCall& c : m_calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

void HeadlessPlatform::SetPermissionGranted(std::string_view permission, bool granted) {
    // Storing false reads the same as having no entry.
    m_granted[std::string(permission)] = granted;
}

void HeadlessPlatform::SetRequestOutcome(std::string_view permission, PermissionResult outcome) {
    m_outcomes[std::string(permission)] = outcome;
}

}  // namespace engine
