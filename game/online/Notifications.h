#pragma once
// The text toast of the account screens ("NotificationLogin",
// "NotificationRegister"). A caller writes the message and raises the show
// flag (ShowMessage does both); the toast then fades the text in to full
// opacity and out again, a little each frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Notifications : public engine::Component {
public:
    // Set in the scene: the text whose colour's alpha is the fade.
    engine::Ref<engine::Text> oText;

    std::string stext;
    bool bshowNotification = false;
    bool bhideNotification = false;
    float fFade = 0.f;

    // What every caller does to show a toast; a toast still fading simply
    // starts again with the new text.
    void ShowMessage(const std::string& message);

protected:
    void Start() override;
    void Update() override;
};
