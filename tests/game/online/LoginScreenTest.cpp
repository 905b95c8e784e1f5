// The login screen: whether it shows its panels at all, the login press
// online and offline, what a refused login shows, and the sign-up press.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/Login.h"
#include "game/online/Notifications.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/DialogManager.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/state/LogoFadeScreen.h"
#include "game/state/MainThreadDispatcher.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace {

using namespace online_testing;
using engine::Prefs;

// Drives the login screen through its buttons in a small scene and checks what the player sees,
// what is sent and what is stored or reported. The fixture adds the token holder, the two start-up
// screens and the toast before the client starts. Each test opens the screen itself, so that
// reachability, preferences or remote settings can be put in place first. PressLogin types,
// presses and runs one frame, which lets a test look at a pending request and then step on to its
// reply. Scripted replies are matched by method and address, and this is the address the login
// posts to.
constexpr const char* kLoginUrl = "https://product.test/api/appuser/token";

class LoginScreenTest : public OnlineTest {
protected:
    void AddPeers() override {
        MainThreadDispatcher::Init();
        holder = engine::GameObject::Create("TokenHolder")->AddComponent<TokenHolderLegacy>();
        engine::GameObject* gui = engine::GameObject::Create("GUI");
        logos = gui->AddComponent<LogosScreen>();
        sync = gui->AddComponent<LogoBackgroundScreen>();
        // As in the guide scene: the login screen switches it on.
        sync->SetEnabled(false);
        engine::GameObject* toastObject = engine::GameObject::Create("NotificationLogin");
        toast = toastObject->AddComponent<Notifications>();
        toast->oText = toastObject->AddComponent<engine::Text>();
    }

    // The login canvas as the guide scene has it; it starts in the next frame.
    void OpenLoginScreen() {
        engine::GameObject* canvas = engine::GameObject::Create("LoginCanvas");
        // The fields are filled between AddComponent and the Step at the end, because the screen
        // starts in that frame and settles there whether its panels stay up.
        login = canvas->AddComponent<Login>();
        login->LoginPanel = engine::GameObject::Create("LoginPanel", canvas->transform());
        login->SignUpPanel = engine::GameObject::Create("SignUpPanel", canvas->transform());
        login->RegistrationForm =
            engine::GameObject::Create("RegistrationForm", canvas->transform());
        // Starts hidden, so that a form found active later was shown by the sign-up press.
        login->RegistrationForm->SetActive(false);
        login->UserName =
            engine::GameObject::Create("UserName")->AddComponent<engine::InputField>();
        login->Password =
            engine::GameObject::Create("Password")->AddComponent<engine::InputField>();
        login->errorText = engine::GameObject::Create("ErrorText")->AddComponent<engine::Text>();
        login->sNotificationError = "Login failed";
        Step();
    }

    // Needs both panels, so a false result means that at least one is hidden, not necessarily
    // both.
    bool PanelsUp() { return login->LoginPanel->activeSelf() && login->SignUpPanel->activeSelf(); }
    bool StartupScreensOn() { return logos->IsEnabled() && sync->IsEnabled(); }
    // A missing dialog manager or loading panel counts as no overlay, so this can be asked before
    // anything has created them.
    bool OverlayUp() {
        DialogManager* manager = DialogManager::_inst.Get();
        return manager && manager->loadingPanel && manager->loadingPanel->activeSelf();
    }

    // Runs exactly one frame after the press. A reply scripted with delayFrames 3 is then still
    // outstanding, while a press that needs no network has already had its effect.
    void PressLogin(const std::string& user, const std::string& password) {
        login->UserName->SetText(user);
        login->Password->SetText(password);
        login->LoginButton();
        Step();
    }

    // Hides the base fixture's member of the same name. The base SetUp stores the client's game
    // object in its own holder after AddPeers has run, and this pointer keeps the token holder.
    TokenHolderLegacy* holder = nullptr;
    LogosScreen* logos = nullptr;
    LogoBackgroundScreen* sync = nullptr;
    Notifications* toast = nullptr;
    Login* login = nullptr;
};

// Opens the screen once for each mix of reachability, remembered address and stored avatar. Online
// the remembered address decides, offline the stored avatar does; with neither, the player has to
// see the panels.
TEST_F(LoginScreenTest, PanelsAreSkippedWhenNoLoginIsNeeded) {
    struct Case {
        const char* name;
        bool reachable;
        const char* rememberedAddress;
        const char* storedAvatar;
        bool skipped;
    };
    const std::vector<Case> cases{
        {"first start online", true, "", "", false},
        {"restart in the same process", true, "https://cfg.test/u1", "", true},
        {"offline with a stored avatar", false, "", R"({"Character":{}})", true},
        {"offline first start", false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetReachable(c.reachable);
        holder->Global_sGameConfigServerURL = c.rememberedAddress;
        Prefs::SetString("character_playerprefs", c.storedAvatar);
        // Emptied before each opening, so that finding the remembered address in the client
        // afterwards shows that this opening put it there.
        client->m_sGameConfigServerURL.clear();
        // Both start-up screens are on beforehand, so the rows that expect panels also prove that
        // opening the login switches them off.
        logos->SetEnabled(true);
        sync->SetEnabled(true);

        OpenLoginScreen();

        EXPECT_EQ(PanelsUp(), !c.skipped);
        EXPECT_EQ(StartupScreensOn(), c.skipped);
        // StartupScreensOn is false even if only one of the two is off; this line rules out that
        // half state.
        EXPECT_FALSE(logos->IsEnabled() != sync->IsEnabled());
        if (c.reachable && c.skipped) {
            EXPECT_EQ(client->m_sGameConfigServerURL, c.rememberedAddress);
        }
        // The canvas is removed and a frame run, so that the next row does not open its login
        // beside the old one.
        engine::Destroy(login->gameObject());
        sync->SetEnabled(false);
        Step();
    }
}

TEST_F(LoginScreenTest, FirstStartIsReportedOnceThenEveryStart) {
    StartAnalytics();
    OpenLoginScreen();
    OpenLoginScreen();
    // The order counts: the first opening gives the first-start event and then the ordinary one,
    // and the second opening adds only the ordinary one.
    EXPECT_THAT(analytics->EventNames(), testing::ElementsAre("TAVIKFirstStart", "TAVIKStarted", "TAVIKStarted"));
    EXPECT_EQ(Prefs::GetInt("TAVIK_SetFirstStart"), 1);
}

TEST_F(LoginScreenTest, LoginOnlineHidesThePanelsAndStartsTheSync) {
    // The three frames of delay leave time to see the overlay up and the panels still in place
    // after PressLogin's single frame; the Step(5) below then passes the delay.
    script->Reply("POST", kLoginUrl,
                  {.body = R"(["https://test.product.test/config/u1"])", .delayFrames = 3});
    OpenLoginScreen();
    PressLogin("ann", "pw-secret");
    EXPECT_TRUE(OverlayUp());
    // The credentials are in the token holder while the reply is still pending, so they are stored
    // by the press and not by a successful login.
    EXPECT_EQ(holder->username, "ann");
    EXPECT_EQ(holder->password, "pw-secret");
    EXPECT_TRUE(PanelsUp());

    Step(5);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(PanelsUp());
    EXPECT_TRUE(StartupScreensOn());
    EXPECT_TRUE(login->m_bGotLoginTokenDone);
    EXPECT_THAT(holder->Global_sGameConfigServerURL, testing::EndsWith("/config/u1"));
    EXPECT_TRUE(m_log.Contains("<Token from URL>"));
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("pw-secret")));
}

TEST_F(LoginScreenTest, RefusedLoginShowsTheErrorAndLetsThePlayerTryAgain) {
    struct Case {
        int status;
        std::string errorLine;
    };
    // A 401 gets a wording of its own, while the 500 shows the status line. The reply body "no"
    // appears in neither.
    const std::vector<Case> cases{{401, "User login unsuccessful"},
                                  {500, "HTTP/1.1 500 Internal Server Error"}};
    OpenLoginScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Removes the previous row's reply, so that the 401 cannot answer the press meant for the
        // 500.
        script->ClearReplies();
        script->Reply("POST", kLoginUrl, {.status = c.status, .body = "no"});
        // Both must be reset: a toast still fading in would hold the next error back, and the old
        // text would satisfy the check below without a new message.
        toast->bshowNotification = false;
        toast->stext.clear();
        PressLogin("ann", "wrong");
        Step(3);

        EXPECT_EQ(login->errorText->text(), c.errorLine);
        EXPECT_EQ(toast->stext, "Login failed");
        EXPECT_TRUE(toast->bshowNotification);
        // The fade restarts at 0.1 and grows by 0.005 a frame. The tolerance of 0.02 allows about
        // four frames, the one in PressLogin and the three after it.
        EXPECT_NEAR(toast->fFade, 0.1f, 0.02f) << "the fade starts again";
        EXPECT_EQ(client->m_ProcessLoginAPIDrupal, nullptr) << "the next press starts afresh";
        EXPECT_TRUE(PanelsUp());
        EXPECT_FALSE(StartupScreensOn());
        EXPECT_FALSE(OverlayUp());
    }
}

TEST_F(LoginScreenTest, ErrorWaitsWhileTheToastIsStillFadingIn) {
    script->Reply("POST", kLoginUrl, {.status = 401, .body = "no"});
    OpenLoginScreen();
    // Set by hand to stand for an earlier message. The few frames below add far too little to the
    // fade to finish it, so the flag stays up until the test clears it.
    toast->bshowNotification = true;
    toast->stext = "earlier";
    PressLogin("ann", "wrong");
    Step(3);
    EXPECT_EQ(toast->stext, "earlier");
    // The answered request is kept while the error waits; it is what lets the error still be shown
    // in a later frame.
    EXPECT_NE(client->m_ProcessLoginAPIDrupal, nullptr);

    toast->bshowNotification = false;  // the fade-in has ended
    Step();
    EXPECT_EQ(toast->stext, "Login failed");
    EXPECT_EQ(login->errorText->text(), "User login unsuccessful");
}

TEST_F(LoginScreenTest, OfflinePressesStartOfflineOrExplainWhy) {
    OpenLoginScreen();
    // Switched off only after opening, so the panels are up and it is the press that meets the
    // missing network.
    SetReachable(false);
    PressLogin("ann", "pw");
    EXPECT_FALSE(OverlayUp());
    EXPECT_TRUE(script->sent().empty());
    EXPECT_EQ(toast->stext, "To login for the first time you must be online.");
    EXPECT_TRUE(PanelsUp());

    login->SignUpButton();
    // This message replaces the previous one at once, unlike the refused-login error, which waits
    // for the toast.
    EXPECT_EQ(toast->stext, "To register you must be online.");
    EXPECT_FALSE(login->RegistrationForm->activeSelf());

    // The same press with the same credentials now starts offline; the stored avatar is the only
    // thing that changed.
    Prefs::SetString("character_playerprefs", R"({"Character":{}})");
    PressLogin("ann", "pw");
    EXPECT_FALSE(PanelsUp());
    EXPECT_TRUE(StartupScreensOn());

    SetReachable(true);
    login->SignUpButton();
    EXPECT_TRUE(login->RegistrationForm->activeSelf());
}

TEST_F(LoginScreenTest, ForgottenPasswordIsReportedThenOpened) {
    CapturedDataInput::settings.productWebServiceBaseAddress = "https://product.test";
    StartAnalytics();
    OpenLoginScreen();
    login->NewPasswordButton();
    // Opening the screen reports start events too, so the link is looked for at the end of the
    // list. The assertion also guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(analytics->events().empty());
    const auto& event = analytics->events().back();
    EXPECT_EQ(event.name, "OpenLink");
    EXPECT_THAT(event.parameters,
                testing::ElementsAre(engine::AnalyticsParameter::Text("Link", "Password")));
    const auto opened = platform->CallsOf(engine::PlatformCall::Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].target, "https://product.test/user/password");
}

TEST_F(LoginScreenTest, SignUpShowsTheRemoteMessageInsteadOfTheFormWhenSwitchedOn) {
    auto remote = std::make_shared<engine::FakeRemoteConfig>();
    // Installed and filled before the screen opens, so the sign-up press finds these settings in
    // place of the form.
    engine().GetModule<engine::ServicesModule>().SetRemoteConfig(remote);
    remote->SetDefaults({{"MsgOnReg", "true"},
                         {"MsgTitleRegistration", "A new app"},
                         {"MsgRegistration", "Sign up in the new app"},
                         {"ButtonConfirm", "Store"},
                         {"ButtonClose", ""}});
    CapturedDataInput::settings.storePageAddress = "https://store.test/app2";
    OpenLoginScreen();

    login->SignUpButton();
    Step(40);
    EXPECT_FALSE(login->RegistrationForm->activeSelf());
    DialogManager* manager = DialogManager::_inst.Get();
    ASSERT_NE(manager, nullptr);
    DialogPanel* dialog = nullptr;
    // The dialog is reached through the manager's children, as the panel that carries a
    // DialogPanel; were there several, the last would be taken.
    for (engine::Transform* child : manager->transform()->children()) {
        if (auto* d = child->gameObject()->GetComponent<DialogPanel>()) dialog = d;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleTxt->text(), "A new app");
    EXPECT_EQ(dialog->messageTxt->text(), "Sign up in the new app");
    // activeInHierarchy also takes the parents into account, so this means the button can really
    // be seen.
    EXPECT_TRUE(dialog->confirmButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(dialog->cancelButton->gameObject()->activeInHierarchy())
        << "a button without a caption is hidden";

    dialog->confirmButton->onClick.Invoke();
    const auto opened = platform->CallsOf(engine::PlatformCall::Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].target, "https://store.test/app2");
    remote->Drain();
}

}  // namespace
