// The storage-permission screen against the headless platform bridge: a
// permission already held, each answer of the system dialog, the return
// from the settings page.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "game/online/RequestPermission.h"
#include "support/EngineFixture.h"

namespace {

using engine::PermissionResult;
using engine::PlatformCall;

// The tests use this one name to set the state, to set the dialog's answer and to check what was
// asked for, so the three cannot drift apart.
constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// The headless bridge plays the system: a test sets what it will answer, opens the screen, and
// then reads the calls the bridge recorded and which messages are showing.
class RequestPermissionTest : public testing_support::EngineTest {
protected:
    // The bridge has to be in place before a screen opens, because the screen asks in its first
    // frame. The package name comes back in the address of the settings page.
    void SetUp() override {
        platform = std::make_shared<engine::HeadlessPlatform>();
        platform->SetPackageName("org.example.tavik");
        engine().GetModule<engine::PlatformModule>().SetBridge(platform);
    }

    // Built as a scene builds it: the fields are set before it wakes.
    void OpenScreen() {
        std::optional<engine::Engine::BuildScope> build(std::in_place, engine());
        screenObject = engine::GameObject::Create("RequestPermission");
        // The buttons are children of the screen's object, so they are destroyed together with it.
        auto button = [&](const char* name) {
            return engine::GameObject::Create(name, screenObject->transform())
                ->AddComponent<engine::Button>();
        };
        requestButton = button("RequestButton");
        settingsButton = button("GotoSettingsButton");
        requestMessage = engine::GameObject::Create("RequestMessage", screenObject->transform());
        settingsMessage =
            engine::GameObject::Create("GotoSettingsMessage", screenObject->transform());
        screen = screenObject->AddComponent<RequestPermission>();
        screen->RequestButton = requestButton;
        screen->GotoSettingsButton = settingsButton;
        screen->RequestMessage = requestMessage;
        screen->GotoSettingsMessage = settingsMessage;
        // The screen wakes when the scope closes, by which time its buttons and messages are
        // assigned.
        build.reset();
        Step();  // starts, asks
    }

    // The system dialog answers, then the app comes back to the front.
    void SystemDialogAnswers() {
        Step();
        // The screen looks at the permission again when the app returns to the front, so the pause
        // has to be followed by its end.
        engine().SetApplicationPaused(true);
        engine().SetApplicationPaused(false);
    }

    // Counts the requests since the current bridge was installed; a new bridge starts again from
    // zero.
    int Requests() const { return int(platform->CallsOf(PlatformCall::Kind::PermissionRequest).size()); }

    std::shared_ptr<engine::HeadlessPlatform> platform;
    engine::GameObject* screenObject = nullptr;
    engine::Button* requestButton = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::GameObject* requestMessage = nullptr;
    engine::GameObject* settingsMessage = nullptr;
    RequestPermission* screen = nullptr;
};

TEST_F(RequestPermissionTest, PermissionAlreadyHeldClosesTheScreenWithoutAsking) {
    // Granted before the screen opens, since the screen decides in its first frame whether to ask.
    platform->SetPermissionGranted(kPermission, true);
    OpenScreen();
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(screenObject->activeSelf());
    EXPECT_FALSE(requestMessage->activeSelf());
    EXPECT_FALSE(settingsMessage->activeSelf());
}

TEST_F(RequestPermissionTest, EachAnswerOfTheSystemDialog) {
    struct Case {
        PermissionResult answer;
        bool screenStays, requestShown, settingsShown;
    };
    // A plain refusal can be asked again, so the request message shows. After a refusal for good,
    // only the message that leads to the settings is left.
    const Case cases[] = {
        {PermissionResult::Granted, false, false, false},
        {PermissionResult::Denied, true, true, false},
        {PermissionResult::DeniedDontAskAgain, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.answer));
        platform->SetPermissionGranted(kPermission, false);
        platform->SetRequestOutcome(kPermission, c.answer);
        OpenScreen();
        SystemDialogAnswers();
        // Stops the test before the first call is read if there was none.
        ASSERT_EQ(Requests(), 1);
        EXPECT_EQ(platform->CallsOf(PlatformCall::Kind::PermissionRequest)[0].target, kPermission);
        EXPECT_EQ(screenObject->activeSelf(), c.screenStays);
        // Once the permission is granted the screen has closed, and its messages are not compared.
        if (c.screenStays) {
            EXPECT_EQ(requestMessage->activeSelf(), c.requestShown);
            EXPECT_EQ(settingsMessage->activeSelf(), c.settingsShown);
        }
        // The old screen is destroyed, and a frame run, before the next row. Otherwise it would
        // also react to the pause and return that belong to the new screen.
        engine::Destroy(screenObject);
        Step();
        // A new bridge has no recorded calls. With the old one the second row would count two
        // requests where one is expected.
        platform = std::make_shared<engine::HeadlessPlatform>();
        platform->SetPackageName("org.example.tavik");
        engine().GetModule<engine::PlatformModule>().SetBridge(platform);
    }
}

TEST_F(RequestPermissionTest, RefusedForGoodOffersTheSettingsUntilGrantedThere) {
    platform->SetRequestOutcome(kPermission, PermissionResult::Denied);
    OpenScreen();
    SystemDialogAnswers();
    // Asked again from the screen's button, refused for good this time.
    platform->SetRequestOutcome(kPermission, PermissionResult::DeniedDontAskAgain);
    requestButton->onClick.Invoke();
    // The bridge is the same as before, so the request made on opening is included: one then and
    // one from the button.
    EXPECT_EQ(Requests(), 2);
    SystemDialogAnswers();
    EXPECT_TRUE(screen->DenyAndNeverAskAgainEnabled);
    EXPECT_FALSE(requestMessage->activeSelf());
    EXPECT_TRUE(settingsMessage->activeSelf());

    settingsButton->onClick.Invoke();
    const auto started = platform->CallsOf(PlatformCall::Kind::StartActivity);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    // Made from the package name given to the bridge in SetUp, so that the page of this app is
    // opened.
    EXPECT_EQ(started[0].intent.data, "package:org.example.tavik");
    EXPECT_EQ(started[0].intent.categories,
              std::vector<std::string>{"android.intent.category.DEFAULT"});
    EXPECT_EQ(started[0].intent.flags, 0x10000000);

    // Granted on the settings page; the screen sees it on the way back.
    platform->SetPermissionGranted(kPermission, true);
    engine().SetApplicationPaused(true);
    // Going to the background alone changes nothing, even with the permission already granted. The
    // screen closes on the return.
    EXPECT_TRUE(screenObject->activeSelf());
    engine().SetApplicationPaused(false);
    EXPECT_FALSE(screenObject->activeSelf());
}

TEST_F(RequestPermissionTest, ButtonsAreReleasedWhileTheScreenIsOff) {
    OpenScreen();
    // Switches off the component and leaves its object active, so this tests the release of the
    // listeners and not the hiding of the buttons.
    screen->SetEnabled(false);
    EXPECT_EQ(requestButton->onClick.listenerCount(), 0);
    EXPECT_EQ(settingsButton->onClick.listenerCount(), 0);
    screen->SetEnabled(true);
    // Exactly one listener again: with two, a single press would ask twice.
    EXPECT_EQ(requestButton->onClick.listenerCount(), 1);
}

}  // namespace
