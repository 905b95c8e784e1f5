// The one-page sign-up form: its checks in their order, the moves of its
// stack of panels, and the registration against a server on the loopback
// address, refused and taken.

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/Transform.h"
#include "engine/net/CurlTransport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/online/Notifications.h"
#include "game/online/Registration.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace {

using namespace online_testing;
using engine::Vector3;

// The tests choose by index: 0 is the placeholder, 1 the young person, 2 the parent and 3 the
// answer that asks for more text.
const std::vector<std::string> kWho{"Please select", "Young Person", "Parent", "Other"};
// The empty caption at index 2 is a choice that is not the placeholder and yet names no region.
// The last step of the table of checks depends on it.
const std::vector<std::string> kRegion{"Please select", "Hawke's Bay", ""};
const std::vector<std::string> kFind{"Please select", "Through a friend", "Other"};

// Builds the whole form in code, with its panels, fields and bindings, and points it at a server
// run by the test. The tests then fill in fields, call the form's handlers directly and read the
// panels, the toasts and the requests received.
class RegistrationTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // Requests travel over real sockets to the loopback server, which is why the tests wait in
        // real time and not for a fixed number of frames.
        engine().GetModule<engine::HttpModule>().SetTransport(
            std::make_shared<engine::CurlTransport>());
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");

        // While this scope is open the new components do not wake. The form therefore finds its
        // fields and bindings in place when it first runs, as it would in a loaded scene.
        std::optional<engine::Engine::BuildScope> build(std::in_place, engine());
        engine::RectTransform* screen = engine::RectTransform::CreateElement("IUScreen");
        engine::RectTransform* canvas = ui::Panel("Canvas", screen, {1024, 768});
        // Neither this panel nor the login toast is assigned to a field of the form, although a
        // successful registration has to reach both.
        loginPanel = ui::Panel("LoginScreen", canvas, {600, 400})->gameObject();
        loginToast = Toast("NotificationLogin", canvas);
        formToast = Toast("NotificationRegister", canvas);
        engine::RectTransform* signUp = ui::Panel("SignUpPanel", canvas, {800, 3000});
        // The form sits on the sign-up panel's own object, so hiding that panel also switches off
        // the form, and showing it again starts the form afresh.
        form = signUp->gameObject()->AddComponent<Registration>();
        form->SignUpPanel = signUp->gameObject();
        form->oTextRegisterNotificationMessage = formToast->oText;
        // Positions are local to the sign-up panel, the same measure that At() reads back.
        auto panel = [&](const char* name, Vector3 at) {
            engine::GameObject* object = ui::Panel(name, signUp, {800, 600})->gameObject();
            object->transform()->SetLocalPosition(at);
            return object;
        };
        // The x values tell the panels' places apart: 10 marks the place of GenderPanel and 20
        // that of EmailPanel. When a panel is moved into another's place, its x shows whose place
        // it took, so these numbers and those in the stack test must change together.
        form->UserPanel = panel("UserPanel", {0, 220, 0});
        form->YoungPersonPanel = panel("YoungPersonPanel", {0, -300, 0});
        form->GenderPanel = panel("GenderPanel", {10, -800, 0});
        form->EmailPanel = panel("EmailPanel", {20, -1300, 0});
        form->LivePanel = panel("LivePanel", {0, -1800, 0});
        // Plain panels are enough for these parts, since the tests ask only whether they are
        // active.
        for (auto* slot : {&form->ContinueButton, &form->BackButton, &form->OtherEthnic,
                           &form->OtherFind, &form->OtherFindLabel, &form->OtherWho,
                           &form->LoadingPanel}) {
            *slot = ui::Panel("Part", signUp, {100, 40})->gameObject();
        }
        auto input = [&](const char* name) { return ui::TextField(ui::Panel(name, signUp, {300, 40})); };
        auto dropdown = [&](const char* name, const std::vector<std::string>& options) {
            return ui::Dropdown(ui::Panel(name, signUp, {300, 40}), options);
        };
        auto toggle = [&](const char* name) { return ui::Toggle(ui::Panel(name, signUp, {300, 40}), name); };
        form->Field_UserUserName = input("User");
        form->Field_Password = input("Password");
        form->Field_RePassword = input("RePassword");
        form->Field_eMail = input("Email");
        form->Field_ReeMail = input("ReEmail");
        // The scene keeps the layout's dropdown apart from the answer sent,
        // so that clearing the answer leaves the stack as it was laid.
        form->DropWho = dropdown("DropWho", kWho);
        form->Field_Who = dropdown("Who", kWho);
        form->Field_WhoO = input("WhoO");
        form->Field_Old = input("Age");
        // The first option has an empty caption and stands for no answer; 1 is female and 2 is
        // male.
        form->Field_Gender = dropdown("Gender", {"", "Female", "Male"});
        // The toggles share one name because the tests reach them through the form's fields, not
        // by name.
        for (auto* slot : {&form->Field_NZ, &form->Field_Maori, &form->Field_Samoan,
                           &form->Field_Cook, &form->Field_Tongan, &form->Field_Niuean,
                           &form->Field_Chinesse, &form->Field_Indian, &form->Field_Other}) {
            *slot = toggle("Ethnic");
        }
        // Two fields of the form refer to this one toggle. They must stay the same object, so that
        // a tick is seen through either of them.
        form->OtherEthnicToggle = form->Field_Other;
        form->Field_OtherTEXT = input("OtherEthnic");
        // With a single dialling code at index 0, the code is chosen without a step of its own:
        // "+64" and "21 77" are sent as "+642177".
        form->Field_Code = dropdown("Code", {"+64"});
        form->Field_Mobile = input("Mobile");
        form->Field_Live = dropdown("Live", kRegion);
        form->Field_Find = dropdown("Find", kFind);
        // As with the ethnic toggle, both fields must name the same dropdown, or the layout and
        // the answer would follow different controls.
        form->FindDropdown = form->Field_Find;
        form->Field_SpecifyFind = input("SpecifyFind");
        form->Field_Information = toggle("Information");
        form->Field_Conact = toggle("Contact");
        form->Field_ExtraHelp = toggle("ExtraHelp");
        form->Field_Terms = toggle("Terms");
        // The scene's bindings.
        engine::Ref<Registration> self(form);
        // The listener holds a checked reference, so a change of value after the form has been
        // destroyed does nothing.
        form->DropWho->onValueChanged.AddListener([self](int) {
            if (self) self->OnDropdownWhoChange();
        });
        form->Field_Find->onValueChanged.AddListener([self](int) {
            if (self) self->DropdownFindClick();
        });
        // Closing the scope wakes the objects with their fields set, and the frame after it lets
        // them start. In the reverse order the frame would pass before the form was awake.
        build.reset();
        Step();
    }

    // Makes a toast whose text label lies on its own panel. The tests read stext and
    // bshowNotification from the component, not what the label draws.
    Notifications* Toast(const char* name, engine::RectTransform* parent) {
        engine::RectTransform* rect = ui::Panel(name, parent, {800, 50});
        auto* toast = rect->gameObject()->AddComponent<Notifications>();
        toast->oText = ui::Label(rect);
        return toast;
    }

    // Sets both dropdowns: DropWho moves the stack through its listener, and Field_Who holds the
    // answer that is checked and sent. Setting only one would leave a layout without its answer or
    // an answer without its layout.
    void ChooseWho(int who) {
        form->DropWho->SetValue(who);
        form->Field_Who->SetValue(who);
    }

    // Fills in a form that passes the checks. Some values are chosen for what the payload does to
    // them: capitals in the e-mail, a blank in the password, a blank in the mobile and an ethnic
    // group of the player's own. The information and contact toggles keep the state the form gave
    // them.
    void FillValid(int who) {
        form->Field_Terms->SetIsOn(true);
        form->Field_ExtraHelp->SetIsOn(true);
        form->Field_eMail->SetText("Kim@Example.nz");
        form->Field_ReeMail->SetText("Kim@Example.nz");
        form->Field_UserUserName->SetText("Kim");
        ChooseWho(who);
        form->Field_Old->SetText("16");
        form->Field_Maori->SetIsOn(true);
        form->Field_Other->SetIsOn(true);
        form->Field_OtherTEXT->SetText("Fijian");
        form->Field_Gender->SetValue(2);
        form->Field_Password->SetText("pw 2");
        form->Field_RePassword->SetText("pw 2");
        form->Field_Live->SetValue(1);
        form->Field_Find->SetValue(1);
        form->Field_Mobile->SetText("21 77");
    }

    // Submit, then frames until the submission has ended.
    void SubmitAndWait() {
        form->Submit();
        // The wait below takes an inactive LoadingPanel as the end of the submission. One frame
        // runs first, so that a submission that has yet to show the panel is not taken for a
        // finished one.
        Step();
        // A failed assertion leaves only this helper. The calling test records the failure and
        // still goes on to its own checks.
        ASSERT_TRUE(testing_support::StepUntilRealTime(
            engine(), [&] { return !form->LoadingPanel->activeSelf(); }));
    }

    Vector3 At(const engine::Ref<engine::GameObject>& panel) {
        return panel->transform()->localPosition();
    }

    // Compares with a tolerance because the positions are floats moved by hundreds of units and
    // back, where a small rounding error is no fault in the layout.
    static void ExpectAt(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.z, expected.z, 0.01f);
    }

    // As a member, the server exists before SetUp runs, which needs its address.
    testing_support::LoopbackServer server;
    // Plain pointers to the objects built in SetUp; the fixture does not delete them.
    engine::GameObject* loginPanel = nullptr;
    Notifications* loginToast = nullptr;
    Notifications* formToast = nullptr;
    Registration* form = nullptr;
};

// The fixes add up on one form. Each step repairs what the message before it complained about, so
// the order of the table is the order of the checks. An empty e-mail is reported early, but a
// malformed one only after the gender, which is why "kim@.nz" stays in place for several steps.
TEST_F(RegistrationTest, SubmitReportsTheFirstFailingCheckInTheToast) {
    using F = Registration&;
    // Inside this test the name hides the fixture's Step(), so the frames are run through
    // SubmitAndWait().
    struct Step {
        std::function<void(F)> fix;
        const char* message;
    };
    const std::vector<Step> steps{
        {[](F) {}, "Please agree to the Terms of use."},
        {[](F f) { f.Field_Terms->SetIsOn(true); }, "Please agree to I agree to get extra help."},
        {[](F f) { f.Field_ExtraHelp->SetIsOn(true); }, "Please enter a valid email address."},
        {[](F f) { f.Field_eMail->SetText("kim@.nz"); }, "Please enter a username."},
        {[](F f) { f.Field_UserUserName->SetText("Kim"); },
         "Please select a valid 'Who are you?' answer."},
        {[](F f) {
             // The fix is given the form and not the fixture, so it sets the two dropdowns itself,
             // as ChooseWho() does.
             f.DropWho->SetValue(1);
             f.Field_Who->SetValue(1);
         },
         "Please enter a valid age."},
        {[](F f) { f.Field_Old->SetText("16"); }, "Please tell us your ethnic group."},
        {[](F f) { f.Field_NZ->SetIsOn(true); }, "Please select a gender."},
        {[](F f) { f.Field_Gender->SetValue(1); }, "The e-mail address kim@.nz is not valid."},
        {[](F f) { f.Field_eMail->SetText("kim@x.nz"); },
         "Email confirmation should match email address."},
        {[](F f) { f.Field_ReeMail->SetText("kim@x.nz"); }, "Please enter a valid password."},
        {[](F f) { f.Field_Password->SetText("pw"); }, "The specified passwords do not match."},
        {[](F f) { f.Field_RePassword->SetText("pw"); }, "Please select a region."},
        {[](F f) { f.Field_Live->SetValue(1); }, "Please choose how you heard about TAVIK."},
        {[](F f) {
             // Two changes in one step. The source is now answered, and the region moves from 1 to
             // the empty caption at 2. That choice is not reported as a missing region but ends in
             // the last message.
             f.Field_Find->SetValue(1);
             f.Field_Live->SetValue(2);
         },
         "Please tick to confirm that you know you need to get extra help if TAVIK is not "
         "helping you."},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].fix(*form);
        SubmitAndWait();
        EXPECT_EQ(formToast->stext, steps[i].message) << "step " << i;
        EXPECT_TRUE(formToast->bshowNotification);
    }
    // Checked once after the whole loop: none of the fifteen refused submissions sent a request.
    EXPECT_TRUE(server.received().empty());
}

// Follows the panels through a choice, a step forward and a step back, then through another choice
// that undoes the first layout.
TEST_F(RegistrationTest, StackMovesBetweenItsHalvesAndBack) {
    const Vector3 user = At(form->UserPanel);
    ChooseWho(1);  // Young Person
    EXPECT_TRUE(form->ContinueButton->activeSelf());
    // EmailPanel takes over the x of GenderPanel, 10, and LivePanel that of EmailPanel, 20.
    ExpectAt(At(form->EmailPanel), {10, -1.78f, 0});
    ExpectAt(At(form->LivePanel), {20, 700, 0});
    const Vector3 young = At(form->YoungPersonPanel), email = At(form->EmailPanel),
                  live = At(form->LivePanel);

    // Going on moves the upper panels by 1700 and brings LivePanel down by 700: UserPanel goes
    // from y 220 to 1920, EmailPanel from -1.78 to 1698.22 and LivePanel from 700 to 0.
    form->ContinueButtonClick();
    ExpectAt(At(form->UserPanel), user + Vector3(0, 1700, 0));
    ExpectAt(At(form->EmailPanel), email + Vector3(0, 1700, 0));
    ExpectAt(At(form->LivePanel), live - Vector3(0, 700, 0));
    EXPECT_TRUE(form->BackButton->activeSelf());
    EXPECT_FALSE(form->ContinueButton->activeSelf());
    // Going back has to undo the same distances exactly, or the stack would drift a little further
    // with each round trip.
    form->BackButtonClick();
    ExpectAt(At(form->UserPanel), user);
    ExpectAt(At(form->YoungPersonPanel), young);
    ExpectAt(At(form->EmailPanel), email);
    ExpectAt(At(form->LivePanel), live);

    // Without the young person's questions the stack closes up: EmailPanel is back where SetUp put
    // it, and LivePanel takes the place at x 10 that EmailPanel held before.
    ChooseWho(3);  // Other
    EXPECT_TRUE(form->OtherWho->activeSelf());
    EXPECT_FALSE(form->YoungPersonPanel->activeSelf());
    EXPECT_FALSE(form->ContinueButton->activeSelf());
    ExpectAt(At(form->EmailPanel), {20, -1300, 0});
    ExpectAt(At(form->LivePanel), {10, -1.78f, 0});
}

TEST_F(RegistrationTest, ShownAgainForAYoungPersonTheStackMovesDown) {
    // 220 is the height at which SetUp places UserPanel, and there it stays. From the other two
    // heights it moves by 1700: 250 becomes -1450 and 100 becomes -1600.
    struct Case {
        float userY;
        float userYAfter;
    };
    for (const Case c : {Case{220, 220}, Case{250, 250 - 1700}, Case{100, 100 - 1700}}) {
        SCOPED_TRACE(c.userY);
        // The form is hidden while the starting state is laid out, so that switching it on again
        // counts as a new showing.
        form->gameObject()->SetActive(false);
        // A notification would run the listener and rearrange the panels. Without it, the
        // positions read below come from the showing alone.
        form->DropWho->SetValueWithoutNotify(1);
        form->UserPanel->transform()->SetLocalPosition({0, c.userY, 0});
        form->EmailPanel->transform()->SetLocalPosition({0, 0, 0});
        form->LivePanel->transform()->SetLocalPosition({0, 0, 0});
        form->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(At(form->UserPanel).y, c.userYAfter);
        EXPECT_FLOAT_EQ(At(form->EmailPanel).y, -1700);
        EXPECT_FLOAT_EQ(At(form->LivePanel).y, 700);
        EXPECT_TRUE(form->ContinueButton->activeSelf());
        // Every showing clears the answers; the e-mail consent starts ticked.
        EXPECT_EQ(form->Field_Who->value(), 0);
        EXPECT_TRUE(form->Field_Information->isOn());
        EXPECT_FALSE(form->Field_Terms->isOn());
    }
}

TEST_F(RegistrationTest, TakenRegistrationReturnsToTheLoginWithoutLoggingIn) {
    server.Reply("POST", "/api/appuser/register", {.body = R"(["REG"])"});
    FillValid(2);  // not a young person: age, gender and groups still go
    SubmitAndWait();
    const auto sent = server.ReceivedOn("POST", "/api/appuser/register");
    // Stops the test here if the request is missing, because the next check reads the first
    // element.
    ASSERT_EQ(sent.size(), 1u);
    // The body joins the form's fields and the payload's rules: choice 2 is sent as parent, the
    // e-mail in lower case, the password with its blank and the groups in the form's order.
    EXPECT_EQ(sent[0].body,
              R"({"username":"Kim","password":"pw 2","email":"kim@example.nz","emailallow":"Y",)"
              R"("whoareyou":"parent","whoareyouother":"","region":"hawkes_bay",)"
              R"("findout":"friend","findoutother":"","research":"N",)"
              R"("ethnicity":["maori","other"],"ethnicityother":"fijian","age":"16",)"
              R"("gender":"male","mobile":"+642177"})");
    EXPECT_TRUE(loginPanel->activeSelf());
    EXPECT_FALSE(form->SignUpPanel->activeSelf());
    EXPECT_EQ(loginToast->stext, "Kim regisration has been successful.");
    EXPECT_TRUE(loginToast->bshowNotification);
    EXPECT_FALSE(form->LoadingPanel->activeSelf());
    // A login would have asked for a token. That no such request arrived shows that the player is
    // only taken back to the login screen.
    EXPECT_TRUE(server.ReceivedOn("POST", "/api/appuser/token").empty());
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(RegistrationTest, RefusalShowsInTheFormsToast) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Username already exists", "The username Kim is already taken. Please select a different one."},
        {"Email already used", "Email already in use"},
    };
    // Both refusals run on the same form, since a refusal leaves it open and ready for another
    // attempt.
    for (const auto& [reply, shown] : cases) {
        SCOPED_TRACE(reply);
        // The refusal is a plain text with status 400. The reply set in the second round has to
        // take the place of the first, as the texts expected differ.
        server.Reply("POST", "/api/appuser/register", {.status = 400, .body = reply});
        FillValid(1);
        SubmitAndWait();
        EXPECT_EQ(formToast->stext, shown);
        EXPECT_TRUE(form->SignUpPanel->activeSelf());
        EXPECT_FALSE(form->LoadingPanel->activeSelf());
    }
    // One request for each submission: a refused registration is not sent again by itself.
    EXPECT_EQ(server.ReceivedOn("POST", "/api/appuser/register").size(), 2u);
}

}  // namespace
