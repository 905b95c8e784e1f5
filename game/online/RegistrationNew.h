#pragma once
// The paged sign-up form. Its screens depend on the answer to "who are
// you": a young person sees four (account, about you, where you live, the
// last consents), everybody else three. Next checks the screen shown and
// turns into "LET'S GO" on the last one, which sends the registration and,
// once the service has taken it, logs the new player in with what they typed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/online/RegistrationPayload.h"

class CapturedDataInput;

class RegistrationNew : public engine::Component {
public:
    // The field groups that the screens show and hide; set in the scene.
    engine::Ref<engine::GameObject> usernameObj, whoAreYouObj, otherObj, ageObj, ethnicityObj,
        ethnicityTitleObj, genderObj, email1Obj, email2Obj, emailReminderTextObj, password1Obj,
        password2Obj, phoneTextObj, phoneNumberObj, areaObj, howDidYouFoundObj,
        otherHowDidyouFindObj, lastOption1Obj, almostThereObj;

    engine::Ref<engine::GameObject> loginPanel;
    engine::Ref<engine::GameObject> registrationPanel;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> nextButtonText;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Text> loginErrorText;

    engine::Ref<engine::Dropdown> whoAreYouDropDown, genderDropDown, areaDropDown,
        howDidyouFindOutDropDown, mobileCodeDorpdown;
    // mobileNumberDorpdown is the mobile number's text input.
    engine::Ref<engine::InputField> usernameInput, email1Input, email2Input, password1Input,
        password2Input, whoAreYouOtherInput, ageInput, otherEthnicityInput,
        howDidyouFindOutOtherInput, mobileNumberDorpdown;
    // One per ethnic group; the ninth is the other group, which asks for
    // otherEthnicityInput.
    std::vector<engine::Ref<engine::Toggle>> ethnicityCheckBoxes;
    engine::Ref<engine::Toggle> agreedToGetHelpToggle, agreedTOUToggle;
    engine::Ref<engine::Toggle> agreedToSendInfo, agreedToContact;

    // One more than the number of the screen shown: the first shows at 0.
    int page = -1;
    int whoAreyouOption = 0;
    bool m_bGotRegistrationTokenDone = false;
    engine::Ref<CapturedDataInput> instance;

    void NextClicked(bool fromGoBack);
    // The same pages for a sign-up without user name and password fields.
    void NextClickedFB(bool fromGoBack);
    void GoBack();
    void WhoAreYouChanged(int option);
    void HowDidyouFindChanged(int option);
    void HelpButton();
    void TermsButton();
    void ShakeInputFiled(engine::GameObject* input);

    bool Validate();
    void LetsGo();
    engine::StepSequence ValidateandSend();
    std::string GetString();
    std::string GetEthnicity();
    std::string ErrorMessage(const std::string& reply);
    void DisableAll();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Answer { YoungPerson, Other, Anyone };
    Answer Who() const;
    void Page(bool fromGoBack, bool withCredentials);
    void ShowScreen(bool withCredentials);
    void ShowLastScreen();
    bool Fail(const char* message);
    bool CheckRegion();
    bool CheckConsents();
    bool CheckPasswords();
    std::vector<std::string> TickedEthnicities() const;

    int m_whoListener = 0;
    int m_findListener = 0;
};
