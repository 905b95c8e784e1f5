#pragma once
// The login canvas of the guide scene. It sends the start events, decides
// whether the player must log in at all, runs the login, sign-up and
// forgotten-password buttons and reports login errors in its error line and
// a toast. Once logged in (or when no login is needed) it hides its panels
// and switches on the start-up screens on "GUI": "LogosScreen" and the
// start-up sync "LogoBackgroundScreen".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class CapturedDataInput;
class TokenHolderLegacy;

class Login : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> UserName;
    engine::Ref<engine::InputField> Password;
    engine::Ref<engine::GameObject> LoginPanel;
    engine::Ref<engine::GameObject> SignUpPanel;
    engine::Ref<engine::GameObject> RegistrationForm;
    engine::Ref<engine::Text> errorText;
    std::string sNotificationError;

    // Found by name when it starts.
    engine::Ref<engine::GameObject> oNotifications;
    engine::Ref<CapturedDataInput> instance;
    engine::Ref<TokenHolderLegacy> instanceTHL;

    // A finished login has been turned into a config address.
    bool m_bGotLoginTokenDone = false;

    void LoginButton();
    void LoginDone(bool success, const std::string& message);
    void SignUpButton();
    void NewPasswordButton();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SkipPanels();
    void ShowToast(const std::string& message);
    bool ToastFadingIn() const;
};
