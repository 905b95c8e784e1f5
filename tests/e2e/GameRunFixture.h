#pragma once
// The game from its start-up scene against servers on the loopback address:
// the servers' answers, an installation configured for them, the start, and
// the player's taps on the dialogue box.

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/json/JsonReader.h"
#include "engine/net/Reachability.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace e2e {



inline constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":3,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";

class GameRunTest : public testing_support::EngineTest {
protected:
    void ServeTheServers() {
        for (const char* path : {"/cdn/config/u1", "/test/config/u1"}) {
            server.Reply("GET", path,
                         {.body = R"({"code":200,"data":{"token":"LIVE-TOKEN","serviceURL":")" +
                                  server.Url("/svc/") + R"("}})",
                          .contentType = "application/json"});
        }
        // A study participant: the config address names their research id.
        server.Reply("POST", "/api/appuser/token",
                     {.body = "[\"" + server.Url("/test/config/u1") + "?hid=P-7\"]",
                      .contentType = "application/json"});
        const std::string platform = "/VIDIVE_Platform/v1/";
        server.Reply("GET", platform + "AccountApi/authToken/P-7", {.body = "CUSTOM-TOKEN"});
        server.Reply("POST", "/v1/accounts:signInWithCustomToken",
                     {.body = R"({"kind":"k","idToken":"ID-TOKEN"})",
                      .contentType = "application/json"});
        server.Reply("GET", platform + "AccountApi/participantStatus",
                     {.body = R"({"trialStatusPairs":[{"trialId":"TRIAL-3","status":"on"}]})",
                      .contentType = "application/json"});
        server.Reply("POST", platform + "SurveyApi/result", {.body = "stored"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        // A new player: the service holds no progress yet.
        server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
    }

    // What an installation configured for these servers holds.
    void Configure(bool online) {
        engine::Prefs::SetString("online.productWebServiceBaseAddress", server.Url(""));
        engine::Prefs::SetString("online.testServerBaseAddress", server.Url("/test"));
        engine::Prefs::SetString("online.contentDeliveryBaseAddress", server.Url("/cdn"));
        engine::Prefs::SetString("online.researchPlatformBaseAddress", server.Url(""));
        engine::Prefs::SetString("online.researchPlatformApiKey", "0a1b2c3d-0000-1111-2222-333344445555");
        engine::Prefs::SetString("online.authServiceBaseAddress", server.Url(""));
        engine::Prefs::SetString("online.authServiceApiKey", "AIzaE2EKEY00000000000000000000000000000");
        engine::Prefs::SetString(engine::kReachabilitySetting, online ? "local" : "none");
        // The remote configuration's values, as shipped: none of them matters here.
        engine::DataFolder::WriteAll("RemoteConfig.json", "{}");
        engine::Prefs::SetString(engine::kRemoteConfigFileSetting, "RemoteConfig.json");
        engine::Prefs::Save();
    }

    void StartGame() {
        engine().scenes().LoadNow(engine::SceneManager::SceneNameAt(0));
        ASSERT_TRUE(Until([] {
            return engine::SceneManager::GetActiveScene().name == "GuideScene";
        })) << "the start-up scene never loaded the guide scene";
    }

    // Lock-step frames wait for the loopback server, so the test counts
    // frames (of game time) instead of waiting in real time.
    void SetUp() override {
        UseLockStep();
        ServeTheServers();
    }

    bool Until(const std::function<bool()>& predicate, int frames = 3000) {
        return engine().RunUntil(predicate, frames);
    }

    // The login panel's fields typed into and its button pressed.
    void LogIn(const std::string& name, const std::string& password) {
        auto* user = Find<engine::InputField>("UserName");
        auto* secret = Find<engine::InputField>("Password");
        auto* login = Find<engine::Button>("LoginButton");
        ASSERT_TRUE(user && secret && login) << "the login panel is not up";
        Step(engine::UiDriver::TypeInto(*user, name, false) + 1);
        Step(engine::UiDriver::TypeInto(*secret, password, false) + 1);
        Step(engine::UiDriver::Click(*login) + 1);
    }

    void Press(const engine::Component& element) { Step(engine::UiDriver::Click(element) + 2); }

    // Next on the statement the player reads.
    void Next() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        ASSERT_NE(canvas, nullptr);
        StatementBox* box = canvas->GetStatementBox(canvas->lastText);
        ASSERT_TRUE(box && box->nextButton);
        Press(*box->nextButton);
    }

    // A tap on answer 0..3 of the choice box, which also takes the step.
    void Choose(int answer) {
        MultiChoiceBox* box = TextDisplayCanvas::instance->multiChoiceBox.Get();
        ASSERT_TRUE(box && box->choices1[static_cast<std::size_t>(answer)]);
        auto* button =
            box->choices1[static_cast<std::size_t>(answer)]->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        Press(*button);
    }

    std::string Scene() { return Runner() ? Runner()->GetCurrentScene() : std::string(); }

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

    std::vector<testing_support::ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    testing_support::LoopbackServer server;
};

}  // namespace e2e
