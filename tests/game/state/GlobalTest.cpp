/*
 * Checks the static game state held by Global: what a reset restores, the notebook blocks, save
 * point codes, scene name tables, layout factors and the life of the one kept instance. Most tests
 * write the static fields directly, call a single function and read the fields back. Where the
 * result depends on the scene or the screen size, that is set up first, since the functions read
 * it at the time of the call. StateHooks supplies values and actions that belong to other parts of
 * the game.
 */
#include "game/state/Global.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "game/state/Links.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class GlobalTest : public testing_support::EngineTest {
protected:
    state_tests::TestScenes scenes;
};

TEST_F(GlobalTest, ResetRestoresTheRunAndKeepsTheRest) {
    // Starts as true so that the check at the end can only pass if the reset really calls the
    // hook.
    bool bagOff = true;
    StateHooks::resetReleaseGemBagOff = [&] { bagOff = false; };

    // A run in progress: everything away from its default.
    Global::CurrentInteractNPC() = "Hope";
    Global::TempTalkCharacter = "Cass";
    Global::m_sCurrentFakeNPC = "FakeTuiIceCave";
    Global::PreviousSceneName = "L3GuideScene8";
    Global::CurrentLevelNumber() = 5;
    Global::levelStarted = Global::LevelSVisited = Global::m_bGotCurrentLevelGem = true;
    Global::GemObtainedForTheLevel = Global::m_bGemStartsRaising = Global::m_bGemIsFullyReleased =
        true;
    Global::m_L6CurrentDoorNum = 3;
    Global::m_sSavePointCode() = "L5Game";
    Global::loadedSavePoint = "L5GameMid";
    Global::CurrentPlayerName = "Girl";
    Global::userHairStyleNum = 7;
    Global::userHairColor = engine::Color::Red();
    Global::userTrimTextureNum = 2;
    Global::userBackPackNum = 3;
    Global::userFeedBackScore = {4, 5, 6};
    Global::userL3NoteBookDataBlockTwo[2] = "walk the dog";
    Global::questionName[0] = "changed";
    Global::m_giveAwayObjName = "Ember";
    Global::m_gObjectTakingStart = Global::m_ObjectTaken = true;
    Global::playerReadyCheck = true;
    Global::sSavePointToServerURL = "x";
    // ... and what a reset must keep.
    Global::userBodyType = 2;
    // The values from here on use non-default settings as well, so a reset that cleared too much
    // would show up in the second group of checks.
    Global::levelComplete = true;
    Global::loadPos = {1, 2, 3};
    Global::debugControls = std::vector<std::string>(10, "entry");
    Global::LogID = 12;
    Global::tuiScene = "HopeScene3";
    Global::toggleGUI = true;
    Global::m_bPlayerAcceptHelp = true;
    Global::Level2FireguyInteraction = true;

    Global::resetAllValues();

    EXPECT_EQ(Global::CurrentInteractNPC(), "Guide");
    EXPECT_EQ(Global::TempTalkCharacter, "Guide");
    EXPECT_EQ(Global::m_sCurrentFakeNPC, "");
    EXPECT_EQ(Global::PreviousSceneName, "");
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    // Joining the flags with "or" means that a single one left true fails the check.
    EXPECT_FALSE(Global::levelStarted || Global::LevelSVisited || Global::m_bGotCurrentLevelGem);
    EXPECT_FALSE(Global::GemObtainedForTheLevel || Global::m_bGemStartsRaising ||
                 Global::m_bGemIsFullyReleased);
    EXPECT_EQ(Global::m_L6CurrentDoorNum, 1);
    EXPECT_EQ(Global::m_sSavePointCode(), "");
    EXPECT_EQ(Global::loadedSavePoint, "");
    EXPECT_EQ(Global::CurrentPlayerName, "");
    // The hair style goes back to 1, not 0, unlike the trim and backpack numbers.
    EXPECT_EQ(Global::userHairStyleNum, 1);
    EXPECT_EQ(Global::userHairColor, engine::Color::White());
    EXPECT_EQ(Global::userTrimTextureNum, 0);
    EXPECT_EQ(Global::userBackPackNum, 0);
    EXPECT_EQ(Global::userFeedBackScore, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Global::questionName[0], "Things I want to change");
    EXPECT_EQ(Global::m_giveAwayObjName, "");
    EXPECT_FALSE(Global::m_gObjectTakingStart || Global::m_ObjectTaken || Global::playerReadyCheck);
    EXPECT_EQ(Global::sSavePointToServerURL, "");
    // The reset has no direct access to the flag here; it goes through the hook installed at the
    // top.
    EXPECT_FALSE(bagOff) << "the gem beacon's bag flag goes back to false";

    EXPECT_EQ(Global::userBodyType, 2);
    EXPECT_TRUE(Global::levelComplete);
    EXPECT_EQ(Global::loadPos, engine::Vector3(1, 2, 3));
    EXPECT_EQ(Global::debugControls, std::vector<std::string>(10, "entry"));
    EXPECT_EQ(Global::LogID, 12);
    EXPECT_EQ(Global::tuiScene, "HopeScene3");
    EXPECT_TRUE(Global::toggleGUI && Global::m_bPlayerAcceptHelp &&
                Global::Level2FireguyInteraction);
}

TEST_F(GlobalTest, NotebookBlocksInBlockOrderWithTheirLengthsAndHeadings) {
    // The expected number of entries for each block, indexed by block number. Block 8, for
    // example, must have 5 entries and block 13 must have 4.
    const std::vector<std::size_t> lengths = {6, 3, 6, 3, 6, 6, 1, 1, 5, 6, 6, 3, 1, 4, 3, 1};
    // One entry is filled first, so the loop below also shows that the reset empties the blocks
    // while keeping their lengths.
    Global::userL4NoteBookStepsBlocks[0] = "step";
    Global::resetAllValues();
    // An assertion rather than an expectation, because the headings are indexed up to 15 further
    // down.
    ASSERT_EQ(Global::questionName.size(), 16u);
    for (int block = 0; block < Global::kNotebookBlockCount; ++block) {
        const auto& entries = Global::NotebookBlock(block);
        EXPECT_EQ(entries.size(), lengths[block]) << "block " << block;
        for (const auto& e : entries) EXPECT_EQ(e, "") << "block " << block;
    }
    // Comparing addresses proves that NotebookBlock hands out the named member itself and not a
    // copy, and it pins the block number to that member.
    EXPECT_EQ(&Global::NotebookBlock(8), &Global::userL4NoteBookStepsBlocks);
    EXPECT_EQ(&Global::NotebookBlock(13), &Global::userL6NoteBookRapaBlocks);
    EXPECT_EQ(Global::questionName[8], "Im going to figure it out using STEPS");
    EXPECT_EQ(Global::questionName[12], "A thought I'd like to swap");
    EXPECT_EQ(Global::questionName[15], "What I would like to take from today");
}

TEST_F(GlobalTest, LevelStartSavePointBySceneAndGem) {
    struct Case {
        const char* scene;
        bool visited, gem;
        int level;
        const char* code;
    };
    // In LevelS the code is LevelsSP2 only when the hub was visited and the gem obtained;
    // otherwise it is LevelsSP1. In other scenes the flags do not matter and level 3 gives L3Game.
    // Levels 0 and 8 are out of range and give saveFailed, and the row with 8 shows that this
    // holds in LevelS too.
    const Case cases[] = {
        {"LevelS", false, false, 3, "LevelsSP1"},  {"LevelS", true, false, 3, "LevelsSP1"},
        {"LevelS", true, true, 3, "LevelsSP2"},    {"Level3_Lava", true, true, 3, "L3Game"},
        {"GuideScene", false, false, 7, "L7Game"}, {"GuideScene", false, false, 1, "L1Game"},
        {"LevelS", true, true, 8, "saveFailed"},   {"Level3_Lava", false, false, 0, "saveFailed"},
    };
    for (const Case& c : cases) {
        scenes.Load(c.scene);
        Global::LevelSVisited = c.visited;
        Global::m_bGotCurrentLevelGem = c.gem;
        Global::levelSSavePoint(c.level);
        EXPECT_EQ(Global::m_sSavePointCode(), c.code) << c.scene << " level " << c.level;
    }
}

TEST_F(GlobalTest, SceneNameTables) {
    const std::vector<std::pair<std::string, std::string>> roots = {
        {"Level1_Cave", "Level1"},   {"Level2_Ice", "Level2"},   {"Level3_Lava", "Level3"},
        {"Level4_Cliff", "Level4"},  {"Level5_Swamp", "Level5"}, {"Level6_Bridge", "Level6"},
        {"Level7_Canyon", "Level7"}, {"LevelS", "LevelS"},       {"GuideScene", ""},
    };
    for (const auto& [scene, root] : roots) {
        scenes.Load(scene);
        EXPECT_EQ(Global::GetCurrentLevelID(), root) << scene;
        // The level stays at 2 for every scene, so only the scene name can change the result:
        // LevelS gives Level2_Ice and the others give an empty name.
        Global::CurrentLevelNumber() = 2;
        EXPECT_EQ(Global::GetNextLevelName(), scene == "LevelS" ? "Level2_Ice" : "") << scene;
    }
    scenes.Load("LevelS");
    // Indexed by level number. The empty first and last entries stand for levels 0 and 8, just
    // outside the valid range of 1 to 7.
    const char* next[] = {"",
                          "Level1_Cave",
                          "Level2_Ice",
                          "Level3_Lava",
                          "Level4_Cliff",
                          "Level5_Swamp",
                          "Level6_Bridge",
                          "Level7_Canyon",
                          ""};
    for (int level = 0; level <= 8; ++level) {
        Global::CurrentLevelNumber() = level;
        EXPECT_EQ(Global::GetNextLevelName(), next[level]) << level;
    }
}

TEST_F(GlobalTest, FirstGlobalIsKeptAndALaterCopyGoesButStillRefreshes) {
    // The square root of 1600 squared plus 1200 squared is 2000, and the factor is that diagonal
    // divided by 1280, here 1.5625.
    engine::Screen::SetSize(1600, 1200);  // diagonal 2000
    scenes.Load("GuideScene", [] { engine::GameObject::Create("Global")->AddComponent<Global>(); });
    Global* first = Global::instanceRef.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->IsKeptAcrossLoads());
    EXPECT_FLOAT_EQ(Global::DPI_Factor, 2000.f / 1280.f);
    EXPECT_FALSE(Global::playerReadyCheck) << "the guide scene never looks for the player";

    // Leaves a mark in the log, so that the later check can tell whether the second Global's wake
    // cleared it.
    Global::debugControls[0] = "1^^SetMovement^^: False FROM:Test";
    engine::Screen::SetSize(1280, 960);  // diagonal 1600
    scenes.Load("Level1_Cave", [] {
        engine::GameObject::Create("Boy");
        engine::GameObject::Create("Global")->AddComponent<Global>();
    });
    // A frame runs before the objects are counted, so that the removal of the copy can take
    // effect.
    Step();
    // The reference must still point at the first object, although the copy woke later and
    // refreshed the shared values.
    EXPECT_EQ(Global::instanceRef.Get(), first);
    int globals = 0;
    for (engine::GameObject* o : engine().AllObjects()) globals += o->name() == "Global";
    EXPECT_EQ(globals, 1) << "the level's copy removed its own object";
    EXPECT_EQ(Global::debugControls, std::vector<std::string>(10))
        << "the movement log starts empty again";
    // The new diagonal of 1600 divided by 1280 gives 1.25, so the copy's wake has recomputed the
    // factor before it went.
    EXPECT_FLOAT_EQ(Global::DPI_Factor, 1.25f);
    EXPECT_TRUE(Global::playerReadyCheck)
        << "outside the guide scene the wake looks for the player";
}

TEST_F(GlobalTest, LayoutFactorsAreTakenOnceFromTheScreen) {
    engine::Screen::SetSize(2048, 1536);
    // StaticInit sets the width and height factors, 2048 / 1024 and 1536 / 768, but leaves the DPI
    // factor at zero until a Global wakes.
    Global::StaticInit();
    EXPECT_FLOAT_EQ(Global::ScreenWidth_Factor, 2.f);
    EXPECT_FLOAT_EQ(Global::ScreenHeight_Factor, 2.f);
    EXPECT_FLOAT_EQ(Global::DPI_Factor, 0.f);
    engine::Screen::SetSize(1024, 768);
    scenes.Load("GuideScene", [] { engine::GameObject::Create("Global")->AddComponent<Global>(); });
    // The screen is now 1024 wide, so a fresh computation would give 1; the value 2 shows that the
    // wake leaves this factor alone. The DPI factor is taken at the wake and becomes 1280 / 1280.
    EXPECT_FLOAT_EQ(Global::ScreenWidth_Factor, 2.f);
    EXPECT_FLOAT_EQ(Global::DPI_Factor, 1.f);
}

TEST_F(GlobalTest, CheckNpcLogsThePartnerAndTheEndHandlersObject) {
    // checkNPC gets the object's name through this hook, so the test needs no conversation scene.
    StateHooks::terminateTalkSceneInteractObject = [] { return std::string("Cass"); };
    Global::CurrentInteractNPC() = "Hope";
    Global::checkNPC();
    EXPECT_TRUE(m_log.Contains("CurrentInteractNPC: Hope"));
    EXPECT_TRUE(m_log.Contains("interact Object: Cass"));
}

}  // namespace
