#pragma once
// What the web-service client asks of components that other parts of the
// online flow provide: the token holder on "TokenHolder", the research
// platform's sign-in and level-end upload, the analytics events and the
// forced level of the start-up sync. The client finds the token holder by
// object and class name and reaches it through the interface; the others
// are statics of their classes, reached through the hooks that their owners
// fill when they register. An empty hook does nothing, so a build or a scene
// without them keeps working.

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
    // CapturedDataInput.GetVidiveCustomToken: the research participant's
    // custom-token request, started on the client.
    static inline std::function<void(CapturedDataInput&)> getVidiveCustomToken;
    // CapturedDataInput.SaveLevelEndEventsToVidive(level).
    static inline std::function<void(CapturedDataInput&, int)> saveLevelEndEventsToVidive;
    // Analytics.LogEvent(name), the event without parameters.
    static inline std::function<void(const std::string&)> analyticsLogEvent;
    // LogoBackgroundScreen.levelSelectOverride; no hook reads as -1 (no forced level).
    static inline std::function<int()> levelSelectOverride;
};
