// The level 6 switches from a character's talk to Hope's: the character's
// last scene and the player's last choice pick her scene.

#include <gmock/gmock.h>

#include <string>

#include "LevelsFixture.h"
#include "game/levels/L6TuiTempleGuardianSwitch.h"
#include "game/levels/L6TuiWomanBridgelandSwitch.h"
#include "game/levels/tuiterminate/TuiTerminateScene.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"

namespace {

struct SwitchCase {
    const char* name;
    const char* character;
    const char* point;
    const char* lastScene;
    int option;  // -1: none chosen
    const char* pointer;
};

class L6TuiSwitchTest : public LevelsTest {};

TEST_F(L6TuiSwitchTest, HopeFliesInAndTalksAtTheSceneTheCharacterLeftOff) {
    // Only L6WomanBridgeScene2 and L6TempleGuardianScene3 branch on the option; the other rows use
    // -1. For example, option 2 after L6WomanBridgeScene2 leads to L6HopeScene3, while option 1
    // falls to L6HopeScene0.
    const SwitchCase cases[] = {
        {"L6TuiWomanBridgelandSwitch", "Gatekeeper_female", "36092", "L6WomanBridgeScene1_1", -1, "L6HopeScene1"},
        {"L6TuiWomanBridgelandSwitch", "Gatekeeper_female", "36092", "L6WomanBridgeScene2", 0, "L6HopeScene2"},
        {"L6TuiWomanBridgelandSwitch", "Gatekeeper_female", "36092", "L6WomanBridgeScene2", 2, "L6HopeScene3"},
        {"L6TuiWomanBridgelandSwitch", "Gatekeeper_female", "36092", "L6WomanBridgeScene2", 1, "L6HopeScene0"},
        {"L6TuiWomanBridgelandSwitch", "Gatekeeper_female", "36092", "L6WomanBridgeScene3", -1, "L6HopeScene4"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene1", -1, "L6HopeScene9"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene2", -1, "L6HopeScene10"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene3", 1, "L6HopeScene11"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene3", 2, "L6HopeScene12"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene3", 0, "L6HopeScene0"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene6", -1, "L6HopeScene14"},
        {"L6TuiTempleGuardianSwitch", "6_npc2", "36095", "L6TempleGuardianScene9", -1, "L6HopeScene0"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string(c.lastScene) + " option " + std::to_string(c.option));
        // GoogleTest calls SetUp once per test, not once per row, so the loop restarts the engine
        // and rebuilds the fixture's objects itself. Pointers from the row before must not be used
        // after this.
        RestartEngine();
        SetUp();
        Level(6, {"36092", "36095"});
        // Index 5 is "L6GUI". It is inactive while components are added, so the switches are
        // already disabled when it comes back on.
        levelGui[5]->SetActive(false);
        levelGui[5]->AddComponent<L6TuiWomanBridgelandSwitch>()->SetEnabled(false);
        levelGui[5]->AddComponent<L6TuiTempleGuardianSwitch>()->SetEnabled(false);
        // Not disabled here, unlike the switches: the last check of the loop expects just the
        // L6TempleGuardianScene6 row to end with it off.
        auto* followUp = levelGui[5]->AddComponent<L6TuiTerminateScene>();
        levelGui[5]->SetActive(true);
        engine::GameObject* character = engine::GameObject::Create(c.character);
        // Far from the markers, which Level puts at x 10 and 20, so Hope's target cannot be
        // mistaken for the character's own place.
        character->transform()->SetPosition({500, 0, 500});
        auto* talk = character->AddComponent<CharacterInteraction>();
        talk->Interacting = true;
        // The next name is "Imag" plus the switch's class name, such as
        // "ImagL6TuiWomanBridgelandSwitch", and leads the runner to that component.
        Load("<t>" + Scene(c.lastScene, c.character, std::string("Imag") + c.name) + "</t>");
        // In a level, after the hub: Hope's talk gets no start scene of its own.
        Global::LevelSVisited = true;
        Begin(6, c.character, c.lastScene);
        Step();
        // The rows that expect L6HopeScene0 must still find this value at the end; the others must
        // see it replaced.
        runner->m_currentTuiScene() = "L6HopeScene0";
        runner->m_bChiceSelectedDetector.assign(4, false);
        // The guard keeps -1 from becoming a huge index; with it, all four flags stay false.
        if (c.option >= 0) runner->m_bChiceSelectedDetector[static_cast<std::size_t>(c.option)] = true;
        PressNext();

        engine::Component* sw = levelGui[5]->GetComponent(c.name);
        EXPECT_TRUE(sw->IsEnabled());
        EXPECT_FALSE(runner->IsEnabled());
        EXPECT_FALSE(talk->IsEnabled());
        EXPECT_EQ(movement->calls.back(), std::string("freeze:") + c.name);
        EXPECT_EQ(hope->m_vTargetPosition, Global::GetObjectPositionByID(c.point));
        // The switch disabling itself marks the end of Hope's flight. A failure here leaves the
        // whole test, so later rows do not run.
        ASSERT_TRUE(engine().RunUntil([&] { return !sw->IsEnabled(); }, 2000));
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
        EXPECT_EQ(runner->m_currentTuiScene(), c.pointer);
        const bool lastTalk = std::string(c.lastScene) == "L6TempleGuardianScene6";
        EXPECT_EQ(talk->Interacted(), lastTalk);
        EXPECT_EQ(followUp->IsEnabled(), !lastTalk);
    }
}

// A run resumed past a door hands over to the bridge woman's switch long
// after her talk: she is done and Hope comes to her place, but with nothing
// for Hope to say no talk opens and the player walks on meanwhile.
TEST_F(L6TuiSwitchTest, AResumedRunHandedToTheSwitchLeavesThePlayerFree) {
    Level(6, {"36092"});
    levelGui[5]->SetActive(false);
    auto* woman = levelGui[5]->AddComponent<L6TuiWomanBridgelandSwitch>();
    woman->SetEnabled(false);
    auto* followUp = levelGui[5]->AddComponent<L6TuiTerminateScene>();
    followUp->SetEnabled(false);
    levelGui[5]->SetActive(true);
    auto* talk = engine::GameObject::Create("Gatekeeper_female")->AddComponent<CharacterInteraction>();
    runner->SetCurrentDialogue("L6TuiWomanBridgelandSwitch");
    // This is a component's name and not one of Hope's scenes, which is how the switch can tell
    // there is no talk to open. It has to come through unchanged.
    runner->m_currentTuiScene() = "L6TuiTerminateScene";
    // Hands over directly, with no talk begun and no Next pressed, as a resumed run does.
    ASSERT_TRUE(reader->HandOffTo("L6TuiWomanBridgelandSwitch"));
    EXPECT_TRUE(woman->IsEnabled());
    EXPECT_FALSE(talk->IsEnabled()) << "the bridge woman would talk again";
    EXPECT_TRUE(hope->m_bMovingToTarget);

    ASSERT_TRUE(engine().RunUntil([&] { return !woman->IsEnabled(); }, 2000));
    EXPECT_LT(glm::distance(hope->transform()->position(), Global::GetObjectPositionByID("36092")), 0.5f);
    // Searches the whole call list and not just the last entry, because a freeze that was later
    // undone would also have stopped the player.
    EXPECT_THAT(movement->calls, testing::Not(testing::Contains(testing::StartsWith("freeze:"))))
        << "the player was stopped";
    EXPECT_FALSE(runner->IsEnabled()) << "an empty talk opened";
    EXPECT_EQ(runner->m_currentTuiScene(), "L6TuiTerminateScene");
    EXPECT_FALSE(followUp->IsEnabled());
}

}  // namespace
