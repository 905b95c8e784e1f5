#pragma once
// The whole game from its start-up scene, against servers on the loopback
// address that play the product web service, the per-user service, the
// authentication service and the research platform; driven by the game's
// own input on lock-step frames.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "engine/net/Reachability.h"
#include "engine/render/Renderer.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/ReleaseGem.h"
#include "game/screens/CharacterCreation.h"
#include "game/screens/CharacterSelection.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerMovement.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace e2e {

using engine::Prefs;
using testing_support::ReceivedRequest;

constexpr const char* kLook =
    R"({"Character":{"userGender":"Girl","userHairStyle":3,"userHairColor":[0.5,0.25,0,1],)"
    R"("userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],"userClothColor":[1,1,1,1],)"
    R"("userTrimTextureNum":1,"userTrimColor":[1,1,1,1],"userBackPackNum":2,"userBodyType":1}})";

// What the new player types and picks on the sign-up form: a young
// person, whose form has four screens.
struct Registration {
    std::string username = "New Kid";
    std::string password = "Tui Tuesday 7";
    std::string email = "new.kid@example.nz";
    std::string gender = "Female";
    std::string age = "15";
    std::vector<int> ethnicGroups = {1, 4};  // ticked by place
    std::string mobileCode = "+64";
    std::string mobile = "21 555 0101";
    std::string region = "Hawke's Bay";
    std::string findOut = "Through a friend";
};

// The look designed on the customisation screens: the body tapped, then
// the panel's buttons pressed in order.
struct Look {
    std::string body = "Girl";
    std::vector<ECustomisationButton> presses;
};

class GameRunTest : public testing_support::EngineTest {
public:
    // A level's play is a free function over the fixture, so that a whole
    // run can chain the levels.
    using EngineTest::engine;
    using EngineTest::RestartEngine;
    using EngineTest::Step;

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
        server.Reply("POST", platform + "BitApi/bitData", {.body = "stored"});
        server.Reply("GET", "/svc/Character", {.body = kLook, .contentType = "application/json"});
        // A new player: the service holds no progress yet.
        server.Reply("GET", "/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
        server.Reply("POST", "/svc/UserResponse", {.body = "ok"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
        server.Reply("POST", "/svc/Character", {.body = "saved"});
    }

    // What an installation configured for these servers holds.
    void Configure(bool online) {
        Prefs::SetString("online.productWebServiceBaseAddress", server.Url(""));
        Prefs::SetString("online.testServerBaseAddress", server.Url("/test"));
        Prefs::SetString("online.contentDeliveryBaseAddress", server.Url("/cdn"));
        Prefs::SetString("online.researchPlatformBaseAddress", server.Url(""));
        Prefs::SetString("online.researchPlatformApiKey", "0a1b2c3d-0000-1111-2222-333344445555");
        Prefs::SetString("online.authServiceBaseAddress", server.Url(""));
        Prefs::SetString("online.authServiceApiKey", "AIzaE2EKEY00000000000000000000000000000");
        Prefs::SetString(engine::kReachabilitySetting, online ? "local" : "none");
        // The remote configuration's values, as shipped: none of them matters here.
        engine::DataFolder::WriteAll("RemoteConfig.json", "{}");
        Prefs::SetString(engine::kRemoteConfigFileSetting, "RemoteConfig.json");
        Prefs::Save();
    }

    // A returning player logs in on the login screen, which starts the
    // guide's conversation.
    void LogIn() {
        ASSERT_NO_FATAL_FAILURE(SubmitLogin());
        ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
            << "the guide's conversation did not start";
    }

    // The game started, and the returning player's name and password sent
    // from the login screen; what the run resumes at follows.
    void SubmitLogin() {
        Configure(true);
        StartGame();
        auto* user = Find<engine::InputField>("UserName");
        auto* password = Find<engine::InputField>("Password");
        auto* login = Find<engine::Button>("LoginButton");
        ASSERT_TRUE(user && password && login) << "the login panel is not up";
        Step(engine::UiDriver::TypeInto(*user, "ann", false) + 1);
        Step(engine::UiDriver::TypeInto(*password, "s3cret-pw", false) + 1);
        Step(engine::UiDriver::Click(*login) + 1);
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

    void Press(const engine::Component& element) { Step(engine::UiDriver::Click(element) + 2); }

    // Next on the statement the player reads.
    void Next() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        ASSERT_NE(canvas, nullptr);
        StatementBox* box = canvas->GetStatementBox(canvas->lastText);
        ASSERT_TRUE(box && box->nextButton);
        Press(*box->nextButton);
    }

    // A tap on answer 0..3 of the choice box, which also takes the step. With
    // three answers the longest shows on a row of its own, in the second grid.
    void Choose(int answer) {
        MultiChoiceBox* box = TextDisplayCanvas::instance->multiChoiceBox.Get();
        const auto i = static_cast<std::size_t>(answer);
        ASSERT_TRUE(box && box->choices1[i] && box->choices2[i]);
        engine::GameObject* shown =
            box->choices1[i]->activeInHierarchy() ? box->choices1[i].Get() : box->choices2[i].Get();
        auto* button = shown->GetComponent<engine::Button>();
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

    std::vector<ReceivedRequest> To(const std::string& method, const std::string& path) const {
        return server.ReceivedOn(method, path);
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }

    // Walks the player with the movement keys until it stands within
    // `within` of the point (on the ground plane): forward held, steered by
    // turning the camera left or right. The player walks along its own
    // facing and turns to the camera's heading only once the look has moved,
    // so a player left facing someone it talked to is turned by a touch of
    // the look. False when it did not get there in `frames`.
    bool WalkTo(const engine::Vector3& to, float within = 1.5f, int frames = 1500) {
        using engine::KeyCode;
        // Forward, and the camera's orbit left and right, which the player turns with.
        const KeyCode keys[] = {KeyCode::W, KeyCode::Q, KeyCode::E};
        bool held[3] = {false, false, false};
        auto release = [&] {
            for (int k = 0; k < 3; ++k)
                if (held[k]) engine::InputDriver::ReleaseKey(keys[k]);
            Step();
        };
        // The signed angle from a heading to the way to go, on the ground plane.
        auto angleTo = [](engine::Vector3 heading, const engine::Vector3& delta) {
            heading.y = 0;
            heading = glm::length(heading) > 0 ? glm::normalize(heading) : engine::Vector3(0, 0, 1);
            const engine::Vector3 right(heading.z, 0, -heading.x);
            return std::atan2(glm::dot(delta, right), glm::dot(delta, heading));
        };
        for (int frame = 0; frame < frames; ++frame) {
            engine::GameObject* player = Global::GetPlayer();
            engine::Camera* camera = engine::Camera::main();
            if (!player || !camera) return false;
            engine::Vector3 delta = to - player->transform()->position();
            delta.y = 0;
            const float distance = glm::length(delta);
            if (distance <= within) {
                release();
                return true;
            }
            const float view = angleTo(camera->transform()->forward(), delta);
            const float facing = angleTo(player->transform()->forward(), delta);
            // Straight on while the point lies ahead of the camera, else turn toward it.
            const bool straight = std::abs(std::sin(view)) < 0.3f && std::cos(view) > 0;
            // The camera is on the point but the player faces elsewhere: a
            // touch of the look sets it turning to the camera's heading. Close
            // by, the camera's steering alone brings the player in.
            const bool nudge = straight && std::abs(facing) > 0.35f && distance > 2.f;
            const bool turn = !straight || nudge;
            const bool want[3] = {true, turn && view < 0, turn && view >= 0};
            for (int k = 0; k < 3; ++k) {
                if (want[k] == held[k]) continue;
                if (want[k]) engine::InputDriver::PressKey(keys[k]);
                else engine::InputDriver::ReleaseKey(keys[k]);
                held[k] = want[k];
            }
            Step();
        }
        release();
        return false;
    }
    bool WalkTo(const char* object, float within = 1.5f) {
        engine::GameObject* target = engine::GameObject::Find(object);
        return target && WalkTo(target->transform()->position(), within);
    }

    // Closes the help overlay when it shows (the hub shows it on a first visit).
    void CloseHelpIfShown() {
        if (!HelpShown()) return;
        engine::GameObject* help = TextDisplayCanvas::instance->help.Get();
        engine::Transform* close = help->transform()->Find("Panel/Close");
        ASSERT_TRUE(close && close->gameObject()->GetComponent<engine::Button>());
        Press(*close->gameObject()->GetComponent<engine::Button>());
        Step(60);
    }

    static bool HelpShown() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        engine::GameObject* help = canvas ? canvas->help.Get() : nullptr;
        return help && help->activeInHierarchy();
    }

    // A click on the object where the main camera shows it.
    void ClickOn(const char* object) {
        engine::GameObject* target = engine::GameObject::Find(object);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(target && camera) << object;
        const engine::Vector3 at = camera->WorldToScreenPoint(target->transform()->position());
        engine::InputDriver::Click({at.x, at.y});
        Step(3);
    }

    // A screen under the dialogue canvas that waits for the player's own
    // words: an entry field shows on it.
    static bool EntryShown() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        if (!canvas) return false;
        for (engine::Transform* child : canvas->transform()->children()) {
            engine::GameObject* o = child->gameObject();
            if (o->IsDestroyRequested() || !o->activeInHierarchy()) continue;
            for (engine::InputField* field : o->GetComponentsInChildren<engine::InputField>())
                if (field->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // Goes through the running conversation with Next (the right-arrow key,
    // which also moves the screens a conversation hands to), taking answer
    // `answer` at every choice, until the conversation has stopped for a
    // few presses; the scenes passed, hand-offs included. It stops at a
    // notebook page or a screen that waits for the player's words, which are
    // the player's to fill in.
    std::vector<std::string> TalkThrough(int answer = 0, int steps = 120) {
        std::vector<std::string> scenes;
        int idle = 0;
        for (int i = 0; i < steps && idle < 4; ++i) {
            TalkScenes* runner = Runner();
            const bool talking = runner && runner->isActiveAndEnabled();
            // Hope's conversations follow her own pointer.
            const std::string scene = runner && Global::CurrentInteractNPC() == "Hope"
                                          ? runner->m_currentTuiScene()
                                          : Scene();
            if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) {
                scenes.push_back(scene);
                idle = 0;
            } else if (!talking) {
                ++idle;
            }
            if (scene.ends_with("NoteBook") || EntryShown()) break;
            MultiChoiceBox* choice = TextDisplayCanvas::instance
                                         ? TextDisplayCanvas::instance->multiChoiceBox.Get()
                                         : nullptr;
            if (BodyChoiceShown()) {
                // The guide's talk at level 1 hands over to the avatar's design.
                DesignAvatar(avatar);
                if (testing::Test::HasFatalFailure()) return scenes;
            } else if (talking && choice && choice->gameObject()->activeInHierarchy()) {
                Choose(answer);
            } else {
                // A timed scene shows no Next and moves on by itself: the
                // player waits for it, or the tap would pass the next scene.
                if (!talking || !scene.starts_with("Auto"))
                    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
                Step(3);
            }
        }
        return scenes;
    }

    // ---- A new player --------------------------------------------------

    // A new player on a fresh install: the game starts, the sign-up button
    // opens the form, which is filled screen by screen by taps and keys;
    // "LET'S GO" registers the player, the form logs them in with what
    // they typed, and the guide's conversation of level 1 starts.
    void RegisterNewPlayer(const Registration& player = {}) {
        // The new account is a study participant's: the login's config
        // address names their research id. The service holds no look yet.
        server.Reply("POST", "/api/appuser/register",
                     {.body = R"(["REG-TOKEN"])", .contentType = "application/json"});
        server.Reply("GET", "/svc/Character", {.body = "{}", .contentType = "application/json"});
        Configure(true);
        ASSERT_NO_FATAL_FAILURE(StartGame());
        auto* signUp = Find<engine::Button>("SignUpButton");
        ASSERT_NE(signUp, nullptr) << "the sign-up button is not up";
        Press(*signUp);
        engine::GameObject* form = engine::GameObject::Find("RegistrationForm");
        ASSERT_TRUE(form && form->activeInHierarchy()) << "the sign-up form did not open";

        // The account.
        TypeIn(*FormControl<engine::InputField>("Username/UsernameInput"), player.username);
        ASSERT_NO_FATAL_FAILURE(
            Pick(*FormControl<engine::Dropdown>("WhoAreYou/WhoAreYouDropDown"), "Young Person"));
        TypeIn(*FormControl<engine::InputField>("Email/Email1Input"), player.email);
        TypeIn(*FormControl<engine::InputField>("EmailConfirm/Email2Input"), player.email);
        TypeIn(*FormControl<engine::InputField>("Password/Password1Input"), player.password);
        TypeIn(*FormControl<engine::InputField>("PasswordConfirm/Password2Input"), player.password);
        ASSERT_NO_FATAL_FAILURE(NextOnTheForm("Gender"));
        // About the young person.
        ASSERT_NO_FATAL_FAILURE(
            Pick(*FormControl<engine::Dropdown>("Gender/GenderDropDown"), player.gender));
        TypeIn(*FormControl<engine::InputField>("Age/AgeInput"), player.age);
        for (int group : player.ethnicGroups)
            Press(*FormControl<engine::Toggle>("Ethnicity/Ethnicity" + std::to_string(group)));
        ASSERT_NO_FATAL_FAILURE(NextOnTheForm("Area"));
        // Where they live and how they heard of the game.
        ASSERT_NO_FATAL_FAILURE(
            Pick(*FormControl<engine::Dropdown>("PhoneNumber/MobileCode"), player.mobileCode));
        TypeIn(*FormControl<engine::InputField>("PhoneNumber/MobileNumber"), player.mobile);
        ASSERT_NO_FATAL_FAILURE(
            Pick(*FormControl<engine::Dropdown>("Area/AreaDropDown"), player.region));
        ASSERT_NO_FATAL_FAILURE(Pick(
            *FormControl<engine::Dropdown>("HowDidYouFind/HowDidYouFindDropDown"), player.findOut));
        ASSERT_NO_FATAL_FAILURE(NextOnTheForm("LastOptions"));
        // The consents, and off they go.
        for (const char* consent : {"ContactToggle", "GetHelpToggle", "TermsToggle"})
            Press(*FormControl<engine::Toggle>(std::string("LastOptions/") + consent));
        engine::Text* label = FormControl<engine::Button>("NextButton")->label();
        ASSERT_EQ(label ? label->text() : "", "LET'S GO");
        Press(*FormControl<engine::Button>("NextButton"));
        ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }))
            << "the registration did not lead to the guide: "
            << FormControl<engine::Text>("ErrorText")->text();
    }

    // The registration body the form sends for the default player: the
    // name and password as typed, every other value in the service's keys.
    static constexpr const char* kRegistrationBody =
        R"({"username":"New Kid","password":"Tui Tuesday 7","email":"new.kid@example.nz",)"
        R"("emailallow":"N","whoareyou":"youngperson","whoareyouother":"","region":"hawkes_bay",)"
        R"("findout":"friend","findoutother":"","research":"Y","ethnicity":["maori","tongan"],)"
        R"("ethnicityother":"","age":"15","gender":"female","mobile":"+64215550101"})";

    // A control of the sign-up form, by its path below the form.
    template <class T>
    T* FormControl(const std::string& path) {
        engine::GameObject* form = engine::GameObject::Find("RegistrationForm");
        engine::Transform* found = form ? form->transform()->Find(path) : nullptr;
        T* control = found ? found->gameObject()->GetComponent<T>() : nullptr;
        EXPECT_NE(control, nullptr) << path;
        return control;
    }

    void TypeIn(const engine::InputField& field, const std::string& text) {
        Step(engine::UiDriver::TypeInto(field, text, false) + 1);
    }

    // A tap on the dropdown, and one on the option in the list it opens.
    void Pick(engine::Dropdown& dropdown, const std::string& option) {
        Press(dropdown);
        ASSERT_NE(dropdown.list(), nullptr)
            << "the list of " << dropdown.gameObject()->name() << " did not open";
        for (engine::Transform* row : dropdown.list()->transform()->children()) {
            if (row->gameObject()->GetComponentInChildren<engine::Text>()->text() != option)
                continue;
            Press(*row->gameObject()->GetComponent<engine::Button>());
            ASSERT_EQ(dropdown.caption(), option);
            return;
        }
        FAIL() << option << " is not offered";
    }

    // Next on the form, which must show the next screen's `group`.
    void NextOnTheForm(const std::string& group) {
        Press(*FormControl<engine::Button>("NextButton"));
        engine::GameObject* form = engine::GameObject::Find("RegistrationForm");
        engine::Transform* shown = form ? form->transform()->Find(group) : nullptr;
        ASSERT_TRUE(shown && shown->gameObject()->activeInHierarchy())
            << "Next did not lead to " << group << ": "
            << FormControl<engine::Text>("ErrorText")->text();
    }

    // What TalkThrough designs when the guide's talk hands over to it.
    Look avatar;

    // A boy with each part but the backpack and the body stepped on once
    // (the skin twice), and the avatar record that confirm uploads for
    // him: the values of the customisation's tables.
    static Look NewPlayersLook() {
        using B = ECustomisationButton;
        return {.body = "Boy",
                .presses = {B::HAIR_STYLE, B::HAIR_COLOUR, B::SKIN_COLOUR, B::SKIN_COLOUR,
                            B::EYE_COLOUR, B::CLOTHING_COLOUR, B::TRIM, B::TRIM_COLOUR}};
    }
    static constexpr const char* kNewPlayersLookBody =
        R"({"Character":{"userGender":"Boy","userHairStyle":2,"userHairColor":[0.55,0.4,0.2,1],)"
        R"("userSkinColor":[0.3,0.23,0.19,1],"userEyeColor":[0.77,0.84,0.95,1],)"
        R"("userClothColor":[1,0.87,0,1],"userTrimTextureNum":2,"userTrimColor":[0.49,0.02,0.02,1],)"
        R"("userBackPackNum":1,"userBodyType":0}})";

    // From the guide's first words: Next through the welcome, the offer to
    // explain taken, and Next on to the guide's hand-over to the body choice.
    void WelcomeToTheBodyChoice() {
        Next();
        Next();
        ASSERT_EQ(Scene(), "GuideScene3");
        Choose(0);
        for (const char* scene : {"GuideScene4", "GuideScene7"}) {
            ASSERT_EQ(Scene(), scene);
            Next();
        }
        ASSERT_TRUE(BodyChoiceShown()) << "the guide did not hand over to the body choice";
        EXPECT_EQ(Scene(), "CharacterSelection");
    }

    bool BodyChoiceShown() {
        auto* choice = engine::FindOnObject<CharacterSelection>("L1GUI");
        return choice && choice->isActiveAndEnabled();
    }

    // The body choice is up: a tap on the body, the look's buttons on the
    // dressing screen and Confirm, after which the guide goes on. The
    // service then holds the look it was sent, as the real one does.
    void DesignAvatar(const Look& look) {
        ASSERT_TRUE(Until([&] { return BodyChoiceShown(); }, 300))
            << "the body choice did not show";
        engine::GameObject* body = engine::GameObject::Find(look.body + "(Clone)");
        ASSERT_NE(body, nullptr) << "no " << look.body << " to choose";
        const std::size_t uploads = To("POST", "/svc/Character").size();
        Tap(*body, {0, 0.9f, 0});
        ASSERT_TRUE(Until([&] { return ScreenOf("CharacterCreation") != nullptr; }, 60))
            << "the tap on the " << look.body << " did not open the dressing screen";
        auto* panel = ScreenOf("CharacterCreation")->GetComponent<CharacterCreation>();
        ASSERT_NE(panel, nullptr);
        for (ECustomisationButton button : look.presses)
            Press(*panel->customisationButtons[static_cast<std::size_t>(button)]);
        Press(*panel->confirm);
        ASSERT_TRUE(Until([&] { return Scene() == "GuideScene8" && GuideConversationRuns(); }, 300))
            << "the guide did not go on after the design";
        ASSERT_TRUE(Until([&] { return To("POST", "/svc/Character").size() > uploads; }, 600))
            << "the look was not uploaded";
        server.Reply(
            "GET", "/svc/Character",
            {.body = To("POST", "/svc/Character").back().body, .contentType = "application/json"});
    }

    // ---- The road of a level run -------------------------------------

    // The level's scene, 1 to 7.
    static std::string LevelScene(int level) {
        static const char* const scenes[] = {"Level1_Cave",  "Level2_Ice",   "Level3_Lava",
                                             "Level4_Cliff", "Level5_Swamp", "Level6_Bridge",
                                             "Level7_Canyon"};
        return scenes[std::clamp(level, 1, 7) - 1];
    }

    // A returning player whose service holds level `level - 1` finished logs
    // in; the guide's first talk of `level` runs.
    void StartAtLevel(int level) {
        if (level > 1) ServeProgress(level - 1, "levelEnd");
        ASSERT_NO_FATAL_FAILURE(LogIn());
        ASSERT_EQ(Global::CurrentLevelNumber(), level);
    }

    // A returning player whose service holds the save point `code` of
    // `level` logs in; the run goes on in the level's scene.
    void ResumeAt(int level, const std::string& code) {
        ServeProgress(level, code);
        ASSERT_NO_FATAL_FAILURE(SubmitLogin());
        ASSERT_TRUE(InScene(LevelScene(level))) << "the save point " << code << " did not lead back to "
                                                << LevelScene(level);
    }

    // The progress record the per-user service holds from now on.
    void ServeProgress(int level, const std::string& savePoint) {
        server.Reply("GET", "/svc/UserResponse",
                     {.body = R"({"UserResponse":{"LevelNumber":)" + std::to_string(level) +
                              R"(,"SavePoint":")" + savePoint + R"(", "FeedBackScore":[0, 0, 0], "NoteBook":[]}})",
                      .contentType = "application/json"});
    }

    // The scene is in and, but in the guide scene, the player stands in it.
    bool InScene(const std::string& scene, int frames = 3000) {
        return Until([&] { return ActiveScene() == scene && (scene == "GuideScene" || Global::GetPlayer()); },
                     frames);
    }

    PlayerMovement* Movement() {
        engine::GameObject* player = Global::GetPlayer();
        return player ? player->GetComponent<PlayerMovement>() : nullptr;
    }
    bool PlayerFree() { return Movement() && Movement()->GetMovement(); }

    // The look stick's axis, as the touch controls set it.
    static void SetAxis(const std::string& name, float value) {
        if (!engine::VirtualInput::AxisExists(name))
            engine::VirtualInput::RegisterVirtualAxis(std::make_shared<engine::VirtualAxis>(name));
        engine::VirtualInput::SetAxis(name, value);
    }

    // Turns the camera with the look stick until it looks at the target.
    bool LookAt(engine::Vector3 target) {
        const bool done = Until(
            [&] {
                engine::Camera* camera = engine::Camera::main();
                if (!camera) return false;
                engine::Vector3 to = target - camera->transform()->position();
                engine::Vector3 ahead = camera->transform()->forward();
                to.y = ahead.y = 0;
                ahead = glm::normalize(ahead);
                const engine::Vector3 right(ahead.z, 0, -ahead.x);
                const float angle = std::atan2(glm::dot(to, right), glm::dot(to, ahead));
                if (std::fabs(angle) < 0.05f) return true;
                SetAxis("CameraX", std::clamp(angle / 0.8f, -1.f, 1.f) * 0.5f);
                return false;
            },
            600);
        SetAxis("CameraX", 0);
        return done;
    }

    // A tap on a scene object where the camera shows it.
    void Tap(const engine::GameObject& object, engine::Vector3 offset = {0, 0, 0}) {
        const engine::Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint(object.transform()->position() + offset);
        engine::InputDriver::MoveMouse({screen.x, screen.y});
        Step();
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }

    // A tap on an object the player stands between it and the camera: the
    // look stick first turns the view until the object shows beside the
    // player, a third of the way in from the screen's edge.
    void TapAside(const engine::GameObject& object, engine::Vector3 offset) {
        LookAt(object.transform()->position());
        Until(
            [&] {
                const engine::Vector3 at =
                    engine::Camera::main()->WorldToScreenPoint(object.transform()->position() + offset);
                if (at.x < 0.3f * float(engine::Screen::width())) return true;
                SetAxis("CameraX", 0.2f);
                return false;
            },
            300);
        SetAxis("CameraX", 0);
        Step(10);
        Tap(object, offset);
    }

    // Walks up to a character, asks to talk (Space) and talks it through;
    // `steps` as for TalkThrough (timed scenes take their time).
    std::vector<std::string> TalkWith(const char* name, int answer = 0, int steps = 120) {
        EXPECT_TRUE(WalkTo(name, 3.f)) << "could not reach " << name;
        engine::InputDriver::TapKey(engine::KeyCode::Space);
        EXPECT_TRUE(Until([&] { return Runner() && Runner()->isActiveAndEnabled(); }, 400))
            << name << " does not talk";
        EXPECT_EQ(Global::CurrentInteractNPC(), name);
        std::vector<std::string> scenes = TalkThrough(answer, steps);
        EXPECT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the talk with " << name << " did not end";
        return scenes;
    }

    // The screen template's clone shown under the dialogue canvas.
    static engine::GameObject* ScreenOf(const std::string& name) {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        if (!canvas) return nullptr;
        for (engine::Transform* child : canvas->transform()->children()) {
            engine::GameObject* o = child->gameObject();
            if (o->name() == name + "(Clone)" && !o->IsDestroyRequested() && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }

    // Next on that screen.
    void NextOn(const std::string& screen) {
        ASSERT_TRUE(Until([&] { return ScreenOf(screen) != nullptr; }, 600)) << screen << " not shown";
        ScreenOf(screen)->GetComponent<NextScreen>()->OnNextClicked();
        Step(2);
    }

    bool PortalOpen() {
        engine::GameObject* portal = engine::GameObject::Find("PortalPos");
        engine::Component* opener = portal ? portal->GetComponent("PortalInteraction") : nullptr;
        return opener && opener->IsEnabled();
    }

    // From the arrival in the hub: the help on a first visit, the talks
    // the level asks for (then what the level looks at in the hub), and
    // the eagle's ride into the level, until the player is free there.
    void HubToTheLevel(int level, const std::vector<const char*>& talks = {"Mentor"},
                       const std::function<void()>& afterTheTalks = {}) {
        ASSERT_TRUE(InScene("LevelS")) << "the hub did not load";
        Step(60);
        CloseHelpIfShown();
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the player is held in the hub";
        for (const char* who : talks) TalkWith(who);
        if (afterTheTalks) afterTheTalks();
        engine::GameObject* eagle = engine::GameObject::Find("Eagle");
        ASSERT_NE(eagle, nullptr);
        ASSERT_TRUE(WalkTo(eagle->transform()->position() + engine::Vector3(0, 0, -5), 1.f));
        Tap(*eagle, {0, 1.5f, 0});
        ASSERT_TRUE(engine::GameObject::Find("EagleDepartureCutscene")) << "the eagle did not take the player";
        ASSERT_TRUE(InScene(LevelScene(level))) << LevelScene(level) << " did not load";
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 1500)) << "the eagle did not land";
    }

    // Once the level's gem is taken: the eagle back to the hub, the ride in,
    // the gem on its beacon, the mentor's talk and the portal, until the
    // guide's return talk runs.
    // With `mentorTalk`, the mentor must speak up in the hub, and the
    // scenes of that talk are kept there.
    void GemHomeToTheGuide(int level, std::vector<std::string>* mentorTalk = nullptr) {
        ASSERT_TRUE(Until([] { return Global::m_bGotCurrentLevelGem; }, 600)) << "no gem";
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600));
        Step(300);  // the eagle's glide to where it waits
        engine::GameObject* eagle = engine::GameObject::Find("Eagle");
        ASSERT_NE(eagle, nullptr);
        // A player standing right before it hides it from the camera: then
        // the view is turned to show it aside. The ride takes the player off.
        engine::GameObject* player = Global::GetPlayer();
        Tap(*eagle, {0, 1.5f, 0});
        if (player && player->activeInHierarchy()) TapAside(*eagle, {0, 1.5f, 0});
        ASSERT_TRUE(InScene("LevelS", 1500)) << "the eagle did not fly back";
        EXPECT_FALSE(PlayerFree()) << "riding in";
        EXPECT_FALSE(HelpShown()) << "the help shows on the return";
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600)) << "the ride in did not end";
        const std::string n = std::to_string(level);
        engine::GameObject* beacon = engine::GameObject::Find("_[id]3001" + n + "_[aabb]_beacon" + n);
        ASSERT_NE(beacon, nullptr);
        TapAside(*beacon, {0, 1.2f, 0});
        ASSERT_TRUE(beacon->GetComponent<ReleaseGem>()->m_bReadyToPutGem) << "the beacon ignored the tap";
        ASSERT_TRUE(Until([] { return Global::m_bGemIsFullyReleased; }, 1500)) << "the gem did not settle";
        engine::GameObject* gem = engine::GameObject::Find("Gem" + n);
        auto* shown = gem ? gem->GetComponent<engine::MeshRenderer>() : nullptr;
        EXPECT_TRUE(shown && shown->IsEnabled()) << "the gem does not show on its beacon";
        if (level == 7) {
            // The last gem mends the island: the closing cutscene circles the
            // shield and walks the player up to the mentor, who is asked to talk.
            engine::GameObject* hub = engine::GameObject::Find("LevelS");
            engine::Component* finale = hub ? hub->GetComponent("L7FinalCutScene") : nullptr;
            ASSERT_TRUE(finale && finale->IsEnabled()) << "the last gem did not start the closing cutscene";
            ASSERT_TRUE(Until([&] { return !finale->IsEnabled(); }, 3000))
                << "the closing cutscene did not bring the player to the mentor";
            engine::InputDriver::TapKey(engine::KeyCode::Space);
            ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }, 300)) << "the mentor did not talk";
            EXPECT_THAT(TalkThrough(),
                        testing::IsSupersetOf({"L7MentorScene4", "L7MentorScene5", "L7MentorScene6"}));
        }
        // The mentor speaks up once the gem is in place; the talk opens the portal.
        const bool spoke = Until([&] { return GuideConversationRuns(); }, 300);
        EXPECT_TRUE(spoke || !mentorTalk) << "the mentor said nothing";
        if (spoke) {
            std::vector<std::string> talk = TalkThrough();
            if (mentorTalk) *mentorTalk = std::move(talk);
        }
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 600));
        if (!PortalOpen()) TalkWith("Mentor");
        ASSERT_TRUE(PortalOpen()) << "the portal did not open";
        ASSERT_TRUE(WalkTo("PortalPos", 1.2f));
        ASSERT_TRUE(InScene("GuideScene", 1500)) << "the portal did not lead home";
        ASSERT_TRUE(Until([&] { return GuideConversationRuns(); }, 1500)) << "the guide did not start";
    }

    // From the level's notebook page: its lines written, the level-finished
    // screen, the goodbye, and the next run's guide (level 1 after level 7),
    // with the service then holding what the run saved last.
    void GoodbyeToTheNextRun(int level) {
        const std::string page = "L" + std::to_string(level) + "Notebook";
        ASSERT_TRUE(Until([&] { return ScreenOf(page) != nullptr; }, 600)) << page << " not shown";
        for (engine::InputField* field : ScreenOf(page)->GetComponentsInChildren<engine::InputField>())
            Step(engine::UiDriver::TypeInto(*field, "Take one small step each day.", false) + 1);
        NextOn(page);
        NextOn("FinishedTavikLevel");
        NextOn("Goodbye");
        std::string finished;
        ASSERT_TRUE(Until(
            [&] {
                for (const auto& r : To("POST", "/svc/UserResponse"))
                    if (r.body.find(R"("SavePoint":"levelEnd")") != std::string::npos) finished = r.body;
                return !finished.empty();
            },
            1500))
            << "the level's end was not saved";
        server.Reply("GET", "/svc/UserResponse", {.body = finished, .contentType = "application/json"});
        const int next = level == 7 ? 1 : level + 1;
        ASSERT_TRUE(Until([&] { return Global::CurrentLevelNumber() == next && ActiveScene() == "GuideScene" &&
                                       GuideConversationRuns(); },
                          3000))
            << "the next run's guide did not start";
    }

    // How many bodies posted to the path from the `from`th on hold `part`.
    int Count(const std::string& path, std::size_t from, const std::string& part) const {
        const auto received = To("POST", path);
        int n = 0;
        for (std::size_t i = from; i < received.size(); ++i)
            n += received[i].body.find(part) != std::string::npos;
        return n;
    }

    testing_support::LoopbackServer server;
};

}  // namespace e2e
