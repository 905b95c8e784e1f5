#pragma once
// The seams of the online flow: what its components ask of components that
// other parts provide. A caller finds the provider by object and class name
// and reaches it through the interface below; the statics of a class it
// cannot know are reached through links that their owner provides when it
// registers. A scene or a build without the provider keeps working: there is
// nothing to call, and an empty link does nothing.

#include <string>

#include "engine/core/Statics.h"

// Implemented by TokenHolderLegacy on "TokenHolder", the keeper of the typed
// credentials; the web-service client writes the config address to it.
class TokenHolderLink {
public:
    virtual ~TokenHolderLink() = default;
    // TokenHolderLegacy.Global_sGameConfigServerURL.
    virtual void SetGlobalConfigServerURL(const std::string& address) = 0;
};

// Fields of the text toast `Notifications` on "NotificationLogin" and
// "NotificationRegister", which the login screen writes: a caller writes the
// message and raises the flags, the toast fades it in and out. The toast
// derives from this base; the login screen finds it by class name.
struct NotificationsFields {
    virtual ~NotificationsFields() = default;
    std::string stext;
    bool bshowNotification = false;
    bool bhideNotification = false;
    float fFade = 0.f;

    void ShowMessage(const std::string& message) {
        stext = message;
        bshowNotification = true;
        bhideNotification = false;
        fFade = 0.1f;
    }
};

struct OnlineHooks {
    // Analytics.LogEvent(name), the event without parameters; provided by
    // the analytics events class when it registers.
    static inline engine::StaticLink<void(const std::string&)> analyticsLogEvent;
};
