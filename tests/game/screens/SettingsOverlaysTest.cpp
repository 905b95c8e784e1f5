// The settings panel, the help overlay and the older settings and help
// pages over a running conversation, in the guide scene and in a level, and
// each preference as its consumer reads it.

#include <gmock/gmock.h>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/HelpCanvas.h"
#include "game/screens/HelpTavik.h"
#include "game/screens/SettingButton.h"
#include "game/screens/Settings.h"
#include "game/screens/SettingsCanvas.h"
#include "game/screens/SettingsScreen.h"
#include "game/world/TouchLookAxisInput.h"
#include "tests/game/world/WorldFixture.h"

using engine::Prefs;

namespace {

// Builds a level with a conversation runner and a settings panel, both switched off. TEST_P cases
// run once per scene name; tests on the PreferencesTest alias share the set-up but have no
// parameter, so they must not call GetParam.
class SettingsTest : public world_test::WorldLevelTest,
                     public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LoadLevel();
        {
            engine::Engine::BuildScope build(engine());
            gui = engine::GameObject::Create("GUI");
            gui->AddComponent<LoadTalkSceneXMLData>();
            runner = gui->AddComponent<TalkScenes>();
            // Runner and panel are switched off before the first Step, so each test decides when a
            // conversation or the panel starts. The panel also needs its GUI reference by then to
            // find the conversation it has to hold.
            runner->SetEnabled(false);
            panelObject = engine::Resources::Instantiate("UI/SettingsPanel");
            panel = panelObject->GetComponent<SettingsCanvas>();
            panel->GUI = gui;
            panelObject->SetActive(false);
        }
        Step();
    }

    // A conversation under way with the guide.
    void Talking() {
        // The guide has to be the current partner before the runner is enabled. The assertion
        // after the Step makes sure that the runner did not switch itself off again, since the
        // later checks depend on it running.
        Global::levelStarted = true;
        Global::CurrentInteractNPC() = "Guide";
        runner->SetEnabled(true);
        Step();
        ASSERT_TRUE(runner->IsEnabled());
    }
    void OpenSettings() {
        panelObject->SetActive(true);
        Step(30);  // the opening animation is over
    }
    void CloseSettings() {
        panel->Close();
        // Close starts the closing, and the panel is inactive only some frames later. 40 frames
        // leave time for that.
        Step(40);
    }
    // Click schedules the input and returns the number of frames it takes; the extra frame lets
    // the control's reaction take effect.
    void Click(engine::Component* control) { Step(engine::UiDriver::Click(*control) + 1); }
    bool PlayerFree() { return Movement().GetMovement(); }

    engine::GameObject* gui = nullptr;
    TalkScenes* runner = nullptr;
    engine::GameObject* panelObject = nullptr;
    SettingsCanvas* panel = nullptr;
};

TEST_P(SettingsTest, SettingsOverAConversationGiveItBackOnClosing) {
    RunAsScene(GetParam());
    const bool inLevel = std::string(GetParam()) != "GuideScene";
    Talking();
    OpenSettings();
    EXPECT_FALSE(runner->IsEnabled()) << "the conversation waits";
    EXPECT_FALSE(PlayerFree());
    // A scale of 1 shows that the opening animation has reached its full size.
    EXPECT_FLOAT_EQ(panel->panel->transform()->localScale().x, 1.f);
    CloseSettings();
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_TRUE(runner->IsEnabled()) << "the conversation goes on, in every scene";

    // Without a conversation the panel starts none.
    runner->SetEnabled(false);
    // The panel must remember whether it was the one that paused the runner. If it simply enabled
    // the runner on closing, a conversation would start here that nobody asked for.
    OpenSettings();
    CloseSettings();
    EXPECT_FALSE(runner->IsEnabled());
    // The player's freedom is checked only in the level; in the guide scene the test makes no
    // claim about it.
    if (inLevel) {
        EXPECT_TRUE(PlayerFree()) << "the panel lets the player go";
    }
}

TEST_P(SettingsTest, HelpOverlayHoldsThePlayerAndAnnouncesItsClosing) {
    RunAsScene(GetParam());
    Talking();
    int closed = 0;
    // Counting the calls, rather than setting a flag, also catches a closing that is announced
    // twice.
    HelpCanvas::OnCloseHelp.Subscribe([&] { ++closed; });
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    canvas->ShowHelp();
    Step(30);
    EXPECT_TRUE(canvas->help->activeSelf());
    EXPECT_FALSE(PlayerFree());
    canvas->CloseHelp();
    Step(40);
    EXPECT_FALSE(canvas->help->activeSelf());
    EXPECT_EQ(closed, 1);
    // Unlike the settings panel, the help overlay stops only the player, so the runner has to be
    // enabled without anything restoring it.
    EXPECT_TRUE(runner->IsEnabled()) << "the overlay leaves the conversation alone";
}

TEST_P(SettingsTest, OlderPagesHoldTheConversationAndGiveItBack) {
    RunAsScene(GetParam());
    for (bool helpPage : {false, true}) {
        SCOPED_TRACE(helpPage ? "HelpTavik" : "SettingsScreen");
        Talking();
        // The two branches have different pointer types, so one is cast to Component* to give the
        // conditional expression a common type.
        engine::Component* page = helpPage ? static_cast<engine::Component*>(
                                                 gui->AddComponent<HelpTavik>())
                                           : gui->AddComponent<SettingsScreen>();
        Step(3);
        EXPECT_FALSE(runner->IsEnabled());
        Step(120);  // past the settings page's first 2 s
        // Setting arrowKey by hand stands for the player's Next. The page has to clear it again,
        // or whatever reads the key next would take the same press as its own.
        Global::arrowKey = "right";
        Step();
        EXPECT_FALSE(page->IsEnabled());
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(Global::arrowKey, "");
        // The page is removed before the next pass, so the second page is tested with the
        // conversation to itself.
        engine::Destroy(page);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SettingsTest, ::testing::Values("GuideScene", "Level1_Cave"));

using PreferencesTest = SettingsTest;

TEST_F(PreferencesTest, OpeningAndClosingWithoutTouchingAControlStoresNothing) {
    OpenSettings();
    // With no stored keys the controls show their defaults: music on, right-handed, camera
    // inversion on and sensitivity 50.
    EXPECT_TRUE(panel->musics->isOn());
    EXPECT_FALSE(panel->lefthanded->isOn());
    EXPECT_TRUE(panel->camInvert->isOn());
    EXPECT_FLOAT_EQ(panel->camSensitivity->value(), 50.f);
    CloseSettings();
    // Filling in the controls on opening must not count as a change by the player. Otherwise the
    // defaults would be written as if they had been chosen.
    for (const char* key : {"playerprefs_SoundOff", "playerprefs_LeftHanded",
                            "playerprefs_CamInverted", "playerprefs_CamSensitivity"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(PreferencesTest, EachPreferenceReachesWhatReadsIt) {
    auto* look = MainCamera()->GetComponent<TouchLookAxisInput>();
    engine::FreeLookCamera* rig = Camera().keyboardAndMouseCamera.Get();
    engine::GameObject* sticks = engine::GameObject::Find("MobileSingleStickControl");
    // Looks the stick area up anew on each call, so the anchor is read after the change just made.
    auto moveArea = [&] {
        return sticks->transform()->Find("MoveArea")->gameObject()->GetComponent<engine::RectTransform>();
    };
    OpenSettings();

    // The stored number runs against the toggle: it starts on, the first click turns it off and
    // stores 1, and the rig's invertInput becomes false. The second click stores 0 and inverts
    // again.
    Click(panel->camInvert.Get());
    EXPECT_EQ(Prefs::GetInt("playerprefs_CamInverted"), 1);
    EXPECT_FALSE(rig->xAxis.invertInput);
    Click(panel->camInvert.Get());
    EXPECT_EQ(Prefs::GetInt("playerprefs_CamInverted"), 0);
    EXPECT_TRUE(rig->xAxis.invertInput);

    // One slider value has to arrive in two places: 80 is stored as it is, while the touch input
    // receives a converted 21.
    panel->camSensitivity->SetValue(80);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("playerprefs_CamSensitivity"), 80.f);
    EXPECT_FLOAT_EQ(look->TouchSensitivity_x, 21.f);

    Click(panel->lefthanded.Get());
    EXPECT_EQ(Prefs::GetInt("playerprefs_LeftHanded"), 1) << "on is left-handed";
    EXPECT_EQ(moveArea()->anchorMin().x, 1.f) << "the move stick went to the other side";
    EXPECT_EQ(panel->layout->startCorner(), engine::GridLayoutGroup::Corner::UpperLeft);

    // Also stored in the opposite sense: switching the music off writes 1 under SoundOff.
    Click(panel->musics.Get());
    EXPECT_EQ(Prefs::GetInt("playerprefs_SoundOff"), 1);

    CloseSettings();
    // Reopening reads the stored values back into the controls. This would expose a preference
    // that is written in one sense and read in the other.
    OpenSettings();
    EXPECT_TRUE(panel->lefthanded->isOn()) << "shown on exactly when stored as left-handed";
    EXPECT_TRUE(panel->camInvert->isOn());
    EXPECT_FALSE(panel->musics->isOn());
    EXPECT_FLOAT_EQ(panel->camSensitivity->value(), 80.f);
    Click(panel->lefthanded.Get());
    EXPECT_EQ(Prefs::GetInt("playerprefs_LeftHanded"), 0);
    EXPECT_EQ(moveArea()->anchorMin().x, 0.f);
    EXPECT_EQ(panel->layout->startCorner(), engine::GridLayoutGroup::Corner::UpperRight);
}

TEST_F(PreferencesTest, TheSettingsButtonHidesDuringAutomaticScenesAndPuzzles) {
    engine::GameObject* button = engine::GameObject::Create("SettingsButton");
    auto* picture = button->AddComponent<engine::Image>();
    button->AddComponent<SettingButton>()->picture = picture;
    engine::GameObject::Create("Settings")->AddComponent<Settings>();
    Step(2);  // published at an interface pass, shown at the next frame
    EXPECT_TRUE(picture->IsEnabled());

    Talking();
    runner->SetCurrentDialogue("AutoGuideScene1");
    Step(2);
    EXPECT_FALSE(picture->IsEnabled()) << "an automatic scene plays";
    // The current dialogue is still the automatic one, so the button returns only because the
    // runner is off. Its visibility depends on both.
    runner->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(picture->IsEnabled());
    // The runner is off by now, so the puzzle flag alone has to hide the button.
    SettingButton::onPuzzleGUI = true;
    Step(2);
    EXPECT_FALSE(picture->IsEnabled()) << "a puzzle is open";
}

}  // namespace
