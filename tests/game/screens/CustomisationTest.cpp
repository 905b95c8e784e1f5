// The body choice and the dressing screens: the tap on a body, the panel's
// counters on the preview, cancel, and confirm with the look it stores and
// uploads to the per-user service on the loopback address.

#include <gmock/gmock.h>

#include "engine/camera/Camera.h"
#include "engine/input/InputDriver.h"
#include "engine/net/CurlTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/ButtonCallback.h"
#include "game/screens/CharacterCreation.h"
#include "game/screens/CharacterCustomiseBackground.h"
#include "game/screens/CharacterSelection.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeWait.h"
#include "tests/game/screens/AvatarFixture.h"

using namespace avatar_testing;
using engine::Color;
using B = ECustomisationButton;

namespace {

// Stand-in for the guide's splash step, which the confirm switches on.
class TheGuideSplashScreen : public engine::Component {};

// Builds what the cancel and confirm paths need: the body choice, the splash step, a camera to tap
// through and a server that takes the upload.
class CustomisationTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // A curl transport sends requests over a real socket, which the loopback server needs in
        // order to receive the upload; it is put in place after the base's SetUp has run.
        engine().GetModule<engine::HttpModule>().SetTransport(
            std::make_shared<engine::CurlTransport>());
        // The upload goes to this address plus Character, which is the path the reply below is
        // registered for.
        client->m_sDynamicURL = server.Url("/svc/");
        client->m_sGameDynamicToken = "T";
        server.Reply("POST", "/svc/Character", {.body = "saved"});
        {
            engine::Engine::BuildScope build(engine());
            engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
            splash = gui->AddComponent<TheGuideSplashScreen>();
            // Splash step and body choice both start switched off: the confirm test has to see the
            // splash become enabled, and the tests switch the choice on themselves.
            splash->SetEnabled(false);
            engine::GameObject* level1 = engine::GameObject::Create("L1GUI", gui->transform());
            choice = level1->AddComponent<CharacterSelection>();
            choice->SetEnabled(false);
            engine::GameObject* background = engine::GameObject::Create("CharacterCustomiseBackground");
            background->AddComponent<CharacterCustomiseBackground>();
            // Off to begin with, so that the first test can see the picture being switched on with
            // the choice.
            background->AddComponent<engine::Image>()->SetEnabled(false);
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
        }
        Step();
    }

    // Projects the world point through the main camera and clicks at the resulting screen
    // position, so the tap goes through input as a player's would; three frames then run for the
    // choice to react.
    void TapAt(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine::InputDriver::Click({screen.x, screen.y});
        Step(3);
    }
    // The two bodies stand with their middle about 0.9 above their feet.
    void TapBody(const engine::Vector3& feet) { TapAt(feet + engine::Vector3(0, 0.9f, 0)); }
    // A failed assertion in here leaves only this helper, not the test that called it.
    void OpenGirl() {
        choice->SetEnabled(true);
        Step();
        TapBody(CharacterSelection::kGirlAt);
        ASSERT_TRUE(girlScreen->IsEnabled());
    }
    CharacterCreation* Panel() { return girlScreen->creationScreen.Get(); }
    void Press(B button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The enum value serves as the index into the panel's button list, so the two must
            // keep the same order. The button is looked up afresh for each press.
            engine::Button* b = Panel()->customisationButtons[static_cast<std::size_t>(button)].Get();
            Step(engine::UiDriver::Click(*b) + 1);
        }
    }
    BodyPartHelper& Preview() { return *girlScreen->GetBPF(); }

    // gtest builds a new fixture for each test, so the list of received requests begins empty and
    // entry [0] in the confirm test is that test's own upload.
    testing_support::LoopbackServer server;
    CharacterSelection* choice = nullptr;
    TheGuideSplashScreen* splash = nullptr;
};

TEST_F(CustomisationTest, TappingABodyOpensItsDressingScreen) {
    choice->SetEnabled(true);
    Step();
    engine::GameObject* boy = engine::GameObject::Find("Boy(Clone)");
    engine::GameObject* girl = engine::GameObject::Find("Girl(Clone)");
    ASSERT_TRUE(boy && girl);
    EXPECT_EQ(boy->transform()->position(), CharacterSelection::kBoyAt);
    EXPECT_EQ(girl->layer(), 5);
    EXPECT_TRUE(engine::GameObject::Find("CharacterCustomiseBackground")
                    ->GetComponent<engine::Image>()->IsEnabled());

    TapAt({0, 2.5f, 3});  // between and above them
    EXPECT_TRUE(choice->IsEnabled()) << "a tap on empty space changes nothing";
    EXPECT_EQ(Global::CurrentPlayerName, "");

    TapBody(CharacterSelection::kGirlAt);
    EXPECT_FALSE(choice->IsEnabled());
    EXPECT_TRUE(girlScreen->IsEnabled());
    EXPECT_FALSE(boyScreen->IsEnabled());
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    ASSERT_NE(Panel(), nullptr) << "the button panel shows";
    EXPECT_EQ(Panel()->gameObject()->name(), "CharacterCreation(Clone)");
    ASSERT_TRUE(girlScreen->character);
    EXPECT_EQ(girlScreen->character->name(), "Girl(Clone)");
    EXPECT_EQ(girlScreen->character->transform()->position(), engine::Vector3(0, -0.796f, 3));
    EXPECT_EQ(engine::GameObject::Find("Boy(Clone)"), nullptr) << "the choice's bodies are gone";
}

// The presses add up on one preview, so later counts build on earlier ones. The counters wrap in
// two ways: skin (1 to 4) and hair style (1 to 6) go back to 1, while hair colour (0 to 9) and
// trim (0 to 2) go back to 0.
TEST_F(CustomisationTest, EachButtonStepsItsCounterOnThePreview) {
    OpenGirl();
    // The counters start at 1, so the first press shows the second entry.
    Press(B::SKIN_COLOUR, 5);
    EXPECT_EQ(girlScreen->m_iCurrentSkinColorNum, 2) << "2, 3, 4, 1, 2";
    // Five presses end on the same entry 2 that a single press reaches in the confirm test, hence
    // the same colour there.
    EXPECT_EQ(Preview().bodyMaterial->color(), Color(0.49f, 0.4f, 0.35f, 1));
    EXPECT_EQ(girlScreen->character->transform()->position(), engine::Vector3(0, -1.489f, 1))
        << "a close-up of the head";

    Press(B::HAIR_COLOUR, 10);
    EXPECT_EQ(girlScreen->m_iCurrentHairColorNum, 1) << "2 to 9, then 0, then 1";
    EXPECT_EQ(MaterialOf(Preview(), "girl_hair_1")->color(), Color(0.25f, 0.17f, 0.1f, 1));

    Press(B::HAIR_STYLE, 6);
    EXPECT_EQ(girlScreen->m_iCurrentHairStyleNum, 1) << "2 to 6, then 1";
    // The list must hold exactly one entry: a second style reported beside the right one would
    // fail too.
    EXPECT_EQ(ShownHair(Preview()), std::vector<int>{1});
    Press(B::HAIR_STYLE);
    EXPECT_EQ(ShownHair(Preview()), std::vector<int>{2});

    Press(B::EYE_COLOUR);
    EXPECT_EQ(Preview().eyeMaterial->color(), Color(0.77f, 0.84f, 0.95f, 1));

    Press(B::TRIM, 2);
    EXPECT_EQ(girlScreen->m_iCurrentTrimNum, 0) << "three patterns: 2, then 0";
    EXPECT_EQ(MaterialOf(Preview(), "Dress")->GetTexture("_Layer2")->name(), "girl_trim_0");
    Press(B::TRIM_COLOUR);
    EXPECT_EQ(MaterialOf(Preview(), "Belt")->GetColor("_Layer2Tint"), Color(0.49f, 0.02f, 0.02f, 1));
    // The close-up from the skin button has been left by now: this is the position the screen
    // opens with.
    EXPECT_EQ(girlScreen->character->transform()->position(), engine::Vector3(0, -0.796f, 3));

    Press(B::BACKPACK);
    EXPECT_TRUE(Shown(Preview(), "girl_bag_1")) << "one backpack: it stays";

    // Copied before the press, so the later comparison is with the old rotation and not the live
    // one.
    const engine::Quaternion before = girlScreen->character->transform()->rotation();
    Press(B::LEFT_SPIN);
    EXPECT_TRUE(m_log.Contains("Left rotation angle = -90"));
    EXPECT_NE(girlScreen->character->transform()->rotation(), before);
}

TEST_F(CustomisationTest, ChangingTheOutfitKeepsThePickedClothesColour) {
    OpenGirl();
    Press(B::CLOTHING_COLOUR);
    const Color yellow(1, 0.87f, 0, 1);
    EXPECT_EQ(MaterialOf(Preview(), "Legs")->GetColor("_Layer0Tint"), yellow);
    Press(B::CLOTHING);
    // Walks the trim parts of the new outfit rather than naming Legs again, because the colour has
    // to carry over to whatever parts that outfit has.
    for (const std::string& part : TrimParts(Preview()))
        EXPECT_EQ(MaterialOf(Preview(), part)->GetColor("_Layer0Tint"), yellow) << part;
    Press(B::CONFIRM);
    EXPECT_EQ(Global::userClothColor, yellow);
}

TEST_F(CustomisationTest, CancelGoesBackToTheBodyChoice) {
    OpenGirl();
    engine::GameObject* panel = Panel()->gameObject();
    Press(B::CANCEL);
    EXPECT_FALSE(girlScreen->IsEnabled());
    EXPECT_TRUE(choice->IsEnabled());
    EXPECT_EQ(engine::GameObject::Find("CharacterCreation(Clone)"), nullptr);
    (void)panel;
    EXPECT_TRUE(engine::GameObject::Find("Boy(Clone)")) << "both bodies again";
    EXPECT_EQ(Global::CurrentPlayerName, "Girl") << "a cancel leaves the name";
}

TEST_F(CustomisationTest, ConfirmStoresThePreviewsLookAndUploadsIt) {
    // Set before the screen opens. With no clothes button pressed, this grey has to come back
    // unchanged in the stored value and in the upload.
    Global::userClothColor = Color(0.5f, 0.5f, 0.5f, 1);
    OpenGirl();
    Press(B::SKIN_COLOUR);
    Press(B::CONFIRM);

    EXPECT_FALSE(girlScreen->IsEnabled());
    EXPECT_TRUE(splash->IsEnabled()) << "the guide's splash step takes over";
    EXPECT_EQ(engine::GameObject::Find("CharacterCreation(Clone)"), nullptr);
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::userHairStyleNum, 1);
    EXPECT_EQ(Global::userTrimTextureNum, 1) << "the counter, though the pattern never changed";
    EXPECT_EQ(Global::userBackPackNum, 1);
    EXPECT_EQ(Global::userBodyType, 0);
    EXPECT_EQ(Global::userSkinColor, Color(0.49f, 0.4f, 0.35f, 1));
    EXPECT_EQ(Global::userClothColor, Color(0.5f, 0.5f, 0.5f, 1)) << "unchanged on the screen";
    EXPECT_EQ(Global::userHairColor, Color(0.3f, 0.2f, 0.12f, 1)) << "the model's own";

    // The request crosses a real socket, so a fixed number of frames would not do: frames run
    // until it has arrived, for at most 10 seconds. The ASSERT keeps entry [0] below from being
    // read out of an empty list.
    ASSERT_TRUE(testing_support::StepUntilRealTime(
        engine(), [&] { return !server.ReceivedOn("POST", "/svc/Character").empty(); },
        std::chrono::seconds(10)));
    // Compared as exact text, so field order and number format count as well: 0.3 and 1, not 0.30
    // or 1.0.
    EXPECT_EQ(server.ReceivedOn("POST", "/svc/Character")[0].body,
              R"({"Character":{"userGender":"Girl","userHairStyle":1,"userHairColor":[0.3,0.2,0.12,1],)"
              R"("userSkinColor":[0.49,0.4,0.35,1],"userEyeColor":[0.35,0.25,0.15,1],)"
              R"("userClothColor":[0.5,0.5,0.5,1],"userTrimTextureNum":1,"userTrimColor":[1,1,1,1],)"
              R"("userBackPackNum":1,"userBodyType":0}})");
}

TEST_F(CustomisationTest, AButtonWithoutACallbackSaysSo) {
    engine::GameObject* object = engine::GameObject::Create("Loose");
    // DefaultClick is called directly on a component with no callback assigned; all that is
    // expected of it is the reminder in the log.
    object->AddComponent<::ButtonCallback>()->DefaultClick();
    EXPECT_TRUE(m_log.Contains("Please set the callback for this button"));
}

}  // namespace
