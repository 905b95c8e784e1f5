#pragma once
// The platform bridge of the headless engine: nothing opens or asks, every
// call is recorded for tests and written to the log ("<Platform> ...") so the
// runner prints it. Permissions are what the test says: missing until
// granted, and a request is answered with the outcome set for it (granted
// unless told otherwise), one frame later.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct PlatformCall {
    enum class Kind { OpenUrl, HostPageCall, PermissionRequest, StartActivity };
    Kind kind;
    std::string target;    // the URL, function, permission or intent action
    std::string argument;  // the host page argument, the outcome, the intent data
    bool hasArgument = false;
    AndroidIntent intent;  // StartActivity only
};

class HeadlessPlatform : public PlatformBridge {
public:
    void OpenUrl(std::string_view url) override;
    void CallHostPage(std::string_view function, std::optional<std::string_view> argument) override;
    bool HasPermission(std::string_view permission) override;
    void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) override;
    std::string packageName() override { return m_packageName; }
    void StartActivity(const AndroidIntent& intent) override;
    void DeliverReplies() override;

    const std::vector<PlatformCall>& calls() const { return m_calls; }
    std::vector<PlatformCall> CallsOf(PlatformCall::Kind kind) const;
    void SetPermissionGranted(std::string_view permission, bool granted);
    void SetRequestOutcome(std::string_view permission, PermissionResult outcome);
    void SetPackageName(std::string name) { m_packageName = std::move(name); }

private:
    struct Reply {
        std::string permission;
        PermissionResult outcome;
        PermissionCallbacks callbacks;
    };

    std::vector<PlatformCall> m_calls;
    std::map<std::string, bool, std::less<>> m_granted;
    std::map<std::string, PermissionResult, std::less<>> m_outcomes;
    std::vector<Reply> m_replies;
    std::string m_packageName = "org.headless.adventure";
};

const char* ToString(PermissionResult result);

}  // namespace engine
