// The paged sign-up form as the guide scene builds it: its screens for each
// answer to "who are you", the checks of each screen, and the registration
// against a server on the loopback address, refused and taken.

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>

#include "content/ui/RegistrationForm.h"
#include "content/ui/ScreenTemplates.h"
#include "engine/net/CurlTransport.h"
#include "game/online/RegistrationNew.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/DialogManager.h"
#include "game/state/MainThreadDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace {

using namespace online_testing;
using Groups = std::set<std::string>;

// Fills in and pages through the sign-up form, comparing the groups on show, the error text and
// the requests with what each answer should give. The sets below name the groups of each screen,
// and Shown reads the same kind of set from the live form. Next presses the button and returns the
// error text, where an empty string means that the screen was passed. The first fixture keeps the
// scripted network, mostly to show that nothing is sent; the second swaps in a real transport and
// a local server, and LetsGo waits for the form to judge each reply.
const Groups kFirstScreen{"Username", "WhoAreYou",       "Email", "EmailConfirm",
                          "EmailReminder", "Password", "PasswordConfirm"};
// With this answer the two password groups leave the first screen to make room for the answer in
// words; they come back on the second, in kPasswordAndWhere.
const Groups kFirstScreenOther{"Username",       "WhoAreYou",     "Email",
                               "EmailConfirm",   "EmailReminder", "WhoAreYouOther"};
const Groups kAboutYou{"Gender", "Age", "Ethnicity", "EthnicityTitle"};
// The group for a source in words is left out, because it appears only once the matching find-out
// entry is chosen.
const Groups kWhereYouLive{"PhoneText", "PhoneNumber", "Area", "HowDidYouFind"};
const Groups kPasswordAndWhere{"Password",  "PasswordConfirm", "PhoneText",
                               "PhoneNumber", "Area",          "HowDidYouFind"};
const Groups kLastScreen{"AlmostThere", "LastOptions"};

// Entries of the scene's who-are-you dropdown.
constexpr int kYoungPerson = 1;
// Entry 0 means that nothing has been chosen, so the real answers count from 1.
constexpr int kParent = 2;
constexpr int kOther = 6;

class RegistrationNewTest : public OnlineTest {
protected:
    // Runs inside the base SetUp before the client is added, so the client can find the token
    // holder when it starts.
    void AddPeers() override {
        MainThreadDispatcher::Init();  // the loading overlay comes and goes through it
        holder = engine::GameObject::Create("TokenHolder")->AddComponent<TokenHolderLegacy>();
    }

    void SetUp() override {
        OnlineTest::SetUp();
        StartAnalytics();
        // Held in an optional so that the scope can be closed by hand once the scene is complete,
        // before the first frame runs.
        std::optional<engine::Engine::BuildScope> build(std::in_place, engine());
        engine::RectTransform* canvas = engine::RectTransform::CreateElement("LoginCanvas");
        loginPanel = ui::Panel("LoginPanel", canvas, {600, 400})->gameObject();
        loginError = ui::Label(ui::Panel("ErrorText", canvas, {560, 40}));
        engine::RectTransform* panel = ui::Panel("RegistrationForm", canvas, {800, 600});
        // Kept inactive while the form is put together; it is shown only when its references to
        // the login panel and error text are set.
        panel->gameObject()->SetActive(false);
        form = MakeRegistrationForm(panel, loginPanel, loginError);
        build.reset();
        Step();
        // The login screen's sign-up button.
        panel->gameObject()->SetActive(true);
        Step();
    }

    // Collects the names of the form's direct children that are switched on. Children that are not
    // in kAllGroups are passed over, so buttons and the error line do not disturb the comparison.
    Groups Shown() const {
        Groups shown;
        for (engine::Transform* child : form->transform()->children()) {
            engine::GameObject* group = child->gameObject();
            if (group->activeSelf() && kAllGroups.count(group->name())) shown.insert(group->name());
        }
        return shown;
    }

    // The checks run within the press, so no frame is needed before reading the text. On the last
    // screen the same button sends the registration once its checks pass.
    std::string Next() {
        form->nextButton->onClick.Invoke();
        return form->errorText->text();
    }

    void Back() { form->GoBack(); }

    // Fills the password fields for every answer, even where they belong to a later screen; fields
    // can be set while their group is hidden. The capitals in the email matter, because the
    // request is expected to carry it in lower case.
    void FillAccount(int who) {
        form->usernameInput->SetText("Ann Lee");
        form->whoAreYouDropDown->SetValue(who);
        form->email1Input->SetText("Ann.Lee@Example.nz");
        form->email2Input->SetText("Ann.Lee@Example.nz");
        form->password1Input->SetText("Pass Word 1");
        form->password2Input->SetText("Pass Word 1");
        if (who == kOther) form->whoAreYouOtherInput->SetText("Aunt");
    }

    void FillWhereYouLive() {
        // Code entry 0 together with "21 555 0101" is sent as +64215550101: the country code goes
        // in front and the spaces are dropped.
        form->mobileCodeDorpdown->SetValue(0);
        form->mobileNumberDorpdown->SetText("21 555 0101");
        form->areaDropDown->SetValue(6);               // Hawke's Bay
        form->howDidyouFindOutDropDown->SetValue(5);   // Through a friend
    }

    void FillAboutYou() {
        // Entry 1 is sent as "female", and the first two boxes as "nzeuropean" and "maori".
        form->genderDropDown->SetValue(1);
        form->ageInput->SetText("15");
        form->ethnicityCheckBoxes[0]->SetIsOn(true);
        form->ethnicityCheckBoxes[1]->SetIsOn(true);
    }

    // These two are what the form insists on before it sends. The toggle agreedToSendInfo is left
    // alone, since a registration goes out without it.
    void TickConsents() {
        form->agreedToGetHelpToggle->SetIsOn(true);
        form->agreedTOUToggle->SetIsOn(true);
    }

    // Fills and passes every screen up to the last one.
    void ReachLastScreen(int who) {
        // A failed ASSERT in this helper returns from the helper only, and the calling test
        // carries on from whichever screen was reached.
        FillAccount(who);
        ASSERT_EQ(Next(), "");
        // The young person is the one answer with the extra screen about gender, age and
        // ethnicity.
        if (who == kYoungPerson) {
            FillAboutYou();
            ASSERT_EQ(Next(), "");
        }
        FillWhereYouLive();
        ASSERT_EQ(Next(), "");
        ASSERT_EQ(Shown(), kLastScreen);
    }

    bool OverlayUp() {
        DialogManager* manager = DialogManager::_inst.Get();
        return manager && manager->loadingPanel && manager->loadingPanel->activeSelf();
    }

    // A group missing from this list stays invisible to Shown, so a group added to the form has to
    // be added here too.
    const std::set<std::string> kAllGroups{
        "Username", "WhoAreYou", "WhoAreYouOther", "Email", "EmailConfirm", "EmailReminder",
        "Password", "PasswordConfirm", "Gender", "Age", "EthnicityTitle", "Ethnicity",
        "PhoneText", "PhoneNumber", "Area", "HowDidYouFind", "HowDidYouFindOther",
        "AlmostThere", "LastOptions"};

    // Hides the base fixture's holder, which is the client's game object; the base SetUp does not
    // overwrite this one.
    TokenHolderLegacy* holder = nullptr;
    engine::GameObject* loginPanel = nullptr;
    engine::Text* loginError = nullptr;
    RegistrationNew* form = nullptr;
};

TEST_F(RegistrationNewTest, ScreensFollowTheAnswerToWhoAreYou) {
    struct Case {
        const char* name;
        int who;
        std::vector<Groups> screens;
        // Given for each row because it cannot be worked out from the list of screens: parent and
        // other land on the last but one, the young person on kAboutYou.
        Groups afterBackFromLast;
    };
    const std::vector<Case> cases{
        {"young person", kYoungPerson, {kFirstScreen, kAboutYou, kWhereYouLive, kLastScreen},
         kAboutYou},
        {"parent", kParent, {kFirstScreen, kWhereYouLive, kLastScreen}, kWhereYouLive},
        {"other answer", kOther, {kFirstScreenOther, kPasswordAndWhere, kLastScreen},
         kPasswordAndWhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding and showing the form takes it back to its first screen with no answer chosen, so
        // the rows can share one form.
        form->gameObject()->SetActive(false);
        form->gameObject()->SetActive(true);
        EXPECT_EQ(form->whoAreYouDropDown->value(), 0) << "every showing starts afresh";
        EXPECT_EQ(Shown(), kFirstScreen);
        FillAccount(c.who);
        // Everything is filled in before paging starts, so no check can stop Next and the row
        // tests the order of screens alone.
        FillAboutYou();
        FillWhereYouLive();
        // The first screen has already changed to suit the answer here, before Next is pressed:
        // choosing the entry is enough.
        EXPECT_EQ(Shown(), c.screens[0]);
        for (std::size_t i = 1; i < c.screens.size(); ++i) {
            ASSERT_EQ(Next(), "");
            EXPECT_EQ(Shown(), c.screens[i]) << "screen " << i;
        }
        EXPECT_EQ(form->nextButtonText->text(), "LET'S GO");
        Back();
        EXPECT_EQ(form->nextButtonText->text(), "NEXT");
        EXPECT_EQ(Shown(), c.afterBackFromLast);
    }
    // Arriving at the last screen sends nothing; that takes the press of LET'S GO.
    EXPECT_TRUE(script->sent().empty());
}

TEST_F(RegistrationNewTest, SourceInWordsOnlyForTheLastFindOutEntry) {
    FillAccount(kParent);
    Next();
    // Entry 7 opens the text field and entry 3 closes it again, both at once and without a press
    // of Next.
    form->howDidyouFindOutDropDown->SetValue(7);
    EXPECT_TRUE(Shown().count("HowDidYouFindOther"));
    form->howDidyouFindOutDropDown->SetValue(3);
    EXPECT_FALSE(Shown().count("HowDidYouFindOther"));
}

TEST_F(RegistrationNewTest, HelpAndTermsAreReportedThenOpened) {
    CapturedDataInput::settings.productWebServiceBaseAddress = "https://product.test";
    // The two buttons sit on the last screen, but they are found by name and invoked directly, so
    // the form need not be paged there.
    engine::Transform* options = form->lastOption1Obj->transform();
    for (const char* name : {"HelpButton", "TermsButton"}) {
        options->Find(name)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Also makes sure that there are two events before they are read by index.
    ASSERT_EQ(analytics->EventNames(), (std::vector<std::string>{"OpenLink", "OpenLink"}));
    EXPECT_THAT(analytics->events()[0].parameters,
                testing::ElementsAre(engine::AnalyticsParameter::Text("Link", "Help")));
    EXPECT_THAT(analytics->events()[1].parameters,
                testing::ElementsAre(engine::AnalyticsParameter::Text("Link", "Terms")));
    std::vector<std::string> opened;
    for (const auto& call : platform->CallsOf(engine::PlatformCall::Kind::OpenUrl)) {
        opened.push_back(call.target);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://product.test/help", "https://product.test/terms"));
}

TEST_F(RegistrationNewTest, BackFromTheFirstScreenReturnsToTheLogin) {
    // Hidden first, so that finding it active proves that Back brought it up again.
    loginPanel->SetActive(false);
    Back();
    EXPECT_TRUE(loginPanel->activeSelf());
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

// Each step fixes what the last message asked for; the next message is the
// next check of the same screen, and an empty one moves on.
struct CheckStep {
    std::function<void(RegistrationNew&)> fix;
    const char* message;
};

TEST_F(RegistrationNewTest, EachScreenReportsItsFirstFailingCheck) {
    using F = RegistrationNew&;
    // The messages pin down the order of the checks. A single space passes as a username, and
    // "ann@.nz" passes the first email check; it is refused for its form only once both email
    // fields match. "Pw" against "pw" fails, so passwords are compared with case. An empty message
    // means that the next step is already on the following screen.
    const std::vector<CheckStep> youngPerson{
        {[](F) {}, "Please enter a valid username"},
        {[](F f) { f.usernameInput->SetText(" "); }, "Please select a valid 'Who are you?' answer"},
        {[](F f) { f.whoAreYouDropDown->SetValue(kYoungPerson); },
         "Please enter a valid email address"},
        {[](F f) { f.email1Input->SetText("ann@.nz"); }, "Please confirm email address"},
        {[](F f) { f.email2Input->SetText("ann@nz"); },
         "Email confirmation should match email address"},
        {[](F f) { f.email2Input->SetText("ann@.nz"); }, "The e-mail addresscis not valid."},
        {[](F f) {
             f.email1Input->SetText("ann@x.nz");
             f.email2Input->SetText("ann@x.nz");
         },
         "Please enter a valid password"},
        {[](F f) { f.password1Input->SetText("pw"); }, "Please confirm password"},
        {[](F f) { f.password2Input->SetText("Pw"); }, "The specified passwords do not match."},
        {[](F f) { f.password2Input->SetText("pw"); }, ""},
        {[](F) {}, "Please select a gender"},
        {[](F f) { f.genderDropDown->SetValue(2); }, "Please enter a valid age"},
        {[](F f) { f.ageInput->SetText("14"); }, "Please tell us your ethnic group"},
        {[](F f) { f.ethnicityCheckBoxes[8]->SetIsOn(true); }, "Please specify your ethnic group"},
        {[](F f) { f.otherEthnicityInput->SetText("Fijian"); }, ""},
        {[](F) {}, "Please select a region"},
        {[](F f) { f.areaDropDown->SetValue(2); }, "Please choose how you heard about TAVIK"},
        {[](F f) { f.howDidyouFindOutDropDown->SetValue(1); }, ""},
        {[](F) {}, "Please agree to I agree to get extra help"},
        {[](F f) { f.agreedToGetHelpToggle->SetIsOn(true); }, "Please agree to the Terms of use"},
    };
    const std::vector<CheckStep> otherAnswer{
        {[](F f) {
             // What the young person's run typed stays in the fields.
             f.password1Input->SetText("");
             // Both password fields are cleared, or the second screen would be passed without its
             // password message ever showing.
             f.password2Input->SetText("");
             // Back to no region, so that the second screen has to ask for one again.
             f.areaDropDown->SetValue(0);
             f.usernameInput->SetText("kim");
             f.whoAreYouDropDown->SetValue(kOther);
             // Both fields match, so the check for equal addresses passes and the form of the
             // address itself is what gets refused.
             f.email1Input->SetText("kim@nz");
             f.email2Input->SetText("kim@nz");
         },
         "The e-mail addresscis not valid"},
        {[](F f) {
             f.email1Input->SetText("kim@x.nz");
             f.email2Input->SetText("kim@x.nz");
         },
         "Please specify who you are"},
        {[](F f) { f.whoAreYouOtherInput->SetText("Aunt"); }, ""},
        {[](F) {}, "Please enter a valid password"},
        {[](F f) {
             f.password1Input->SetText("a");
             f.password2Input->SetText("a");
         },
         "Please select a region"},
        {[](F f) {
             f.areaDropDown->SetValue(1);
             f.howDidyouFindOutDropDown->SetValue(2);
         },
         ""},
        // The last screen's own checks come before the send's.
        {[](F) {}, "Please agree to the Terms of use"},
        {[](F f) { f.agreedTOUToggle->SetIsOn(true); }, "Please agree to get extra help"},
    };
    // Both lists run on the same form. Showing it again resets the screen and the who-are-you
    // answer, while typed text remains, which is why the second list starts by clearing fields.
    for (const auto* steps : {&youngPerson, &otherAnswer}) {
        SCOPED_TRACE(steps == &youngPerson ? "young person" : "other answer");
        form->gameObject()->SetActive(false);
        form->gameObject()->SetActive(true);
        for (std::size_t i = 0; i < steps->size(); ++i) {
            (*steps)[i].fix(*form);
            EXPECT_EQ(Next(), (*steps)[i].message) << "step " << i;
        }
        // The first list ends with the help toggle on. Left so, the last step of the second list,
        // which ticks the terms, would meet no failing check and would send the registration.
        form->agreedToGetHelpToggle->SetIsOn(false);
        form->agreedTOUToggle->SetIsOn(false);
    }
    EXPECT_TRUE(script->sent().empty()) << "nothing was sent while a check failed";
}

// Puts a real HTTP transport and a local server under the same form, so that the request is
// checked as it arrives, byte for byte, and the replies travel back the same way. LetsGo presses
// the button and waits in real time, since the answer no longer comes after a known number of
// frames.
class RegistrationNewLoopbackTest : public RegistrationNewTest {
protected:
    void SetUp() override {
        RegistrationNewTest::SetUp();
        // Comes after the base SetUp, which installs the scripted transport. From here on requests
        // go to the server, so tests have to ask the server and not script what was sent.
        engine().GetModule<engine::HttpModule>().SetTransport(
            std::make_shared<engine::CurlTransport>());
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.testServerBaseAddress = server.Url("/test");
        CapturedDataInput::settings.contentDeliveryBaseAddress = server.Url("/cdn");
        // Answers the login that follows a successful registration with a one-element JSON array
        // holding a configuration address on this same server.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
    }

    // LET'S GO, then frames until the form has judged the reply.
    void LetsGo() {
        // The server keeps every request it received, so the wait compares with the count before
        // the press. Otherwise a second call in one test would be satisfied by the first call's
        // request.
        const std::size_t before = server.ReceivedOn("POST", "/api/appuser/register").size();
        form->nextButton->onClick.Invoke();
        Step();
        // The overlay must be seen up first, because the wait below takes its disappearance as the
        // sign that the reply was handled.
        ASSERT_TRUE(OverlayUp());
        ASSERT_TRUE(testing_support::StepUntilRealTime(engine(), [&] {
            return server.ReceivedOn("POST", "/api/appuser/register").size() > before &&
                   !OverlayUp();
        }));
    }

    // As a member it exists before SetUp asks for its address and lasts until after TearDown.
    testing_support::LoopbackServer server;
};

TEST_F(RegistrationNewLoopbackTest, TakenRegistrationLogsTheNewPlayerIn) {
    server.Reply("POST", "/api/appuser/register",
                 {.body = R"(["REG-TOKEN"])", .contentType = "application/json"});
    ReachLastScreen(kYoungPerson);
    TickConsents();
    // Not needed for sending; the refusal test leaves it off and its requests still go out.
    form->agreedToSendInfo->SetIsOn(true);
    LetsGo();

    const auto sent = server.ReceivedOn("POST", "/api/appuser/register");
    ASSERT_EQ(sent.size(), 1u);
    // Compared as one string, so the order of the fields counts too. The entries chosen in the
    // helpers arrive as keys: region 6 as "hawkes_bay", find-out entry 5 as "friend".
    EXPECT_EQ(sent[0].body,
              R"({"username":"Ann Lee","password":"Pass Word 1","email":"ann.lee@example.nz",)"
              R"("emailallow":"Y","whoareyou":"youngperson","whoareyouother":"",)"
              R"("region":"hawkes_bay","findout":"friend","findoutother":"","research":"N",)"
              R"("ethnicity":["nzeuropean","maori"],"ethnicityother":"","age":"15",)"
              R"("gender":"female","mobile":"+64215550101"})");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].Header("Accept"), "application/json");

    EXPECT_EQ(loginError->text(), "Ann Lee regisration has been successful.");
    EXPECT_TRUE(loginError->gameObject()->activeSelf());
    EXPECT_EQ(form->errorText->text(), "");
    ASSERT_EQ(analytics->EventNames(),
              (std::vector<std::string>{"TAVIKRegistration", "RegistrationType"}));
    EXPECT_THAT(analytics->events()[1].parameters,
                testing::ElementsAre(engine::AnalyticsParameter::Text("Type", "Email")));

    // The login starts by itself after the registration and has its own round trip, so it is
    // awaited separately from LetsGo.
    ASSERT_TRUE(testing_support::StepUntilRealTime(engine(), [&] {
        return client->m_ProcessLoginAPIDrupal && client->m_ProcessLoginAPIDrupal->isDone();
    }));
    const auto login = server.ReceivedOn("POST", "/api/appuser/token");
    ASSERT_EQ(login.size(), 1u);
    // An exact comparison as well, down to the space after the second colon. The username and
    // password are those just registered.
    EXPECT_EQ(login[0].body, R"({"username":"Ann Lee","password": "Pass Word 1"})");
    EXPECT_EQ(holder->username, "Ann Lee");
    EXPECT_EQ(holder->password, "Pass Word 1");

    const std::string log = AllLog();
    // Values the player typed or chose must not appear in any logged line, in the form in which
    // they were sent.
    for (const char* personal : {"Pass Word 1", "ann.lee@example.nz", "maori", "hawkes_bay"}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(personal)));
    }
    // The log gives a length in place of the text: "nzeuropean" with its quotes is 12 characters,
    // the comma 1 and "maori" with its quotes 7, which makes 20 without the brackets.
    EXPECT_THAT(log, testing::HasSubstr("Ethnicituy JSON : (20 characters)"));
}

TEST_F(RegistrationNewLoopbackTest, RefusalIsExplainedAndTheNextLetsGoSendsAgain) {
    struct Case {
        int status;
        const char* reply;
        const char* shown;
    };
    // The first two replies are turned into the form's own wording, the first with the username in
    // it; the third is shown just as the server sent it.
    const std::vector<Case> cases{
        {400, "Username already exists", "The username kim is already taken. Please select a different one."},
        {409, "Email already registered", "Email already in use"},
        {500, "The service is resting", "The service is resting"},
    };
    form->usernameInput->SetText("kim");
    ReachLastScreen(kParent);
    // Set after ReachLastScreen, which fills in "Ann Lee". The expected message names kim, so the
    // form has to take the username at the time of sending, not when the first screen was passed.
    form->usernameInput->SetText("kim");
    TickConsents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server.Reply("POST", "/api/appuser/register", {.status = c.status, .body = c.reply});
        LetsGo();
        EXPECT_EQ(form->errorText->text(), c.shown);
        // The finished request has been let go, which is what allows the next row's press to send
        // again from the same screen.
        EXPECT_EQ(client->m_ProcessRegistrationAPIDrupal, nullptr);
        EXPECT_EQ(Shown(), kLastScreen);
        EXPECT_EQ(form->nextButtonText->text(), "LET'S GO");
    }
    // One request for each row: no press was swallowed and none was sent twice.
    EXPECT_EQ(server.ReceivedOn("POST", "/api/appuser/register").size(), cases.size());
    // A refused registration must not lead to a login, although the server has a token reply ready
    // for one.
    EXPECT_TRUE(server.ReceivedOn("POST", "/api/appuser/token").empty());
    EXPECT_TRUE(analytics->events().empty());
}

}  // namespace
