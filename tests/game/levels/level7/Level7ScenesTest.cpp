// The scenes as the game loads them: every level 7 event sits where the
// conversation-end handler, the gem beacon and the level flow look for it.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "game/levels/Links.h"
#include "game/levels/level7/L7WeatherChange.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

class Level7ScenesTest : public testing_support::EngineTest {
protected:
    // The frame after LoadNow lets the scene's components have their first update before a test
    // looks at them.
    void Load(const char* scene) {
        engine().scenes().LoadNow(scene);
        Step();
    }
};

TEST_F(Level7ScenesTest, TheCanyonCarriesItsEventsUnderTheNamesTheGameFindsThemBy) {
    Global::CurrentLevelNumber() = 7;
    Load("Level7_Canyon");
    // These lookups go by object name and component class name together and come back as link
    // interfaces, so renaming either the object or the class turns the result into null.
    EXPECT_NE(engine::FindOnObject<Lv7CliffCutSceneLink>("Level7", "Lv7CliffCutScene"), nullptr);
    EXPECT_NE(engine::FindOnObject<Lv7CatchTavikLink>("CatchTaviks", "Lv7CatchTavik"), nullptr);
    auto* storm = engine::FindOnObject<L7WeatherChange>("WeatherChange");
    ASSERT_NE(storm, nullptr);
    EXPECT_FALSE(storm->IsEnabled()) << "the canyon dweller's talk starts the storm";
    auto* king = engine::FindOnObject<Lv7KingOfGnats>("KingOfGnats");
    ASSERT_NE(king, nullptr);
    // The gem link is asserted first because the next two checks go through it.
    ASSERT_TRUE(king->gem);
    EXPECT_EQ(king->gem->name(), "Gem7");
    EXPECT_FALSE(king->gem->activeSelf()) << "the gem hides until the King falls";
}

TEST_F(Level7ScenesTest, TheHubHoldsTheClosingCutsceneSwitchedOff) {
    Load("LevelS");
    // Asked for as a plain Component by class name, which is enough to read its enabled flag and
    // needs no header of the cutscene's own.
    engine::Component* finale = engine::FindOnObject<engine::Component>("LevelS", "L7FinalCutScene");
    ASSERT_NE(finale, nullptr);
    EXPECT_FALSE(finale->IsEnabled()) << "the seventh gem's rise starts it";
}

}  // namespace
