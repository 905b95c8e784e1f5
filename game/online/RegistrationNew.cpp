/*
 * Leads the player through sign-up one screen at a time, then registers and logs in. A step
 * forward runs Validate on the screen in view, switches everything off with DisableAll and lets
 * ShowScreen turn on the next set and advance page; a step back takes two off page and skips the
 * checks. Which questions a screen holds depends on Who(), so ShowScreen and Validate have to
 * agree for each answer. The next button's label is state as well: once it reads LET'S GO, a press
 * submits instead of paging.
 */
#include "game/online/RegistrationNew.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/online/Analytics.h"
#include "game/online/FormFields.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/DialogManager.h"

ENGINE_REGISTER_COMPONENT(RegistrationNew);

using engine::Log;
using namespace form_fields;

namespace {

constexpr const char* kNext = "NEXT";
constexpr const char* kLetsGo = "LET'S GO";

// Option 0 is the prompt. A missing dropdown counts as unanswered, so a check on it fails instead
// of letting the player past.
bool OnPrompt(const engine::Ref<engine::Dropdown>& dropdown) {
    return !dropdown || dropdown->value() == 0;
}

}  // namespace

void RegistrationNew::Start() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
}

void RegistrationNew::OnEnable() {
    engine::Ref<RegistrationNew> self(this);
    if (whoAreYouDropDown) {
        // OnDisable gives the kept handles back, so that enabling the form again does not double
        // the listeners. The captured Ref makes a call that arrives after the form is gone do
        // nothing.
        m_whoListener = whoAreYouDropDown->onValueChanged.AddListener(*this, [self](int option) {
            if (self) self->WhoAreYouChanged(option);
        });
    }
    if (howDidyouFindOutDropDown) {
        m_findListener =
            howDidyouFindOutDropDown->onValueChanged.AddListener(*this, [self](int option) {
                if (self) self->HowDidyouFindChanged(option);
            });
    }
    // The first screen is reached through the ordinary forward path: Validate accepts page -1 and
    // ShowScreen moves on to 0. The label has to be NEXT before that, since a leftover LET'S GO
    // would make Page submit instead.
    page = -1;
    if (nextButtonText) nextButtonText->SetText(kNext);
    NextClicked(false);
}

void RegistrationNew::OnDisable() {
    if (whoAreYouDropDown) whoAreYouDropDown->onValueChanged.RemoveListener(m_whoListener);
    if (howDidyouFindOutDropDown) {
        howDidyouFindOutDropDown->onValueChanged.RemoveListener(m_findListener);
    }
}

// Option 1 is the young person and the last option is Other, so the order of the dropdown in the
// scene matters. With five options, 1 gives YoungPerson, 4 gives Other, and 0, 2 and 3 give
// Anyone.
RegistrationNew::Answer RegistrationNew::Who() const {
    if (whoAreyouOption == 1) return Answer::YoungPerson;
    const int last = whoAreYouDropDown ? int(whoAreYouDropDown->options().size()) - 1 : -1;
    return whoAreyouOption == last ? Answer::Other : Answer::Anyone;
}

void RegistrationNew::NextClicked(bool fromGoBack) { Page(fromGoBack, true); }

void RegistrationNew::NextClickedFB(bool fromGoBack) { Page(fromGoBack, false); }

// Going back neither validates nor submits, so a half-filled screen can be left. Going forward, a
// failed check returns before DisableAll, which keeps the current screen and its message in view.
void RegistrationNew::Page(bool fromGoBack, bool withCredentials) {
    if (!fromGoBack) {
        if (!Validate()) return;
        if (errorText) errorText->SetText("");
        if (nextButtonText && nextButtonText->text() == kLetsGo) {
            LetsGo();
            return;
        }
    }
    DisableAll();
    if (page < -1) {
        // Back from the first screen.
        Show(registrationPanel, false);
        Show(loginPanel);
        page += 1;
    }
    ShowScreen(withCredentials);
}

// Shows the screen after page and then moves page to it, counting from 0. A young person's fourth
// screen is the exception: page stays 2, as on the third.
void RegistrationNew::ShowScreen(bool withCredentials) {
    const Answer who = Who();
    switch (page) {
        case -1:
            // The reset re-lays the screen through WhoAreYouChanged; what
            // this screen shows is settled after it.
            if (whoAreYouDropDown) whoAreYouDropDown->SetValue(0);
            DisableAll();
            ShowAll({&whoAreYouObj, &email1Obj, &email2Obj, &emailReminderTextObj});
            if (withCredentials) ShowAll({&usernameObj, &password1Obj, &password2Obj});
            page = 0;
            break;
        case 0:
            if (who == Answer::YoungPerson) {
                ShowAll({&genderObj, &ageObj, &ethnicityObj, &ethnicityTitleObj});
            } else {
                // WhoAreYouChanged hides the password fields for Other on the first screen; they
                // are asked for here, and Validate checks them on page 1 to match.
                if (who == Answer::Other && withCredentials) {
                    ShowAll({&password1Obj, &password2Obj});
                }
                ShowAll({&phoneTextObj, &phoneNumberObj, &areaObj, &howDidYouFoundObj});
            }
            page = 1;
            break;
        case 1:
            if (who == Answer::YoungPerson) {
                ShowAll({&phoneTextObj, &phoneNumberObj, &areaObj, &howDidYouFoundObj});
            } else {
                ShowLastScreen();
            }
            page = 2;
            break;
        default:
            // The last screen; page stays, so Back lands two screens up.
            ShowLastScreen();
            if (who != Answer::YoungPerson) LetsGo();
            break;
    }
}

void RegistrationNew::ShowLastScreen() {
    ShowAll({&almostThereObj, &lastOption1Obj});
    if (nextButtonText) nextButtonText->SetText(kLetsGo);
}

// Takes two off because ShowScreen shows the screen after page: on the second screen page is 1,
// becomes -1, and the first screen appears with page 0. From the first screen 0 becomes -2, which
// Page turns into the login panel.
void RegistrationNew::GoBack() {
    if (nextButtonText) nextButtonText->SetText(kNext);
    page -= 2;
    NextClicked(true);
}

void RegistrationNew::WhoAreYouChanged(int option) {
    whoAreyouOption = option;
    const bool other = Who() == Answer::Other;
    ShowAll({&usernameObj, &whoAreYouObj, &email1Obj, &email2Obj, &emailReminderTextObj});
    Show(otherObj, other);
    ShowAll({&password1Obj, &password2Obj}, !other);
}

void RegistrationNew::HowDidyouFindChanged(int option) {
    const int last =
        howDidyouFindOutDropDown ? int(howDidyouFindOutDropDown->options().size()) - 1 : -1;
    Show(otherHowDidyouFindObj, option == last);
}

void RegistrationNew::HelpButton() {
    registration::OpenSitePage("Help", "/help");
}

void RegistrationNew::TermsButton() {
    registration::OpenSitePage("Terms", "/terms");
}

void RegistrationNew::ShakeInputFiled(engine::GameObject* input) {
    if (!input || !input->activeInHierarchy()) return;
    if (auto* rect = input->GetComponent<engine::RectTransform>()) {
        engine::Tweens::ShakeAnchor(rect, 1.f, 10.f, 10, 90.f, false, true);
    }
}

// Has to name each object that ShowScreen or WhoAreYouChanged can turn on; one left out would stay
// visible on the following screens.
void RegistrationNew::DisableAll() {
    ShowAll({&usernameObj, &whoAreYouObj, &otherObj, &ageObj, &ethnicityObj, &ethnicityTitleObj,
             &genderObj, &email1Obj, &email2Obj, &emailReminderTextObj, &password1Obj,
             &password2Obj, &phoneTextObj, &phoneNumberObj, &areaObj, &howDidYouFoundObj,
             &otherHowDidyouFindObj, &lastOption1Obj, &almostThereObj},
            false);
}

bool RegistrationNew::Fail(const char* message) {
    if (errorText) errorText->SetText(message);
    return false;
}

bool RegistrationNew::CheckPasswords() {
    if (TextOf(password1Input).empty()) return Fail("Please enter a valid password");
    if (TextOf(password2Input).empty()) return Fail("Please confirm password");
    if (TextOf(password1Input) != TextOf(password2Input)) {
        return Fail("The specified passwords do not match.");
    }
    return true;
}

// Called on page 1 or 2, because a young person meets these questions one screen later. The phone
// number beside them is not checked and may stay empty.
bool RegistrationNew::CheckRegion() {
    if (OnPrompt(areaDropDown)) return Fail("Please select a region");
    if (OnPrompt(howDidyouFindOutDropDown)) {
        return Fail("Please choose how you heard about TAVIK");
    }
    return true;
}

bool RegistrationNew::CheckConsents() {
    if (!IsOn(agreedTOUToggle)) return Fail("Please agree to the Terms of use");
    if (!IsOn(agreedToGetHelpToggle)) return Fail("Please agree to get extra help");
    return true;
}

// The page number here means the screen in view, and the cases follow what ShowScreen put there
// for the same answer. The first failing check sets the error text and stops the step.
bool RegistrationNew::Validate() {
    const Answer who = Who();
    switch (page) {
        case -1:
            return true;
        case 0: {
            const std::string email = TextOf(email1Input);
            const std::string confirmation = TextOf(email2Input);
            if (TextOf(usernameInput).empty()) return Fail("Please enter a valid username");
            if (who != Answer::Other && OnPrompt(whoAreYouDropDown)) {
                return Fail("Please select a valid 'Who are you?' answer");
            }
            if (email.empty()) return Fail("Please enter a valid email address");
            if (confirmation.empty()) return Fail("Please confirm email address");
            if (email != confirmation) return Fail("Email confirmation should match email address");
            if (who == Answer::Other) {
                if (!registration::IsValidEmail(email)) {
                    return Fail("The e-mail addresscis not valid");
                }
                if (TextOf(whoAreYouOtherInput).empty()) return Fail("Please specify who you are");
                return true;
            }
            if (!registration::IsValidEmail(email)) return Fail("The e-mail addresscis not valid.");
            return CheckPasswords();
        }
        case 1:
            if (who == Answer::YoungPerson) {
                if (OnPrompt(genderDropDown)) return Fail("Please select a gender");
                if (TextOf(ageInput).empty()) return Fail("Please enter a valid age");
                const std::vector<std::string> ticked = TickedEthnicities();
                if (ticked.empty()) return Fail("Please tell us your ethnic group");
                // The ninth box, index 8, is the one whose tick requires the free text, so the
                // order of the boxes in the scene matters. A list of eight or fewer skips the
                // test.
                const bool otherGroup =
                    ethnicityCheckBoxes.size() > 8 && IsOn(ethnicityCheckBoxes[8]);
                if (otherGroup && TextOf(otherEthnicityInput).empty()) {
                    return Fail("Please specify your ethnic group");
                }
                return true;
            }
            if (who == Answer::Other && !CheckPasswords()) return false;
            return CheckRegion();
        case 2:
            // A young person has page 2 on both the third and the last screen, so pressing LET'S
            // GO checks the region again; the consents are left to LetsGo.
            if (who == Answer::YoungPerson) return CheckRegion();
            if (who == Answer::Other) return CheckConsents();
            Log::Error("Invalid page");
            return true;
        default:
            return CheckConsents();
    }
}

// Both consents are tested here as the last gate, since Validate does not reach CheckConsents for
// every player; the sequence starts only with both ticked.
void RegistrationNew::LetsGo() {
    if (!IsOn(agreedToGetHelpToggle)) {
        if (errorText) errorText->SetText("Please agree to I agree to get extra help");
        return;
    }
    if (!IsOn(agreedTOUToggle)) {
        if (errorText) errorText->SetText("Please agree to the Terms of use");
        return;
    }
    DialogManager::ShowLoading();
    StartSequence(ValidateandSend());
}

engine::StepSequence RegistrationNew::ValidateandSend() {
    engine::Ref<RegistrationNew> self(this);
    m_bGotRegistrationTokenDone = false;
    CapturedDataInput* client = instance.Get();
    if (!client) {
        Log::Error("<REGISTER_Error>: no web-service client to register with");
        DialogManager::HideLoading();
        co_return;
    }
    const auto finished = [](const CapturedDataInput::Request& request) {
        return request && request->isDone();
    };
    // A finished request left from an earlier success is judged again
    // without sending.
    // Named, not temporaries of the co_await: the compiler would end them twice.
    if (!finished(client->m_ProcessRegistrationAPIDrupal)) {
        engine::StepSequence send = client->RegisterProcess_NewJsonSchema(GetString());
        co_await std::move(send);
    }
    engine::WaitAwaiter reply = engine::WaitUntil([self, finished] {
        return !self || !self->instance ||
               finished(self->instance->m_ProcessRegistrationAPIDrupal);
    });
    co_await reply;
    if (!self) co_return;
    // Fetched anew after the wait. With form and client still there, the wait ended on a finished
    // request, which is why it is used below without a null test.
    client = instance.Get();
    if (!client) {
        DialogManager::HideLoading();
        co_return;
    }
    Log::Info("m_logInDataRetriever ISDONE");
    const CapturedDataInput::Request request = client->m_ProcessRegistrationAPIDrupal;
    if (!request->error().empty()) {
        // A refusal without a reply (no connection) still says why.
        const std::string reply = request->text().empty() ? request->error() : request->text();
        if (errorText) errorText->SetText(ErrorMessage(reply));
        // Dropped so that the next press sends the corrected form; a finished request left here
        // would be judged again without sending.
        client->m_ProcessRegistrationAPIDrupal.reset();
    } else if (!m_bGotRegistrationTokenDone) {
        m_bGotRegistrationTokenDone = true;
        const std::string username = TextOf(usernameInput);
        if (loginErrorText) {
            loginErrorText->SetText(username + " regisration has been successful.");
            loginErrorText->gameObject()->SetActive(true);
        }
        Analytics::LogEvent("TAVIKRegistration");
        Analytics::RegistrationType("Email");
        // Kept as a login press keeps them, for the re-login of a later run.
        if (TokenHolderLegacy* holder = TokenHolderLegacy::Instance()) {
            holder->username = username;
            holder->password = TextOf(password1Input);
        }
        // Logs straight in with the new account. The login runs as its own sequence and is not
        // awaited, so the loading screen goes away without waiting for its result.
        StartSequence(client->LoginProcess_NewJsonSchema(username, TextOf(password1Input)));
    }
    DialogManager::HideLoading();
}

std::vector<std::string> RegistrationNew::TickedEthnicities() const {
    std::vector<std::string> labels;
    for (const auto& box : ethnicityCheckBoxes) {
        if (!IsOn(box)) continue;
        const engine::Text* label = box->gameObject()->GetComponentInChildren<engine::Text>(true);
        // A ticked box without a text adds an empty label, so the list still counts it and
        // Validate sees an answer.
        labels.push_back(label ? label->text() : std::string());
    }
    return labels;
}

std::string RegistrationNew::GetEthnicity() {
    const std::string json = registration::EthnicityJson(TickedEthnicities());
    // Health-adjacent personal data: its size is all the log needs.
    Log::Info("Ethnicituy JSON : (" + std::to_string(json.size()) + " characters)");
    return json;
}

std::string RegistrationNew::GetString() {
    const bool young = Who() == Answer::YoungPerson;
    registration::Answers answers;
    answers.username = TextOf(usernameInput);
    answers.password = TextOf(password1Input);
    answers.email = TextOf(email1Input);
    answers.emailAllow = IsOn(agreedToSendInfo);
    answers.whoAreYou = CaptionOf(whoAreYouDropDown);
    answers.whoAreYouOther = TextOf(whoAreYouOtherInput);
    answers.region = CaptionOf(areaDropDown);
    answers.findOut = CaptionOf(howDidyouFindOutDropDown);
    answers.findOutOther = TextOf(howDidyouFindOutOtherInput);
    answers.research = IsOn(agreedToContact);
    // Left empty for other answers: a player who typed an age, went back and chose another answer
    // does not send the age still in the input.
    if (young) {
        // Called for its log line alone; the payload takes the list below.
        GetEthnicity();
        answers.ethnicity = TickedEthnicities();
        answers.ethnicityOther = TextOf(otherEthnicityInput);
        answers.age = TextOf(ageInput);
        answers.gender = CaptionOf(genderDropDown);
    }
    answers.mobile = CaptionOf(mobileCodeDorpdown) + TextOf(mobileNumberDorpdown);
    return registration::PayloadJson(answers);
}

// The fields were checked screen by screen, so only the server's reply is turned into a message
// here.
std::string RegistrationNew::ErrorMessage(const std::string& reply) {
    return registration::ServerErrorMessage(reply, TextOf(usernameInput));
}
