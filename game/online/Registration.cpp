/*
 * Lays out the sign-up panels for the chosen answer, checks the form and carries a registration to
 * its end. Submit only marks the press; Update then starts ValidateandSend, which checks the
 * fields, sends what GetString builds, waits for the client's request and ends in the login panel
 * or a toast. The request lives on the client and not in the form, so Submit has to drop the
 * previous one before a new run.
 */
#include "game/online/Registration.h"

#include <array>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/online/Analytics.h"
#include "game/online/FormFields.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/Notifications.h"
#include "game/online/RegistrationPayload.h"

ENGINE_REGISTER_COMPONENT(Registration);

using engine::Log;
using namespace form_fields;
using engine::Vector3;

namespace {

constexpr const char* kYoungPerson = "Young Person";
constexpr const char* kOther = "Other";
constexpr const char* kPrompt = "Please select";
// FieldsValidation returns this when nothing is wrong; its callers compare against it, so no
// problem text may read the same.
constexpr const char* kOk = "OK";

// The stack's two halves lie this far apart.
constexpr float kStackShift = 1700.f;
// A young person's live panel waits at y 700; Continue lowers it by 700 to y 0 and Back lifts it
// to 700 again.
constexpr float kLiveShift = 700.f;
// The y of the panel that takes the gender panel's x: the email panel for a young person, the live
// panel for anyone else.
constexpr float kTuckedY = -1.78f;

Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->localPosition() : Vector3(0, 0, 0);
}

void Place(const engine::Ref<engine::GameObject>& object, Vector3 position) {
    if (object) object->transform()->SetLocalPosition(position);
}

void MoveUp(const engine::Ref<engine::GameObject>& object, float by) {
    if (object) Place(object, PositionOf(object) + Vector3(0, by, 0));
}

}  // namespace

void Registration::Start() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
    if (engine::GameObject* screen = engine::GameObject::Find("IUScreen")) {
        if (engine::Transform* panel = screen->transform()->Find("Canvas/LoginScreen")) {
            LoginPanel = panel->gameObject();
        }
    }
    oNotifications = engine::GameObject::Find("NotificationRegister");
    ShowAll({&OtherWho, &OtherEthnic, &OtherFind, &OtherFindLabel, &ContinueButton, &BackButton},
            false);
    // Kept because a young person's layout moves the email panel away; the layout for the other
    // answers puts it back here.
    EmailPanelRectTransform = PositionOf(EmailPanel);
}

void Registration::OnEnable() {
    ClearForm();
}

void Registration::Update() {
    if (!bSubmit) return;
    ShowStatusBar();
    StartSequence(ValidateandSend());
    bSubmit = false;
}

// A finished request would make ValidateandSend skip sending and judge the old reply again, so it
// is dropped on the press. The fields are not checked here but in the sequence that Update starts.
void Registration::Submit() {
    if (CapturedDataInput* client = instance.Get()) client->m_ProcessRegistrationAPIDrupal.reset();
    bSubmit = true;
}

// The email and live panels get absolute positions, so switching answers back and forth adds up no
// shifts. For a young person the email panel goes to the gender panel's x and the live panel waits
// for Continue; otherwise the gender panel is hidden, the live panel takes that slot and the email
// panel goes home.
void Registration::OnDropdownWhoChange() {
    const std::string who = CaptionOf(DropWho);
    const float genderX = PositionOf(GenderPanel).x;
    Show(UserPanel);
    if (who != kYoungPerson) {
        Show(YoungPersonPanel, false);
        Show(GenderPanel, false);
        Show(EmailPanel);
        Place(EmailPanel, EmailPanelRectTransform);
        Show(LivePanel);
        Place(LivePanel, Vector3(genderX, kTuckedY, 0));
        Show(ContinueButton, false);
        Show(BackButton, false);
        Show(OtherWho, who == kOther);
        return;
    }
    Show(YoungPersonPanel);
    Show(GenderPanel);
    Show(EmailPanel);
    Place(EmailPanel, Vector3(genderX, kTuckedY, 0));
    Show(LivePanel);
    Place(LivePanel, Vector3(EmailPanelRectTransform.x, kLiveShift, 0));
    Show(ContinueButton);
    Show(BackButton, false);
    Show(OtherWho, false);
}

// The shifts are relative, so this must alternate with BackButtonClick; hiding the pressed button
// and showing the other keeps that order. An email panel at y -1.78 goes to 1698.22 here, and Back
// returns it to -1.78.
void Registration::ContinueButtonClick() {
    for (const auto* panel : {&UserPanel, &YoungPersonPanel, &GenderPanel, &EmailPanel}) {
        Show(*panel);
        MoveUp(*panel, kStackShift);
    }
    Show(LivePanel);
    MoveUp(LivePanel, -kLiveShift);
    Show(ContinueButton, false);
    Show(BackButton);
}

void Registration::BackButtonClick() {
    for (const auto* panel : {&UserPanel, &YoungPersonPanel, &GenderPanel, &EmailPanel}) {
        Show(*panel);
        MoveUp(*panel, -kStackShift);
    }
    Show(LivePanel);
    MoveUp(LivePanel, kLiveShift);
    Show(ContinueButton);
    Show(BackButton, false);
}

void Registration::OtherEthnicClick() {
    Show(OtherEthnic, IsOn(OtherEthnicToggle));
}

void Registration::DropdownFindClick() {
    const bool other = CaptionOf(FindDropdown) == kOther;
    Show(OtherFind, other);
    Show(OtherFindLabel, other);
}

void Registration::closeButton() {
    Show(LoginPanel);
    Show(SignUpPanel, false);
    if (SignUpPanel) engine::Destroy(SignUpPanel.Get());
}

void Registration::HelpButton() {
    registration::OpenSitePage("Help", "/help");
}

void Registration::TermsButton() {
    registration::OpenSitePage("Terms", "/terms");
}

void Registration::ShowStatusBar() { Show(LoadingPanel); }

void Registration::HideStatusBar() { Show(LoadingPanel, false); }

Notifications* Registration::Toast() const {
    return oNotifications ? oNotifications->GetComponent<Notifications>() : nullptr;
}

void Registration::ShowToast(const std::string& message) {
    if (Notifications* toast = Toast()) toast->ShowMessage(message);
}

void Registration::ClearForm() {
    if (oTextRegisterNotificationMessage) {
        auto* toast = oTextRegisterNotificationMessage->gameObject()->GetComponent<Notifications>();
        if (toast) toast->fFade = 0.f;
    }
    // Taken before the dropdowns are reset at the end, so the panels are laid out for the answer
    // the form was left with.
    const std::string who = CaptionOf(DropWho);
    Show(UserPanel);
    Show(YoungPersonPanel, false);
    Show(GenderPanel, false);
    Show(ContinueButton, false);
    Show(BackButton, false);
    Show(OtherWho, who == kOther);
    if (who == kYoungPerson) {
        const float userY = PositionOf(UserPanel).y;
        // A y between 200 and 250 counts as the panel's home. At 220 it stays; at 1920, where
        // Continue would have put it, it drops by 1700 to 220.
        if (!(userY > 200.f && userY < 250.f)) MoveUp(UserPanel, -kStackShift);
        Show(YoungPersonPanel);
        MoveUp(YoungPersonPanel, -kStackShift);
        Show(GenderPanel);
        MoveUp(GenderPanel, -kStackShift);
        Show(EmailPanel);
        Log::Info("<><><" + std::to_string(PositionOf(EmailPanel).y));
        MoveUp(EmailPanel, -kStackShift);
        Show(LivePanel);
        MoveUp(LivePanel, kLiveShift);
        Show(ContinueButton);
        Show(BackButton, false);
    }

    for (const auto* toggle : {&Field_NZ, &Field_Maori, &Field_Samoan, &Field_Cook, &Field_Tongan,
                               &Field_Niuean, &Field_Chinesse, &Field_Indian, &Field_Other,
                               &Field_Conact, &Field_ExtraHelp, &Field_Terms}) {
        if (*toggle) (*toggle)->SetIsOn(false);
    }
    // Unlike the toggles above, this one starts ticked; GetString sends it as emailAllow.
    if (Field_Information) Field_Information->SetIsOn(true);
    for (const auto* input : {&Field_UserUserName, &Field_Password, &Field_RePassword,
                              &Field_eMail, &Field_ReeMail, &Field_SpecifyFind, &Field_OtherTEXT,
                              &Field_Old, &Field_Mobile}) {
        if (*input) (*input)->SetText("");
    }
    for (const auto* dropdown : {&Field_Who, &Field_Live, &Field_Find, &Field_Gender}) {
        if (*dropdown) (*dropdown)->SetValue(0);
    }
}

// Returns the first problem found, so the order of the tests is the order in which the player
// hears of them. It reads the fields and changes nothing, which lets ErrorMessage run it a second
// time.
std::string Registration::FieldsValidation() {
    const std::string email = TextOf(Field_eMail);
    if (!IsOn(Field_Terms)) return "Please agree to the Terms of use.";
    if (!IsOn(Field_ExtraHelp)) return "Please agree to I agree to get extra help.";
    if (email.empty()) return "Please enter a valid email address.";
    if (TextOf(Field_UserUserName).empty()) return "Please enter a username.";
    if (CaptionOf(Field_Who) == kPrompt) return "Please select a valid 'Who are you?' answer.";
    // Checked only for a young person, since the layout for other answers hides YoungPersonPanel
    // and GenderPanel.
    if (CaptionOf(DropWho) == kYoungPerson) {
        if (TextOf(Field_Old).empty()) return "Please enter a valid age.";
        bool anyTicked = false;
        for (const auto* toggle : {&Field_NZ, &Field_Maori, &Field_Samoan, &Field_Cook,
                                   &Field_Tongan, &Field_Niuean, &Field_Chinesse, &Field_Indian,
                                   &Field_Other}) {
            anyTicked = anyTicked || IsOn(*toggle);
        }
        if (!anyTicked) return "Please tell us your ethnic group.";
        if (CaptionOf(Field_Gender).empty()) return "Please select a gender.";
    }
    if (!registration::IsValidEmail(email)) return "The e-mail address " + email + " is not valid.";
    if (email != TextOf(Field_ReeMail)) return "Email confirmation should match email address.";
    if (TextOf(Field_Password).empty()) return "Please enter a valid password.";
    if (TextOf(Field_Password) != TextOf(Field_RePassword)) {
        return "The specified passwords do not match.";
    }
    if (CaptionOf(Field_Live) == kPrompt) return "Please select a region.";
    if (CaptionOf(Field_Find) == kPrompt) return "Please choose how you heard about TAVIK.";
    if (CaptionOf(Field_Live).empty()) {
        return "Please tick to confirm that you know you need to get extra help if TAVIK is not "
               "helping you.";
    }
    return kOk;
}

std::string Registration::GetString() {
    // Fixed labels, in the order of the toggles.
    const std::array<std::pair<const engine::Ref<engine::Toggle>*, const char*>, 9> groups{{
        {&Field_NZ, "NZ European"},
        {&Field_Maori, "Maori"},
        {&Field_Samoan, "Samoan"},
        {&Field_Cook, "Cook Island Maori"},
        {&Field_Tongan, "Tongan"},
        {&Field_Niuean, "Niuean"},
        {&Field_Chinesse, "Chinese"},
        {&Field_Indian, "Indian"},
        {&Field_Other, "Other"},
    }};
    registration::Answers answers;
    answers.username = TextOf(Field_UserUserName);
    answers.password = TextOf(Field_Password);
    answers.email = TextOf(Field_eMail);
    answers.emailAllow = IsOn(Field_Information);
    answers.whoAreYou = CaptionOf(Field_Who);
    answers.whoAreYouOther = TextOf(Field_WhoO);
    answers.region = CaptionOf(Field_Live);
    answers.findOut = CaptionOf(Field_Find);
    answers.findOutOther = TextOf(Field_SpecifyFind);
    answers.research = IsOn(Field_Conact);
    // Several ticks give several labels in list order: Samoan and Indian are sent in that order,
    // whichever was ticked first.
    for (const auto& [toggle, label] : groups) {
        if (IsOn(*toggle)) answers.ethnicity.emplace_back(label);
    }
    answers.ethnicityOther = TextOf(Field_OtherTEXT);
    answers.age = TextOf(Field_Old);
    answers.gender = CaptionOf(Field_Gender);
    // Joined without a separator: a code caption of 021 and the number 1234567 become 0211234567.
    answers.mobile = CaptionOf(Field_Code) + TextOf(Field_Mobile);
    return registration::PayloadJson(answers);
}

// The fields may have been edited while the reply was awaited, so they are checked again, and a
// problem in them is shown in place of the server's reply.
std::string Registration::ErrorMessage(const std::string& reply) {
    const std::string problem = FieldsValidation();
    if (problem != kOk) return problem;
    return registration::ServerErrorMessage(reply, TextOf(Field_UserUserName));
}

engine::StepSequence Registration::ValidateandSend() {
    // Tested after each wait, because the form may be destroyed while the sequence is suspended
    // and its members must not be touched then.
    engine::Ref<Registration> self(this);
    // Lowered so that the refusal branch below, which stays silent while a toast is fading in,
    // judges only toasts raised since this run began.
    if (Notifications* toast = Toast()) toast->bshowNotification = false;
    m_bGotRegistrationTokenDone = false;
    const auto finished = [](const CapturedDataInput* client) {
        return client && client->m_ProcessRegistrationAPIDrupal &&
               client->m_ProcessRegistrationAPIDrupal->isDone();
    };

    const std::string problem = FieldsValidation();
    if (problem != kOk) {
        ShowToast(problem);
        bSubmit = false;
    } else if (CapturedDataInput* client = instance.Get()) {
        // Named, not temporaries of the co_await: the compiler would end
        // them twice.
        if (!finished(client)) {
            engine::StepSequence send = client->RegisterProcess_NewJsonSchema(GetString());
            co_await std::move(send);
        }
        if (!self) co_return;
        bSubmit = false;
        // Also ends when the form or the client is gone; waiting for the reply alone would then
        // never finish.
        engine::WaitAwaiter reply = engine::WaitUntil(
            [self, finished] { return !self || !self->instance || finished(self->instance.Get()); });
        co_await reply;
        if (!self) co_return;
    } else {
        Log::Error("<REGISTER_Error>: no web-service client to register with");
        bSubmit = false;
    }

    // Asked for again since the client may have gone during the waits. After a failed check,
    // Submit's reset has left no finished request, so the block below is skipped and the problem's
    // toast stands.
    CapturedDataInput* client = instance.Get();
    if (finished(client)) {
        Log::Info("m_logInDataRetriever ISDONE");
        const CapturedDataInput::Request request = client->m_ProcessRegistrationAPIDrupal;
        if (request->error().empty()) {
            if (!m_bGotRegistrationTokenDone) {
                Log::Info("<Token from URL>");
                m_bGotRegistrationTokenDone = true;
                Show(LoginPanel);
                // The success message goes to the login panel's toast, as the sign-up panel is
                // about to be hidden.
                if (engine::GameObject* login = engine::GameObject::Find("NotificationLogin")) {
                    if (auto* toast = login->GetComponent<Notifications>()) {
                        toast->ShowMessage(TextOf(Field_UserUserName) +
                                           " regisration has been successful.");
                    }
                }
                Show(SignUpPanel, false);
            }
        } else {
            Notifications* toast = Toast();
            if (!toast || !toast->bshowNotification) {
                // A refusal without a reply (no connection) still says why.
                const std::string reply =
                    request->text().empty() ? request->error() : request->text();
                ShowToast(ErrorMessage(reply));
            }
        }
        bSubmit = false;
    }
    // Reached by refused, failed and successful runs alike; the early returns above skip it
    // because the form no longer exists.
    HideStatusBar();
}
