/*
 * Checks the platform bridge that stands in for a real device: it records each call made through
 * Platform, writes it to the log and answers permission requests with an outcome the test can
 * choose. Tests act through the static Platform functions, as game code would, and then read the
 * records back from the bridge. Permission replies need a Step(), since they are delivered in a
 * later frame and not during the request.
 */
#include <gtest/gtest.h>

#include "engine/platform/HeadlessPlatform.h"
#include "support/EngineFixture.h"

namespace {

using engine::HeadlessPlatform;
using engine::PermissionResult;
using engine::Platform;
using engine::PlatformCall;

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

class HeadlessPlatformTest : public testing_support::EngineTest {
protected:
    HeadlessPlatform& platform() {
        // The cast to a reference throws std::bad_cast if the engine runs with another kind of
        // bridge, so a wrong setup fails here rather than in a later check.
        return dynamic_cast<HeadlessPlatform&>(
            engine().GetModule<engine::PlatformModule>().bridge());
    }

    // Requests the permission and notes which callback ran, and in which frame.
    void Request() {
        engine::PermissionCallbacks callbacks;
        callbacks.granted = [this](const std::string&) { Note("granted"); };
        callbacks.denied = [this](const std::string&) { Note("denied"); };
        callbacks.deniedDontAskAgain = [this](const std::string&) { Note("never"); };
        Platform::RequestPermission(kStorage, callbacks);
    }
    void Note(const char* outcome) {
        // Joins outcome and frame number, so "granted@1" is a grant that arrived in frame 1. One
        // comparison then covers which callback ran, when, and how many times.
        m_outcomes.push_back(outcome + std::string("@") +
                             std::to_string(engine().clock().frameCount));
    }

    std::vector<std::string> m_outcomes;
};

TEST_F(HeadlessPlatformTest, BrowserAndHostPageCallsAreRecordedAndLogged) {
    Platform::OpenUrl("https://product.test/help");
    Platform::CallHostPage("gamelog", "Middle... = 3");
    Platform::CallHostPage("gameLevelEnd");

    const auto& calls = platform().calls();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, PlatformCall::Kind::OpenUrl);
    EXPECT_EQ(calls[0].target, "https://product.test/help");
    EXPECT_EQ(calls[1].kind, PlatformCall::Kind::HostPageCall);
    EXPECT_EQ(calls[1].target, "gamelog");
    EXPECT_EQ(calls[1].argument, "Middle... = 3");
    EXPECT_TRUE(calls[1].hasArgument);
    EXPECT_EQ(calls[2].target, "gameLevelEnd");
    // A call without an argument is marked as such, which keeps it apart from one that passes an
    // empty string; the log shows it with empty brackets.
    EXPECT_FALSE(calls[2].hasArgument);

    EXPECT_TRUE(m_log.Contains("<Platform> open in browser: https://product.test/help"));
    EXPECT_TRUE(m_log.Contains("<Platform> host page call: gamelog(\"Middle... = 3\")"));
    EXPECT_TRUE(m_log.Contains("<Platform> host page call: gameLevelEnd()"));
}

TEST_F(HeadlessPlatformTest, PermissionRepliesArriveInALaterFrame) {
    EXPECT_FALSE(Platform::HasPermission(kStorage));
    Request();
    EXPECT_TRUE(m_outcomes.empty());  // the system answers after the call returned
    Step();
    // No outcome was set for this permission, so the request is granted by default, and the grant
    // then shows in HasPermission.
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"granted@1"});
    EXPECT_TRUE(Platform::HasPermission(kStorage));
}

TEST_F(HeadlessPlatformTest, RefusalsReachTheirCallbacksAndGrantNothing) {
    platform().SetRequestOutcome(kStorage, PermissionResult::Denied);
    Request();
    Step();
    // The first reply has already arrived, so the new outcome applies to the second request only.
    platform().SetRequestOutcome(kStorage, PermissionResult::DeniedDontAskAgain);
    Request();
    // The reply comes in frame 2; the extra frame shows that it is not delivered twice.
    Step(2);

    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"denied@1", "never@2"}));
    EXPECT_FALSE(Platform::HasPermission(kStorage));
    const auto requests = platform().CallsOf(PlatformCall::Kind::PermissionRequest);
    ASSERT_EQ(requests.size(), 2u);
    // The record of a request carries its outcome as text in the argument.
    EXPECT_EQ(requests[1].argument, "denied, don't ask again");

    // The user grants it in the settings page and comes back.
    platform().SetPermissionGranted(kStorage, true);
    // The grant was set directly on the bridge, so an earlier "don't ask again" does not stand in
    // its way.
    EXPECT_TRUE(Platform::HasPermission(kStorage));
}

TEST_F(HeadlessPlatformTest, AppSettingsIntentNamesThisPackage) {
    platform().SetPackageName("org.example.game");
    Platform::OpenAppSettings();

    const auto starts = platform().CallsOf(PlatformCall::Kind::StartActivity);
    ASSERT_EQ(starts.size(), 1u);
    const auto& intent = starts[0].intent;
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    // The data is "package:" followed by the name set above, so the name has to be set before the
    // settings are opened.
    EXPECT_EQ(intent.data, "package:org.example.game");
    EXPECT_EQ(intent.categories, std::vector<std::string>{"android.intent.category.DEFAULT"});
    EXPECT_EQ(intent.flags, 0x10000000);
    EXPECT_TRUE(
        m_log.Contains("<Platform> start activity: android.settings.APPLICATION_DETAILS_SETTINGS "
                       "package:org.example.game"));
}

}  // namespace
