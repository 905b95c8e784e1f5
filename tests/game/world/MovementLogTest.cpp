// The freeze switch and its movement log in Global: what a tester reads back
// after a run of SetMovement calls from many places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"
#include "support/EngineFixture.h"

namespace {

// Checks how SetMovement writes freezes and releases into the static log of Global, with the
// newest entry at index 0. The constructor lays out ten empty entries and hangs a PlayerMovement
// on a bare object. The tests then call SetMovement directly and read LogID, LastEntry and
// debugControls back without running a frame. Expected numbers start at 1, so each test relies on
// LogID standing at zero when it begins.
class MovementLogTest : public testing_support::EngineTest {
protected:
    MovementLogTest() {
        // What every scene's Global wake leaves: ten empty entries.
        Global::debugControls = std::vector<std::string>(10);
        movement = engine::GameObject::Create("Boy")->AddComponent<PlayerMovement>();
    }

    PlayerMovement* movement = nullptr;
};

TEST_F(MovementLogTest, RepeatedCallIsLoggedOnceAndANewTagAgain) {
    movement->SetMovement(false, "ChestInteraction");
    movement->SetMovement(false, "ChestInteraction");
    EXPECT_EQ(Global::LogID, 1);
    EXPECT_EQ(Global::debugControls[0], "1^^SetMovement^^: False FROM:ChestInteraction");
    EXPECT_EQ(Global::debugControls[1], "");

    movement->SetMovement(false, "GnatsCombat_ProcessDefeated");
    // The tag is the same as in the call before but the state differs, and that is enough for a
    // new entry.
    movement->SetMovement(true, "GnatsCombat_ProcessDefeated");
    EXPECT_EQ(Global::LogID, 3);
    // LastEntry holds the text without its number, while the stored line has the 3 in front.
    EXPECT_EQ(Global::LastEntry, "^^SetMovement^^: True FROM:GnatsCombat_ProcessDefeated");
    EXPECT_EQ(Global::debugControls[0], "3^^SetMovement^^: True FROM:GnatsCombat_ProcessDefeated");
    EXPECT_EQ(Global::debugControls[1], "2^^SetMovement^^: False FROM:GnatsCombat_ProcessDefeated");
    EXPECT_EQ(Global::debugControls[2], "1^^SetMovement^^: False FROM:ChestInteraction");
}

TEST_F(MovementLogTest, TheEleventhEntryDropsTheOldest) {
    // Distinct tags keep the calls from counting as repeats. Odd numbers pass false, so call 11
    // logs False and call 2 logs True.
    for (int i = 1; i <= 11; ++i) movement->SetMovement(i % 2 == 0, "Caller" + std::to_string(i));
    ASSERT_EQ(Global::debugControls.size(), 10u);
    EXPECT_EQ(Global::LogID, 11);
    EXPECT_EQ(Global::debugControls[0], "11^^SetMovement^^: False FROM:Caller11");
    EXPECT_EQ(Global::debugControls[9], "2^^SetMovement^^: True FROM:Caller2");
}

TEST_F(MovementLogTest, LogsBeforeAnyGlobalWoke) {
    // With no slots at all, the call itself has to bring the log back to ten entries.
    Global::debugControls.clear();
    movement->SetMovement(true, "PlayerMovement");
    ASSERT_EQ(Global::debugControls.size(), 10u);
    EXPECT_EQ(Global::debugControls[0], "1^^SetMovement^^: True FROM:PlayerMovement");
}

TEST_F(MovementLogTest, ScriptsThatMayNotStopMovementAreLoggedOnly) {
    movement->SetMovement(true, "PlayerMovement");
    movement->scriptsCanStopMovement = false;
    movement->SetMovement(false, "TerminateTalkScene3");
    EXPECT_EQ(Global::debugControls[0], "2^^SetMovement^^: False FROM:TerminateTalkScene3");
    EXPECT_TRUE(movement->m_bMovement);
}

}  // namespace
