// The test level selector against servers on the loopback address: each
// forced level is saved with its save point, the sync reads the player's
// state and the chosen scene loads; without a test account nothing happens.

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/ui/InputField.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/LevelSelector.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/state/LogoFadeScreen.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Kept as a constant because it is expected in the login request and must not appear anywhere in
// the log.
constexpr const char* kPassword = "4711";
// An avatar description, used both as the server's answer and as the locally stored copy in the
// offline test.
constexpr const char* kLook = R"({"Character":{"userGender":"Boy","userHairStyle":2}})";

// Holds the local server, the registered scenes and the selector under test. The screens that do
// the login and sync start disabled, so a button press shows its effect by enabling them.
class LevelSelectorTest : public testing_support::EngineTest {
protected:
    // Also called by hand after an engine restart, so it resets the static overrides and settings
    // instead of relying on a fresh process.
    void SetUp() override {
        Global::StaticInit();
        // A value of -1 means that no level is forced; the tests compare against it to see that a
        // button did nothing.
        LogoBackgroundScreen::levelSelectOverride = -1;
        LogoBackgroundScreen::m_levelOverride = false;
        LogoBackgroundScreen::m_savePointOverride.clear();
        CapturedDataInput::settings = {};
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.testServerBaseAddress = server.Url("/test");
        CapturedDataInput::settings.contentDeliveryBaseAddress = server.Url("/cdn");
        SetReachable(true);
        // The login answers with the address of the player's configuration, and that in turn names
        // the service address and token used by the later requests.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
        // The configuration is served under both base paths, so the answer is the same whichever
        // of them the client asks.
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"T1","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        // The server's own state is level 5 at L5GameMid. Seven of the buttons force a different
        // level, so a forced level overwritten by the sync would be noticed.
        server.Reply("GET", "/svc/UserResponse",
                     {.body = R"({"UserResponse":{"LevelNumber":5,"SavePoint":"L5GameMid",)"
                              R"("FeedBackScore":[0,0,0],"NoteBook":[]}})",
                      .contentType = "application/json"});
        server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
        // Each target scene holds nothing but an object named Arrived, which SceneAfter waits for.
        for (const char* name : {"GuideScene", "LevelS", "Level1_Cave", "Level3_Lava", "Level6_Bridge"})
            scenes.Register(name, [] { GameObject::Create("Arrived"); });
        scenes.Load("LevelSelection", [this] {
            client = GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
            GameObject* gui = GameObject::Create("GUI");
            // Both screens are switched off at once, so that neither starts work before a button
            // is pressed.
            gui->AddComponent<LogoBackgroundScreen>()->SetEnabled(false);
            gui->AddComponent<LogosScreen>()->SetEnabled(false);
            GameObject* buttons = GameObject::Create("LevelSelector");
            selector = buttons->AddComponent<LevelSelector>();
            selector->usernameField = GameObject::Create("UserName", buttons->transform())
                                          ->AddComponent<engine::InputField>();
        });
        Step();
    }

    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    void SetTestAccount() {
        Prefs::SetString(LevelSelector::kUserNameKey, "tester");
        Prefs::SetString(LevelSelector::kPasswordKey, kPassword);
    }

    // Waits in real time, because the replies travel over real sockets and a fixed number of
    // frames could pass too soon. After ten seconds it gives up and returns the scene active then,
    // so the caller's comparison fails with a readable name.
    std::string SceneAfter() {
        testing_support::StepUntilRealTime(
            engine(), [] { return GameObject::Find("Arrived") != nullptr; },
            std::chrono::seconds(10));
        return engine::SceneManager::GetActiveScene().name;
    }

    std::string AllLog() const {
        std::string all;
        for (const auto& entry : m_log.Entries()) all += entry.message + "\n";
        return all;
    }

    // The server belongs to the fixture and not to the engine, so it outlives an engine restart
    // and its list of received requests keeps growing.
    testing_support::LoopbackServer server;
    state_tests::TestScenes scenes;
    CapturedDataInput* client = nullptr;
    LevelSelector* selector = nullptr;
};

// One button with its expected outcome: the scene it leads to, the level it forces, the save point
// sent to the server, and whether it sets the two flags that LevelS reads.
struct SelectorCase {
    const char* button;
    void (*press)(LevelSelector&);
    const char* scene;
    int forcedLevel;
    const char* savedPoint;
    bool hubFlags;
};

// Only the buttons leading to LevelS set the flags, and only those leading to GuideScene save
// levelEnd. The number in a button's name need not be the forced level: G1 forces 7, G4 forces 3,
// and LevelS forces 2.
const SelectorCase kCases[] = {
    {"Level3", [](LevelSelector& s) { s.Level3(); }, "Level3_Lava", 3, "", false},
    {"Level1", [](LevelSelector& s) { s.Level1(); }, "Level1_Cave", 1, "", false},
    {"Level6", [](LevelSelector& s) { s.Level6(); }, "Level6_Bridge", 6, "", false},
    {"LevelS", [](LevelSelector& s) { s.LevelS(); }, "LevelS", 2, "", true},
    {"G1", [](LevelSelector& s) { s.G1(); }, "GuideScene", 7, "levelEnd", false},
    {"G4", [](LevelSelector& s) { s.G4(); }, "GuideScene", 3, "levelEnd", false},
    {"LS1", [](LevelSelector& s) { s.LS1(); }, "LevelS", 1, "", true},
    {"LS5", [](LevelSelector& s) { s.LS5(); }, "LevelS", 5, "", true},
};

TEST_F(LevelSelectorTest, EachButtonForcesItsLevelLogsInAndLoadsItsScene) {
    for (const SelectorCase& c : kCases) {
        SCOPED_TRACE(c.button);
        // Each row starts on a new engine with a rebuilt scene, so no login or forced level
        // carries over from the row before.
        RestartEngine();
        SetUp();
        SetTestAccount();
        // Marks where this row's requests begin, since the server still holds those of earlier
        // rows.
        const std::size_t before = server.received().size();
        // Returns this row's requests with the given method and path, in the order they arrived.
        const auto since = [&](const char* method, const char* path) {
            std::vector<testing_support::ReceivedRequest> out;
            const auto all = server.received();
            for (std::size_t i = before; i < all.size(); ++i) {
                if (all[i].method == method && all[i].path == path) out.push_back(all[i]);
            }
            return out;
        };
        c.press(*selector);
        // The flags are checked before any frame runs, so the button itself must set them.
        EXPECT_EQ(Global::LevelSVisited, c.hubFlags);
        EXPECT_EQ(Global::m_bGotCurrentLevelGem, c.hubFlags);
        EXPECT_EQ(SceneAfter(), c.scene);
        // Level3, for example, must end at 3 although the server reported 5 during the sync.
        EXPECT_EQ(Global::CurrentLevelNumber(), c.forcedLevel);
        EXPECT_TRUE(m_log.Contains("Finished logging in."));

        const auto logins = since("POST", "/api/appuser/token");
        // Exactly one login is allowed, and the assertion guards the indexing in the next check.
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].body, std::string(R"({"username":"tester","password": ")") +
                                      kPassword + "\"}");
        // The save may reach the server after the scene has changed, so it is waited for
        // separately.
        ASSERT_TRUE(testing_support::StepUntilRealTime(
            engine(), [&] { return !since("POST", "/svc/UserResponse").empty(); }));
        // The first save of the row must already carry the forced level and its save point, for
        // instance level 7 with levelEnd for G1.
        EXPECT_THAT(since("POST", "/svc/UserResponse")[0].body,
                    testing::HasSubstr(R"("LevelNumber":)" + std::to_string(c.forcedLevel) +
                                       R"(,"SavePoint":")" + c.savedPoint + "\""));
        EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr(kPassword)));
    }
}

TEST_F(LevelSelectorTest, ResetUserLogsInTheTypedNameAndStartsAfreshInTheGuideScene) {
    SetTestAccount();
    // A locally stored state at level 4, which the reset has to remove; otherwise the player could
    // resume from it.
    Prefs::SetString("userresponse_playerprefs", R"({"UserResponse":{"LevelNumber":4}})");
    selector->usernameField->SetText("bea");
    selector->ResetUser();
    EXPECT_EQ(SceneAfter(), "GuideScene");
    // The typed name replaces the one stored for the test account, while the password still comes
    // from the preferences.
    EXPECT_EQ(server.ReceivedOn("POST", "/api/appuser/token")[0].body,
              std::string(R"({"username":"bea","password": ")") + kPassword + "\"}");
    EXPECT_FALSE(Prefs::HasKey("userresponse_playerprefs"));
    // Level 1 is neither the stored 4 nor the server's 5, so the player really begins from the
    // start.
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
}

TEST_F(LevelSelectorTest, WithoutATestAccountTheLoginButtonsDoNothing) {
    // A name is typed in, so it is the lack of a stored account that stops ResetUser and not an
    // empty field.
    selector->usernameField->SetText("bea");
    selector->Level3();
    selector->G2();
    selector->LS4();
    selector->ResetUser();
    Step(5);
    // One warning for each of the four presses above.
    EXPECT_EQ(m_log.Count("<LEVELSELECT_Warning>"), 4);
    EXPECT_EQ(LogoBackgroundScreen::levelSelectOverride, -1);
    EXPECT_FALSE(LogoBackgroundScreen::m_levelOverride);
    EXPECT_FALSE(GameObject::Find("GUI")->GetComponent<LogoBackgroundScreen>()->IsEnabled());
    // A null login handle shows that no login was even begun, in addition to the server having
    // received nothing.
    EXPECT_EQ(client->m_ProcessLoginAPIDrupal, nullptr);
    EXPECT_TRUE(server.received().empty());

    // Erasing the save makes no login and needs no account, only an earlier session.
    client->m_sGameConfigServerURL = server.Url("/test/config/u1");
    // These two addresses are normally the result of a login; setting them by hand imitates the
    // earlier session.
    client->m_sDynamicURL = server.Url("/svc/");
    selector->EraseSave();
    ASSERT_TRUE(testing_support::StepUntilRealTime(
        engine(), [&] { return !server.ReceivedOn("POST", "/svc/UserResponse").empty(); }));
    // Erasing is done by sending a save whose save point is empty.
    EXPECT_THAT(server.ReceivedOn("POST", "/svc/UserResponse")[0].body,
                testing::HasSubstr(R"("SavePoint":"")"));
    EXPECT_TRUE(server.ReceivedOn("POST", "/api/appuser/token").empty());
}

TEST_F(LevelSelectorTest, OfflineOnlyTheStartScreensComeOnAndOnlyWithAStoredAvatar) {
    SetTestAccount();
    // Set after the fixture's setup, which turns the network on.
    SetReachable(false);
    auto* sync = GameObject::Find("GUI")->GetComponent<LogoBackgroundScreen>();
    auto* logos = GameObject::Find("GUI")->GetComponent<LogosScreen>();
    selector->Level3();
    Step(2);
    // Without a network and without a stored avatar, the press leaves both screens off.
    EXPECT_FALSE(sync->IsEnabled());
    EXPECT_FALSE(logos->IsEnabled());

    // The stored avatar is the only change between the two presses, so it alone accounts for the
    // screens coming on.
    Prefs::SetString("character_playerprefs", kLook);
    selector->Level3();
    EXPECT_TRUE(sync->IsEnabled());
    EXPECT_TRUE(logos->IsEnabled());
    // The screens are on, yet after ten more frames the scene has not changed and no request has
    // gone out.
    Step(10);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "LevelSelection");
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
