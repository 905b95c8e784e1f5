#pragma once
// The one-page sign-up form: every question on one tall stack of panels,
// which a young person's Continue and Back move between its two halves.
// Submit checks everything at once and shows the first problem in the
// form's toast; a registration the service takes returns to the login
// panel with a toast there, and the player then logs in.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/core/Types.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class CapturedDataInput;
class Notifications;

class Registration : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Dropdown> DropWho;
    engine::Ref<engine::GameObject> UserPanel, YoungPersonPanel, GenderPanel, EmailPanel,
        LivePanel;
    engine::Ref<engine::GameObject> ContinueButton, BackButton;
    engine::Ref<engine::Toggle> OtherEthnicToggle;
    engine::Ref<engine::GameObject> OtherEthnic;
    engine::Ref<engine::Dropdown> FindDropdown;
    engine::Ref<engine::GameObject> OtherFind, OtherFindLabel, OtherWho;
    engine::Ref<engine::GameObject> LoadingPanel;

    engine::Ref<engine::InputField> Field_UserUserName, Field_Password, Field_RePassword,
        Field_eMail, Field_ReeMail;
    engine::Ref<engine::Dropdown> Field_Who;
    engine::Ref<engine::InputField> Field_WhoO, Field_Old;
    engine::Ref<engine::Dropdown> Field_Gender;
    engine::Ref<engine::Toggle> Field_NZ, Field_Maori, Field_Samoan, Field_Cook, Field_Tongan,
        Field_Niuean, Field_Chinesse, Field_Indian, Field_Other;
    engine::Ref<engine::InputField> Field_OtherTEXT;
    engine::Ref<engine::Dropdown> Field_Code;
    engine::Ref<engine::InputField> Field_Mobile;
    engine::Ref<engine::Dropdown> Field_Live, Field_Find;
    engine::Ref<engine::InputField> Field_SpecifyFind;
    engine::Ref<engine::Toggle> Field_Information, Field_Conact, Field_ExtraHelp, Field_Terms;
    engine::Ref<engine::GameObject> SignUpPanel;
    engine::Ref<engine::Text> oTextRegisterNotificationMessage;

    // Found when the form starts.
    engine::Ref<engine::GameObject> LoginPanel;
    engine::Ref<engine::GameObject> oNotifications;
    engine::Ref<CapturedDataInput> instance;

    engine::Vector3 EmailPanelRectTransform{0, 0, 0};
    bool bSubmit = false;
    bool m_bGotRegistrationTokenDone = false;

    void Submit();
    void OnDropdownWhoChange();
    void ContinueButtonClick();
    void BackButtonClick();
    void OtherEthnicClick();
    void DropdownFindClick();
    void closeButton();
    void HelpButton();
    void TermsButton();

    std::string FieldsValidation();
    std::string GetString();
    std::string ErrorMessage(const std::string& reply);
    void ShowStatusBar();
    void HideStatusBar();
    engine::StepSequence ValidateandSend();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ClearForm();
    void ShowToast(const std::string& message);
    Notifications* Toast() const;
};
