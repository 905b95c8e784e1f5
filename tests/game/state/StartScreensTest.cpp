// The level-number screen's schedule and scene jump, the logo screen's clock
// and the title menu, as the immediate-mode GUI draws them.

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputDriver.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/state/LevelNumScreen.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/state/LogoFadeScreen.h"
#include "game/state/TitleScreen.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::GameObject;

// StepTo turns seconds into frames with this number, so it has to match the frame rate the fixture
// steps at.
constexpr int kFps = 60;

// Stand-ins for the screens' components, under their real names.
class Settings : public engine::Component {};
class CharacterSelection : public engine::Component {};

// Builds a guide scene in which every screen is off, so a test can set the globals first and then
// enable the one screen it is about.
class StartScreensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        Global::StaticInit();
        // These are the scenes the save point codes below lead to.
        for (const char* name : {"LevelS", "Level3_Lava", "Level6_Bridge"}) scenes.Register(name);
    }

    // The guide scene's "GUI" with the screen under test switched off.
    template <class Screen>
    Screen* LoadGuideScene() {
        // The builder writes to this local by reference, so it has to run before LoadGuideScene
        // returns.
        Screen* screen = nullptr;
        scenes.Load("GuideScene", [&] {
            GameObject* gui = GameObject::Create("GUI");
            gui->AddComponent<TalkScenes>()->SetEnabled(false);
            gui->AddComponent<LogoBackgroundScreen>()->SetEnabled(false);
            gui->AddComponent<CharacterSelection>()->SetEnabled(false);
            screen = gui->AddComponent<Screen>();
            screen->SetEnabled(false);
            GameObject::Create("Settings")->AddComponent<Settings>()->SetEnabled(false);
        });
        Step();
        return screen;
    }

    // The lookup goes by class name and yields the base type, which is enough to switch a
    // component on or off. The component must exist where the result is used.
    engine::Component* OnGui(const char* className) {
        return GameObject::Find("GUI")->GetComponent(className);
    }

    // The level text as this frame drew it, if it did.
    std::optional<engine::DrawRecord> LevelText() {
        // Other things the screen draws are skipped by the text prefix, and an empty result means
        // that no level text was drawn.
        for (const auto& r : engine().GetModule<engine::GuiModule>().drawRecords()) {
            if (r.owner == "LevelNumScreen" && r.text.starts_with("Level ")) return r;
        }
        return std::nullopt;
    }

    // Takes an absolute engine time, not a duration. From 1 s to 3.5 s it steps 210 - 60 = 150
    // frames. Both products are cut to whole frames, and the target must not lie in the past.
    void StepTo(float seconds) { Step(int(seconds * kFps) - int(engine::Time::time() * kFps)); }

    state_tests::TestScenes scenes;
};

TEST_F(StartScreensTest, LevelNumberFadesInStaysAndFadesOutThenTheGuideTalks) {
    auto* screen = LoadGuideScene<LevelNumScreen>();
    screen->m_skin = engine::GuiSkin::Create();
    Global::CurrentLevelNumber() = 3;
    OnGui("LogoBackgroundScreen")->SetEnabled(true);
    // The clock already runs when the screen is enabled, so the schedule is measured from here.
    const float start = engine::Time::time();
    screen->SetEnabled(true);

    // Time, alpha of the text (the fade in ends at 3.33 s, the stay at 5.33 s).
    const std::pair<float, float> schedule[] = {
        {1.f, 0.3f}, {3.f, 0.9f}, {3.5f, 1.f}, {5.2f, 1.f}, {6.5f, 0.65f}, {8.f, 0.2f}};
    // Both fades change alpha by 0.3 a second. At 1 s that gives 0.3; at 6.5 s the fade out has
    // run for 1.17 s, so 1 - 0.35 = 0.65. One frame is worth 0.005, well within the tolerance of
    // 0.03.
    for (const auto& [at, alpha] : schedule) {
        SCOPED_TRACE(at);
        StepTo(start + at);
        const auto text = LevelText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, "Level 3");
        EXPECT_NEAR(text->color.a, alpha, 0.03f);
        EXPECT_EQ(text->fontSize, 150);
        EXPECT_FALSE(OnGui("TalkScenes")->IsEnabled());
    }
    // The fade out starts at 5.33 s and takes 3.33 s, so it ends at about 8.67 s, just before this
    // check.
    StepTo(start + 8.8f);
    EXPECT_FALSE(LevelText()) << "gone once faded out";
    EXPECT_FALSE(screen->IsEnabled());
    EXPECT_TRUE(screen->m_bScriptIsKilled);
    // The end of the fade is the hand-over: the guide's talk and the settings come on and the logo
    // background goes off.
    EXPECT_TRUE(OnGui("TalkScenes")->IsEnabled());
    EXPECT_FALSE(OnGui("LogoBackgroundScreen")->IsEnabled());
    EXPECT_TRUE(engine::FindOnObject<Settings>("Settings")->IsEnabled());
    EXPECT_TRUE(m_log.Contains("Guide Scene, save point empty. Talk Scenes enabled"));
    EXPECT_EQ(m_log.Count("Screen dpi: "), 1) << "once per showing, not every pass";
    EXPECT_EQ(screen->m_skin->label.fontSize, int(Global::DPI_Factor * 16));
    EXPECT_FALSE(m_log.Contains("Something about a label"));
}

TEST_F(StartScreensTest, LevelNumberJumpsToTheSavePointsSceneAtOnce) {
    struct Case {
        const char* code;
        bool levelComplete;
        const char* loads;  // "" for none
        bool guideTalksAtTheEnd;
    };
    // A mid-level code such as L6GameMid2 leads to the same kind of scene as a level's first save
    // point. With levelEnd and a completed level there is no jump, and the guide talks.
    const Case cases[] = {
        {"L3Game", false, "Level3_Lava", false},
        {"L6GameMid2", false, "Level6_Bridge", false},
        {"LevelsSP2", false, "LevelS", false},
        {"levelEnd", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The run's "GUI" outlives a scene load: each case starts a new process.
        RestartEngine();
        // SetUp ran only once and the globals are static, so each case has to reset them itself.
        Global::StaticInit();
        auto* screen = LoadGuideScene<LevelNumScreen>();
        Global::CurrentLevelNumber() = 3;
        // The save point and the flag must be in place before the screen is enabled, since the
        // jump is chosen during the enabling. The checks below run without a frame in between.
        Global::loadedSavePoint = c.code;
        Global::levelComplete = c.levelComplete;
        screen->SetEnabled(true);
        EXPECT_EQ(engine().scenes().pendingLoad.value_or(""), c.loads);
        EXPECT_TRUE(engine().scenes().backgroundLoads.empty());
        EXPECT_EQ(Global::LevelSVisited, std::string(c.code) == "LevelsSP2");
        // Dropping the request keeps the guide scene loaded, so the screen can play out its
        // schedule.
        engine().scenes().pendingLoad.reset();
        // Nine seconds pass the end of the fade out at about 8.67 s, so what the screen does at
        // its end has happened.
        StepTo(engine::Time::time() + 9.f);
        EXPECT_EQ(OnGui("TalkScenes")->IsEnabled(), c.guideTalksAtTheEnd);
        EXPECT_TRUE(engine::FindOnObject<Settings>("Settings")->IsEnabled());
    }
}

TEST_F(StartScreensTest, EachEnablingOfTheLogoScreensRestartsTheirClock) {
    auto* logos = LoadGuideScene<LogosScreen>();
    for (float at : {2.f, 5.f}) {
        StepTo(at);
        logos->SetEnabled(true);
        EXPECT_FLOAT_EQ(logos->m_fFadeInStartTime, engine::Time::time());
        // Switching it off makes the next SetEnabled(true) a real change, which is what sets the
        // start time anew.
        logos->SetEnabled(false);
    }
}

TEST_F(StartScreensTest, TitleMenuNewGameOpensTheBodyChoice) {
    auto* title = LoadGuideScene<TitleScreen>();
    OnGui("LogoBackgroundScreen")->SetEnabled(true);
    title->SetEnabled(true);
    Step();
    std::vector<std::string> buttons;
    std::optional<engine::Rect> newGame;
    for (const auto& r : engine().GetModule<engine::GuiModule>().drawRecords()) {
        if (r.owner != "TitleScreen" || r.kind != engine::DrawRecord::Kind::Button) continue;
        buttons.push_back(r.text);
        if (r.text == "New Game") newGame = r.rect;
    }
    // The match is exact in order and number, so a button drawn twice would fail it as well.
    EXPECT_THAT(buttons,
                testing::ElementsAre("New Game", "Continue Game", "Options", "Extras", "Quit"));
    ASSERT_TRUE(newGame);
    EXPECT_GE(newGame->y, 100.f) << "inside the menu area";

    // Input positions count from the bottom of the screen, the GUI's from the top.
    const engine::Vector2 centre = newGame->center();
    // With a screen height of 720, for example, a button centred at y = 200 in the GUI is clicked
    // at y = 520.
    engine::InputDriver::Click({centre.x, float(engine::Screen::height()) - centre.y});
    Step(3);
    EXPECT_TRUE(OnGui("CharacterSelection")->IsEnabled());
    EXPECT_FALSE(OnGui("LogoBackgroundScreen")->IsEnabled());
    EXPECT_FALSE(title->IsEnabled());
}

}  // namespace
