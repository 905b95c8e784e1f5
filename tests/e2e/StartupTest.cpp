// The game from its start-up scene against servers on the loopback address:
// the player logs in on the login screen, the start-up sync reads their
// state and the guide's conversation of level 1 starts; a second start in
// the same data folder, offline, starts from what the first one stored.

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"

namespace {

using engine::Prefs;
using testing_support::ReceivedRequest;

constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":3,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";

class StartupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"LIVE-TOKEN","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "\"]",
                      .contentType = "application/json"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        // A new player: the service holds no progress yet.
        server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
    }

    // What an installation configured for these servers holds.
    void Configure(bool online) {
        Prefs::SetString("online.productWebServiceBaseAddress", server.Url(""));
        Prefs::SetString("online.testServerBaseAddress", server.Url("/test"));
        Prefs::SetString("online.contentDeliveryBaseAddress", server.Url("/cdn"));
        Prefs::SetString(engine::kReachabilitySetting, online ? "local" : "none");
        // The remote configuration's values, as shipped: none of them matters here.
        engine::DataFolder::WriteAll("RemoteConfig.json", "{}");
        Prefs::SetString(engine::kRemoteConfigFileSetting, "RemoteConfig.json");
        Prefs::Save();
    }

    void StartGame() {
        engine().scenes().LoadNow(engine::SceneManager::SceneNameAt(0));
        ASSERT_TRUE(Until([] {
            return engine::SceneManager::GetActiveScene().name == "GuideScene";
        })) << "the start-up scene never loaded the guide scene";
    }

    bool Until(const std::function<bool()>& predicate,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return testing_support::StepUntilRealTime(engine(), predicate, limit);
    }

    template <class T>
    T* Find(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    TalkScenes* Runner() { return Find<TalkScenes>("GUI"); }

    bool GuideConversationRuns() {
        TalkScenes* runner = Runner();
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        return runner && runner->isActiveAndEnabled() && !runner->GetCurrentScene().empty() &&
               canvas && canvas->textShowing() && !Statement().empty();
    }

    // What the player reads in the dialogue box.
    std::string Statement() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        return canvas && canvas->statementBox && canvas->statementBox->dialogueText
                   ? canvas->statementBox->dialogueText->text()
                   : std::string();
    }

    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    testing_support::LoopbackServer server;
};

TEST_F(StartupTest, LoginReachesTheGuideAndASecondStartUsesTheStoredState) {
    Configure(true);
    StartGame();

    auto* user = Find<engine::InputField>("UserName");
    auto* password = Find<engine::InputField>("Password");
    auto* login = Find<engine::Button>("LoginButton");
    ASSERT_TRUE(user && password && login) << "the login panel is not up";
    Step(engine::UiDriver::TypeInto(*user, "ann", false) + 1);
    Step(engine::UiDriver::TypeInto(*password, "s3cret-pw", false) + 1);
    Step(engine::UiDriver::Click(*login) + 1);

    ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
        << "the guide's conversation did not start";
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_FALSE(engine::GameObject::Find("LoginPanel")) << "the login panel is still up";
    const std::string firstWords = Statement();
    const std::string firstScene = Runner()->GetCurrentScene();

    const auto logins = To("POST", "/api/appuser/token");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body, R"({"username":"ann","password": "s3cret-pw"})");
    EXPECT_EQ(To("GET", "/svc/Character").size(), 1u);
    ASSERT_TRUE(Until([&] { return To("POST", "/svc/event").size() == 1; }));
    EXPECT_THAT(To("POST", "/svc/event")[0].body, testing::HasSubstr(R"("type":2,"level":1)"));
    std::string log;
    for (const auto& e : m_log.Entries()) log += e.message + "\n";
    for (const char* secret : {"s3cret-pw", "LIVE-TOKEN", "/config/u1"}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret))) << secret;
    }

    // A new start of the app whose network drops once the guide scene is up:
    // the login press lets the player in on the stored avatar, and the sync
    // reads the stored copies.
    const std::size_t requests = server.received().size();
    RestartEngine();
    Configure(true);
    StartGame();
    Configure(false);
    login = Find<engine::Button>("LoginButton");
    ASSERT_NE(login, nullptr);
    Step(engine::UiDriver::Click(*login) + 1);
    ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
        << "the offline start did not reach the guide";
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::userHairStyleNum, 3);
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(server.received().size(), requests);
    EXPECT_EQ(Runner()->GetCurrentScene(), firstScene);
    EXPECT_EQ(Statement(), firstWords);
}

}  // namespace
