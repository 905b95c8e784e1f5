#pragma once
// What the web-service client asks of components that other parts of the
// online flow provide: the token holder on "TokenHolder" and the analytics
// events. The client finds the token holder by object and class name and
// reaches it through the interface; the analytics events are statics of
// their class, reached through the hook that its owner fills when it
// registers. An empty hook does nothing, so a build without it keeps working.

#include <functional>
#include <string>

class CapturedDataInput;

// Implemented by TokenHolderLegacy, the keeper of the typed credentials.
class TokenHolderLink {
public:
    virtual ~TokenHolderLink() = default;
    // TokenHolderLegacy.Global_sGameConfigServerURL.
    virtual void SetGlobalConfigServerURL(const std::string& address) = 0;
};

struct OnlineHooks {
    // Analytics.LogEvent(name), the event without parameters.
    static inline std::function<void(const std::string&)> analyticsLogEvent;
};
