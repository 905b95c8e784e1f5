// The splash screens that cover the eagle rides: their fade schedule, the
// scene each loads, and what they do where there is nothing to load.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/GuiSkin.h"
#include "game/levels/splashscreen/IslandSplashScreen.h"
#include "game/levels/splashscreen/LevelSplashScreen.h"
#include "game/state/Global.h"
#include "tests/game/levels/RoadFixture.h"

namespace {

// The level counts from 1, className is the string the component is added by, and style has to
// match the name the splash draws with, since DrawnAlpha looks the picture up by it.
struct SplashCase {
    int level;
    const char* className;
    const char* style;
    const char* loads;
};

const SplashCase kMembers[] = {
    {1, "TheCaveSplashScreen", "TheCaveFadeImage", "Level1_Cave"},
    {2, "IceCaveSpashScreen", "TheIceCaveFadeImage", "Level2_Ice"},
    {3, "VencanoCaveSplashScreen", "TheVecanoCaveFadeImage", "Level3_Lava"},
    {4, "MoutainCaveSplashScreen", "TheMoutainCaveFadeImage", "Level4_Cliff"},
    {5, "TheSwampSplashScreen", "TheSwampFadeImage", "Level5_Swamp"},
    {6, "TheBridgeSplashScreen", "TheBridgeFadeImage", "Level6_Bridge"},
    {7, "TheCanyonSplashScreen", "TheCanyonFadeImage", "Level7_Canyon"},
};

// Two interface passes a frame at 60 frames a second: a fade of 1 / 0.3 s
// of pass time ends in its 100th frame.
constexpr int kFadeFrames = 100;

engine::GuiSkinPtr SkinWith(const char* style) {
    engine::GuiSkinPtr skin = engine::GuiSkin::Create();
    skin->AddCustomStyle(engine::GuiStyle(style));
    return skin;
}

class LevelSplashScreenTest : public RoadTest, public testing::WithParamInterface<SplashCase> {
protected:
    // Adds the component switched off, so the skin and the fade fields can be set before its
    // enabling step runs. Level 1 sits at index 0 of levels.
    LevelSplashScreen* Splash(const SplashCase& c) {
        auto* splash = static_cast<LevelSplashScreen*>(
            AddDisabled(levels[std::size_t(c.level - 1)], c.className));
        splash->m_skin = SkinWith(c.style);
        return splash;
    }
    // The direction is written before enabling because the fade starts with whatever direction its
    // enabler left there.
    void StartFadeIn(LevelSplashScreen* splash) {
        splash->m_bIsFadeIn = true;
        splash->SetEnabled(true);
    }
};

TEST_P(LevelSplashScreenTest, FadesInOverTheHubLoadsTheLevelAndFadesOutOverIt) {
    const SplashCase& c = GetParam();
    Enter("LevelS");
    Global::CurrentLevelNumber() = c.level;
    LevelSplashScreen* splash = Splash(c);
    ASSERT_NE(splash, nullptr);
    StartFadeIn(splash);

    float peak = 0.f;
    int frames = 0;
    // The bound of 200 frames turns a splash that fails to load into a failed check instead of an
    // endless loop.
    while (ActiveScene() == "LevelS" && frames < 2 * kFadeFrames) {
        Step();
        ++frames;
        const std::optional<float> alpha = DrawnAlpha(c.style);
        ASSERT_TRUE(alpha.has_value()) << "frame " << frames;
        EXPECT_LE(*alpha, 1.f);
        peak = std::max(peak, *alpha);
    }
    EXPECT_EQ(ActiveScene(), c.loads);
    // One frame of slack lets float rounding move the end of the fade to frame 99 or 101.
    EXPECT_NEAR(frames, kFadeFrames, 1);
    EXPECT_NEAR(peak, 1.f, 1e-4f) << "fully shown when the load goes";

    // The same component fades out over the level, then stops.
    Step(kFadeFrames / 2);
    EXPECT_TRUE(splash->IsEnabled());
    // Halfway through, about 0.5 should be left. If nothing is drawn, value_or gives 1 and the
    // check fails.
    EXPECT_LT(DrawnAlpha(c.style).value_or(1.f), 0.6f);
    // 50 + 51 = 101 frames, one past the end of the fade-out.
    Step(kFadeFrames / 2 + 1);
    EXPECT_FALSE(splash->IsEnabled());
    EXPECT_EQ(ActiveScene(), c.loads);
}

TEST_P(LevelSplashScreenTest, AwayFromTheHubLogsLoadsNothingAndFadesOutAllTheSame) {
    const SplashCase& c = GetParam();
    Enter("GuideScene");
    Global::CurrentLevelNumber() = c.level;
    LevelSplashScreen* splash = Splash(c);
    StartFadeIn(splash);
    // Covers a whole fade-in and a whole fade-out, 100 frames each, with two to spare.
    Step(2 * kFadeFrames + 2);
    EXPECT_EQ(ActiveScene(), "GuideScene");
    EXPECT_FALSE(splash->IsEnabled()) << "the picture no longer covers the screen";
    EXPECT_TRUE(m_log.Contains("<SPLASH_Error>"));
}

TEST_P(LevelSplashScreenTest, EnabledAgainStartsFromTheBeginningWithItsEnablersDirection) {
    const SplashCase& c = GetParam();
    Enter("GuideScene");
    LevelSplashScreen* splash = Splash(c);
    splash->m_bIsFadeIn = false;
    // A leftover time from an earlier run, which enabling has to reset. The first frame then takes
    // about 1/100 off a full picture, leaving roughly 0.99, just above the 0.98 limit.
    splash->m_fTime = 0.8f;
    splash->SetEnabled(true);
    Step();
    EXPECT_GT(DrawnAlpha(c.style).value_or(0.f), 0.98f) << "a fade-out starts fully shown";
    Step(kFadeFrames);
    EXPECT_FALSE(splash->IsEnabled());
}

// The class name becomes the test's suffix, so it must be unique among the rows and hold no
// characters GoogleTest rejects in names.
INSTANTIATE_TEST_SUITE_P(Members, LevelSplashScreenTest, testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.className); });

// A suite of its own, because TEST_F cannot use the parameterised fixture above.
class IslandSplashScreenTest : public RoadTest {};

TEST_F(IslandSplashScreenTest, AsksForTheHubOnceAndHoldsThePictureUntilTheHubFadesItOut) {
    Enter("Level3_Lava");
    auto* island = static_cast<IslandSplashScreen*>(AddDisabled(gui, "IslandSplashScreen"));
    island->m_skin = SkinWith("TheIslandFadeImage");
    island->SetEnabled(true);
    Step(kFadeFrames + 1);
    EXPECT_EQ(ActiveScene(), "LevelS");

    // Held fully shown: another load request would reload the hub.
    engine::SceneManager::LoadScene("Level3_Lava");
    // Long enough for a repeated request to show itself as a change back to LevelS.
    Step(30);
    EXPECT_EQ(ActiveScene(), "Level3_Lava");
    EXPECT_FLOAT_EQ(DrawnAlpha("TheIslandFadeImage").value_or(0.f), 1.f);

    // What the hub's root script does when it has landed the player.
    island->IsFadeIn(false);
    // The splash is still enabled here, so it is switched off first to make the next call a real
    // change that restarts the fade.
    island->SetEnabled(false);
    island->SetEnabled(true);
    Step(kFadeFrames + 1);
    EXPECT_TRUE(island->IsEnabled()) << "it never stops by itself";
    // The fallback of 1 means the picture must still be drawn, at zero alpha, to pass.
    EXPECT_FLOAT_EQ(DrawnAlpha("TheIslandFadeImage").value_or(1.f), 0.f);
    EXPECT_EQ(ActiveScene(), "Level3_Lava");
}

}  // namespace
