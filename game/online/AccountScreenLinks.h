#pragma once
// Fields of the account screens' neighbours that the login screen writes.
// The toast component derives from the base below; the login screen finds
// it on its object by class name and reaches the fields through it.

#include <string>

// The text toast ("Notifications") of the objects "NotificationLogin" and
// "NotificationRegister": a caller writes the message and raises the flags,
// the toast fades it in and out.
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
