// The level-select map: the provinces fade in one after another, and a pin
// forces its level through the start-up sync, online and offline, against
// the services on the loopback address, before its scene loads.

#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/Map.h"
#include "game/screens/ProvinceScript.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::Prefs;

// Serves both as the server's answer and as the copy stored on the device, so the online and
// offline paths read the same avatar.
constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":3,"userHairColor":[1,1,1,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":1,"userBodyType":0}})";
// The stored level is 5, so a test that arrives at level 3 must have got there through the pin.
constexpr const char* kProgress =
    R"({"UserResponse":{"LevelNumber":5,"SavePoint":"L5GameMid","FeedBackScore":[5,0,0],)"
    R"("NoteBook":[]}})";

// Sets up a logged-in player in GuideScene with the map open and the start-up sync present but
// switched off, waiting for a pin to enable it.
class MapTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        CapturedDataInput::settings.productWebServiceBaseAddress = server.Url("");
        CapturedDataInput::settings.testServerBaseAddress = server.Url("/test");
        CapturedDataInput::settings.contentDeliveryBaseAddress = server.Url("/cdn");
        SetReachable(true);
        // The configuration is answered alike at both places. It carries the token and the service
        // address, so the later reads and uploads go to /svc/.
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"LIVE","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
        // The login answers with a list holding the configuration's address, which leads on to the
        // replies above.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        server.Reply("GET", "/svc/UserResponse",
                     {.body = kProgress, .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
        server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
        Prefs::SetString("character_playerprefs", kLook);
        Prefs::SetString("userresponse_playerprefs", kProgress);

        // Only the two scenes that the pins in these tests lead to are registered besides
        // GuideScene.
        for (const char* level : {"LevelS", "Level3_Lava"}) scenes.Register(level);
        scenes.Load("GuideScene", [this] {
            // These holders have to outlive the scene change that a pin causes, because the sync
            // and the client sit on them.
            for (const char* name : {"TokenHolder", "CapturedDataInputHolder", "GUI"})
                engine::DontDestroyOnLoad(engine::GameObject::Create(name));
            holder = engine::GameObject::Find("TokenHolder")->AddComponent<TokenHolderLegacy>();
            client = engine::GameObject::Find("CapturedDataInputHolder")
                         ->AddComponent<CapturedDataInput>();
            sync = engine::GameObject::Find("GUI")->AddComponent<LogoBackgroundScreen>();
            sync->SetEnabled(false);
            // The map hides this object while it is open and brings it back on closing.
            engine::GameObject::Create("MobileSingleStickControl");
            auto* canvas = engine::RectTransform::CreateElement("HeadUpCanvas");
            canvas->SetSizeDelta({1024, 768});
            canvas->gameObject()->AddComponent<engine::Canvas>();
            headUp = canvas->transform();
        });
        Step();
        LogIn();
        // The login waits in real time; the map opens after it, so its
        // fade-in starts on a known frame whatever the machine's load.
        map = engine::Resources::Instantiate("UI/Map", headUp)->GetComponent<Map>();
        Step();
    }

    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }
    // Steps frames against the wall clock, because the replies come over a real socket and take no
    // fixed number of frames.
    bool Until(const std::function<bool()>& predicate,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return testing_support::StepUntilRealTime(engine(), predicate, limit);
    }
    void LogIn() {
        holder->username = "ann";
        holder->password = "pw";
        const auto handle = client->StartSequence(client->LoginProcess_NewJsonSchema("ann", "pw"));
        // The token step below uses what the login has fetched, so the login sequence has to end
        // first.
        ASSERT_TRUE(Until([&] { return !engine().IsSequenceRunning(handle); }));
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    }

    ProvinceScript* Pin(int province) {
        return map->provinces[static_cast<std::size_t>(province)].script.Get();
    }
    // A pin without a button counts as not clickable, the same as one whose button is disabled.
    bool Clickable(int province) {
        engine::Button* button = Pin(province)->PinButton();
        return button && button->IsInteractable();
    }
    void Tap(int province) { Step(engine::UiDriver::Click(*Pin(province)->PinButton()) + 1); }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    // Until every province is shown (the last starts 0.7 s in, 0.8 s to fade).
    void WaitForTheMap() { Step(static_cast<int>(1.6f / engine::Time::deltaTime()) + 2); }

    testing_support::LoopbackServer server;
    state_tests::TestScenes scenes;
    TokenHolderLegacy* holder = nullptr;
    CapturedDataInput* client = nullptr;
    LogoBackgroundScreen* sync = nullptr;
    Map* map = nullptr;
    engine::Transform* headUp = nullptr;
};

TEST_F(MapTest, ProvincesFadeInOneAfterAnotherAndThenTheirPinsWork) {
    ASSERT_EQ(map->provinces.size(), 8u);
    EXPECT_FALSE(engine::GameObject::Find("MobileSingleStickControl")) << "the sticks are hidden";
    EXPECT_FLOAT_EQ(map->provinces[7].provinceImage->color().a, 0.2f);
    // Changed before the fade ends, so the province still appears but its pin must stay blocked.
    Pin(2)->canTravelHere = false;
    // Province 7 starts 0.7 s in and needs 0.8 s to fade from 0.2.
    Step(static_cast<int>(1.4f / engine::Time::deltaTime()));
    // At 1.4 s the first province has finished, while the last needs until 1.5 s; the next 0.2 s
    // take it past that.
    EXPECT_TRUE(Clickable(0));
    EXPECT_FALSE(Clickable(7));
    Step(static_cast<int>(0.2f / engine::Time::deltaTime()));
    EXPECT_TRUE(Clickable(7));
    EXPECT_GE(map->provinces[2].provinceImage->color().a, 1.f);
    EXPECT_FALSE(Clickable(2)) << "shown, but not a place to travel to";

    map->OnMapClose();
    Step();
    EXPECT_TRUE(engine::GameObject::Find("MobileSingleStickControl")) << "the sticks are back";
}

TEST_F(MapTest, APinForcesItsLevelOnlineAndLoadsItsScene) {
    WaitForTheMap();
    // Set so that the tap can be seen to clear it, before the new scene has loaded.
    Global::m_bGotCurrentLevelGem = true;
    Tap(3);
    EXPECT_FALSE(Global::m_bGotCurrentLevelGem);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Level3_Lava"; }));
    EXPECT_EQ(Global::CurrentLevelNumber(), 3) << "the forced level, not the stored 5";
    EXPECT_FALSE(sync->IsEnabled());
    // The login in SetUp does not read the avatar, so the single request is the one the pin
    // caused.
    EXPECT_EQ(server.ReceivedOn("GET", "/svc/Character").size(), 1u) << "read again";
    EXPECT_EQ(server.ReceivedOn("GET", "/svc/UserResponse").size(), 1u);
    EXPECT_EQ(LogoBackgroundScreen::levelSelectOverride, -1) << "used up";
}

TEST_F(MapTest, OfflineThePinLoadsItsLevelFromTheStoredCopies) {
    WaitForTheMap();
    SetReachable(false);
    // Counted after the login's own traffic, so an equal count at the end proves that the tap sent
    // nothing.
    const std::size_t before = server.received().size();
    Tap(3);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Level3_Lava"; }));
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl") << "the stored avatar";
    EXPECT_EQ(server.received().size(), before) << "nothing went out";
}

TEST_F(MapTest, AReadThatNeverEndsGivesWayToTheStoredCopiesAfterTheWait) {
    // The delay is far longer than the 30 seconds the test waits, so the level can load only if
    // the read is given up.
    server.Reply("GET", "/svc/Character",
                 {.body = kLook, .contentType = "application/json",
                  .delay = std::chrono::seconds(120)});
    WaitForTheMap();
    Tap(3);
    const float tapped = engine::Time::time();
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Level3_Lava"; }, std::chrono::seconds(30)));
    // Measured in game time, to show that the stored copies were not used before the limit was up.
    EXPECT_GE(engine::Time::time() - tapped, ProvinceScript::kReadWaitLimit);
    EXPECT_TRUE(m_log.Contains("<MAP_Warning>"));
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
}

TEST_F(MapTest, TheHubsPinJumpsWithoutForcingAndOthersMayGoNowhere) {
    WaitForTheMap();
    Pin(5)->level = "";
    Tap(5);
    EXPECT_FALSE(sync->IsEnabled()) << "a pin without a scene ignores taps";
    // Pin 0 loads its scene directly, without the sync, so a plain step is enough and no level is
    // left forced.
    Tap(0);
    Step();
    EXPECT_EQ(ActiveScene(), "LevelS");
    EXPECT_EQ(LogoBackgroundScreen::levelSelectOverride, -1);
    EXPECT_FALSE(sync->IsEnabled());
}

TEST_F(MapTest, WithoutTheSyncAPinOnlyWarns) {
    WaitForTheMap();
    // Removed at once rather than at the end of a frame, so that the tap already finds no sync.
    engine::DestroyImmediate(sync);
    Tap(3);
    EXPECT_TRUE(m_log.Contains("Couldn't find the logo background screen to load a new level."));
    // A level left forced here would be taken up by the next sync, whatever started it.
    EXPECT_EQ(LogoBackgroundScreen::levelSelectOverride, -1) << "nothing is left forced";
    EXPECT_EQ(ActiveScene(), "GuideScene");
}

}  // namespace
