/*
 * Creates the controls of every page of the sign-up form in one pass and stores them in the fields
 * of a RegistrationNew component on the form's object. Pages share the same space: the Username,
 * Gender, PhoneText and AlmostThere groups all sit at y 240. Nothing here hides a group, so
 * showing one page at a time is left to the component. The error line and the Next and Back
 * buttons belong to the form itself and serve all the pages. Clicks go back to the component
 * through a tested reference.
 */
#include "content/ui/RegistrationForm.h"

#include <string>
#include <vector>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/online/RegistrationNew.h"

namespace {

using engine::InputField;
using engine::RectTransform;
using engine::Vector2;

// The form relies on three entries by place: the prompt first, the young
// person second, the other answer last.
const std::vector<std::string> kWhoAreYou{
    "Who are you?", "Young Person",      "Parent or caregiver", "Teacher or school staff",
    "Health worker", "Youth worker",     "Other"};
// The prompt takes index 0, so real answers start at 1; the region list is built the same way.
const std::vector<std::string> kGender{"Please select", "Female", "Male", "Non-binary",
                                       "Prefer not to say"};
const std::vector<std::string> kRegion{
    "Please select", "Northland",         "Auckland",      "Waikato",      "Bay of Plenty",
    "Gisborne",      "Hawke's Bay",       "Taranaki",      "Manawatu-Wanganui",
    "Wellington",    "Tasman/Nelson",     "Marlborough",   "West Coast",   "Canterbury",
    "Otago",         "Southland"};
// The last entry asks for the source in words.
const std::vector<std::string> kFindOut{
    "Please select",
    "From a counsellor",
    "At school or from a school guidance counsellor",
    "From a doctor/nurse",
    "From a youth worker",
    "Through a friend",
    "Online",
    "Other"};
// There is no prompt in this list, so index 0 is already a real dialling code.
const std::vector<std::string> kMobileCode{"+64", "+61"};
// The ninth is the other group, which asks for it in words.
const std::vector<std::string> kEthnicGroups{
    "NZ European", "M\xC4\x81ori", "Samoan", "Cook Island Maori", "Tongan",
    "Niuean",      "Chinese",      "Indian", "Other"};

// A field group: a row of the form with its question above its control.
RectTransform* Group(const std::string& name, RectTransform* form, float y,
                     const std::string& question = "", float height = 80) {
    // Positions are relative to the form, with y as the place of the whole row, so moving a group
    // carries its question and control along.
    RectTransform* group = ui::Panel(name, form, {720, height}, {0, y});
    if (!question.empty()) {
        // Puts the question in the top 30 units of the group. At the usual height of 80 its centre
        // is at 25, so it reaches down to 10, while a default control, 44 high at -15, reaches up
        // to 7. A lower group has no room for both, which is why the 30-unit rows pass no
        // question.
        ui::Label(ui::Panel("Question", group, {720, 30}, {0, height / 2 - 15}),
                  {.text = question});
    }
    return group;
}

// The defaults suit a group of height 80 that has a question; groups without one mostly pass their
// own place and size.
RectTransform* Control(RectTransform* group, const std::string& name, Vector2 at = {0, -15},
                       Vector2 size = {500, 44}) {
    return ui::Panel(name, group, size, at);
}

// The optional label pointer hands back the caption's text object, for a button whose wording has
// to change later.
engine::Button* CaptionedButton(const std::string& name, RectTransform* parent, Vector2 at,
                                const std::string& caption, engine::Text** label = nullptr) {
    RectTransform* rect = ui::Panel(name, parent, {200, 56}, at);
    engine::Button* button = ui::Button(rect);
    engine::Text* text = ui::Label(ui::Panel("Text", rect, {180, 46}), {.text = caption});
    if (label) *label = text;
    return button;
}

}  // namespace

// The form must not be null, as its object is used at once. The login panel and its text line are
// only stored here. The result is the component on the form's own object.
RegistrationNew* MakeRegistrationForm(RectTransform* form, engine::GameObject* loginPanel,
                                      engine::Text* loginErrorText) {
    auto* f = form->gameObject()->AddComponent<RegistrationNew>();
    f->registrationPanel = form->gameObject();
    f->loginPanel = loginPanel;
    f->loginErrorText = loginErrorText;

    // First screen: the account.
    RectTransform* g = Group("Username", form, 240, "Choose a user name");
    // The variable g is reused for each group in turn, so a group's object and controls have to be
    // stored before g is assigned again.
    f->usernameObj = g->gameObject();
    f->usernameInput = ui::TextField(Control(g, "UsernameInput"));
    g = Group("WhoAreYou", form, 160, "Who are you?");
    f->whoAreYouObj = g->gameObject();
    f->whoAreYouDropDown = ui::Dropdown(Control(g, "WhoAreYouDropDown"), kWhoAreYou);
    // Takes the same place as the Email group, y 80, so the two would overlap if they were shown
    // together.
    g = Group("WhoAreYouOther", form, 80, "Tell us who you are");
    f->otherObj = g->gameObject();
    f->whoAreYouOtherInput = ui::TextField(Control(g, "WhoAreYouOtherInput"));
    g = Group("Email", form, 80, "Your e-mail address");
    f->email1Obj = g->gameObject();
    f->email1Input = ui::TextField(Control(g, "Email1Input"), InputField::ContentType::EmailAddress);
    g = Group("EmailConfirm", form, 0, "Type your e-mail address again");
    f->email2Obj = g->gameObject();
    f->email2Input = ui::TextField(Control(g, "Email2Input"), InputField::ContentType::EmailAddress);
    // A low row of 30 at -60 covers -75 to -45, which fits between the second e-mail group, ending
    // at -40, and the password group, starting at -80.
    g = Group("EmailReminder", form, -60, "", 30);
    f->emailReminderTextObj = g->gameObject();
    ui::Label(Control(g, "Text", {0, 0}, {720, 30}),
              {.text = "Use an address you check, so you can get back in if you forget your "
                       "password."});
    g = Group("Password", form, -120, "Choose a password");
    f->password1Obj = g->gameObject();
    f->password1Input = ui::TextField(Control(g, "Password1Input"), InputField::ContentType::Password);
    g = Group("PasswordConfirm", form, -200, "Type your password again");
    f->password2Obj = g->gameObject();
    f->password2Input = ui::TextField(Control(g, "Password2Input"), InputField::ContentType::Password);

    // About a young person.
    g = Group("Gender", form, 240, "Gender");
    f->genderObj = g->gameObject();
    f->genderDropDown = ui::Dropdown(Control(g, "GenderDropDown"), kGender);
    g = Group("Age", form, 160, "Age");
    f->ageObj = g->gameObject();
    f->ageInput = ui::TextField(Control(g, "AgeInput"), InputField::ContentType::IntegerNumber);
    g = Group("EthnicityTitle", form, 100, "", 30);
    f->ethnicityTitleObj = g->gameObject();
    ui::Label(Control(g, "Text", {0, 0}, {720, 30}),
              {.text = "Which ethnic groups do you belong to? Tick all that fit."});
    g = Group("Ethnicity", form, -60, "", 280);
    f->ethnicityObj = g->gameObject();
    // The index of a check box equals the index of its name in kEthnicGroups, so reordering that
    // list changes what each box stands for.
    for (std::size_t i = 0; i < kEthnicGroups.size(); ++i) {
        // Three boxes to a row: i = 4 gives x = 0 and, from the next line, y = 54. The
        // multiplication by a float comes before the subtraction, so i = 0 gives -240 and not a
        // wrapped unsigned value.
        const float x = (i % 3) * 240.f - 240.f;
        const float y = 110.f - float(i / 3) * 56.f;
        f->ethnicityCheckBoxes.emplace_back(ui::Toggle(
            Control(g, "Ethnicity" + std::to_string(i), {x, y}, {220, 44}), kEthnicGroups[i]));
    }
    // Sits under the last row of boxes, inside the same group, so it is shown and hidden with them
    // unless it is switched by itself.
    f->otherEthnicityInput = ui::TextField(Control(g, "OtherEthnicityInput", {0, -110}));

    // Where the player lives and how they heard of the game.
    g = Group("PhoneText", form, 240, "", 30);
    f->phoneTextObj = g->gameObject();
    ui::Label(Control(g, "Text", {0, 0}, {720, 30}), {.text = "Mobile number (you can leave it empty)"});
    g = Group("PhoneNumber", form, 180, "", 50);
    f->phoneNumberObj = g->gameObject();
    // The code box spans -340 to -180 and the number box -150 to 330, so both fit in the 720-unit
    // row with 30 between them.
    f->mobileCodeDorpdown = ui::Dropdown(Control(g, "MobileCode", {-260, 0}, {160, 44}), kMobileCode);
    // Despite the field's name, this is a text field and not a dropdown.
    f->mobileNumberDorpdown =
        ui::TextField(Control(g, "MobileNumber", {90, 0}, {480, 44}), InputField::ContentType::IntegerNumber);
    g = Group("Area", form, 100, "Where do you live?");
    f->areaObj = g->gameObject();
    f->areaDropDown = ui::Dropdown(Control(g, "AreaDropDown"), kRegion);
    g = Group("HowDidYouFind", form, 20, "How did you hear about the game?");
    f->howDidYouFoundObj = g->gameObject();
    f->howDidyouFindOutDropDown = ui::Dropdown(Control(g, "HowDidYouFindDropDown"), kFindOut);
    g = Group("HowDidYouFindOther", form, -60, "Where did you hear about it?");
    f->otherHowDidyouFindObj = g->gameObject();
    f->howDidyouFindOutOtherInput = ui::TextField(Control(g, "HowDidYouFindOtherInput"));

    // The last screen: the consents.
    g = Group("AlmostThere", form, 240, "", 40);
    f->almostThereObj = g->gameObject();
    ui::Label(Control(g, "Text", {0, 0}, {720, 40}), {.text = "Almost there!"});
    g = Group("LastOptions", form, 20, "", 360);
    f->lastOption1Obj = g->gameObject();
    // Captures g by reference, so it adds to whichever group g names when it is called. The calls
    // have to stay before any new assignment to g.
    const auto consent = [&](const std::string& name, float y, const std::string& caption) {
        return ui::Toggle(Control(g, name, {0, y}, {700, 44}), caption);
    };
    f->agreedToSendInfo = consent("SendInfoToggle", 150, "Send me news about the game by e-mail");
    f->agreedToContact = consent("ContactToggle", 90, "I am happy to be asked to help with research");
    f->agreedToGetHelpToggle = consent(
        "GetHelpToggle", 30, "I agree to get extra help if the game is not helping me");
    f->agreedTOUToggle = consent("TermsToggle", -30, "I agree to the terms of use");
    // The four handlers below each copy this reference and do nothing when it is empty.
    engine::Ref<RegistrationNew> self(f);
    CaptionedButton("HelpButton", g, {-120, -110}, "Help")->onClick.AddListener(*f, [self] {
        if (self) self->HelpButton();
    });
    CaptionedButton("TermsButton", g, {120, -110}, "Terms of use")->onClick.AddListener(*f, [self] {
        if (self) self->TermsButton();
    });

    // The parent is the form and not a page's group, so hiding a group does not hide this line or
    // the buttons below it.
    f->errorText = ui::Label(ui::Panel("ErrorText", form, {720, 30}, {0, -250}));
    // Filled in by CaptionedButton and then kept, so that the component can change the wording of
    // the Next button.
    engine::Text* nextLabel = nullptr;
    f->nextButton = CaptionedButton("NextButton", form, {140, -290}, "NEXT", &nextLabel);
    f->nextButtonText = nextLabel;
    f->nextButton->onClick.AddListener(*f, [self] {
        if (self) self->NextClicked(false);
    });
    CaptionedButton("BackButton", form, {-140, -290}, "BACK")->onClick.AddListener(*f, [self] {
        if (self) self->GoBack();
    });
    return f;
}
