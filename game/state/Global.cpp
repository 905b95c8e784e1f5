/*
 * Holds the operations on the game's shared static state: defaults, reset, save point codes, level
 * names and per-frame input. Constructing the first Global runs StaticInit; Awake then computes
 * the font factor and scales the skin, and Update, on the surviving instance only, reads the keys
 * and drives a running hand-over. The hand-over is controlled by two flags that Update polls, one
 * for the giving clip and one for the taking clip. File-local helpers hold the defaults that
 * StaticInit and resetAllValues have in common, so both start the look, the notebook and the
 * hand-over alike.
 */
#include "game/state/Global.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Links.h"

ENGINE_REGISTER_COMPONENT(Global);
ENGINE_STATICS_RESET(Global) { Global::StaticInit(); }

namespace {

// Tells the constructor that the defaults are in place. Without it, a second Global arriving with
// a scene would wipe the progress made so far.
bool s_staticsReady = false;

// The build index of the hub "LevelS".
constexpr int kHubBuildIndex = 2;

// Blank blocks of the given length. Assigned in place, a block keeps the
// storage it had: the statics are reset for every test and fuzz input.
void NewBlock(std::vector<std::string>& block, std::size_t length) {
    block.assign(length, std::string());
}

// The lengths equal those of the initialisers in the header; a change to one has to be made in the
// other too.
void NewNotebook() {
    NewBlock(Global::userL1NoteBookDataBlocks, 6);
    NewBlock(Global::userL1NoteBookManualBlocks, 3);
    NewBlock(Global::userL2NoteBookDataBlocks, 6);
    NewBlock(Global::userL2NoteBookManualBlocks, 3);
    NewBlock(Global::userL3NoteBookDataBlockOne, 6);
    NewBlock(Global::userL3NoteBookDataBlockTwo, 6);
    NewBlock(Global::userL3NoteBookDataBlockThree, 1);
    NewBlock(Global::userL4NoteBookDataBlockOne, 1);
    NewBlock(Global::userL4NoteBookDataBlockTwo, 6);
    NewBlock(Global::userL4NoteBookStepsBlocks, 5);
    NewBlock(Global::userL5NoteBookDataBlocks, 6);
    NewBlock(Global::userL5NoteBookManualBlocks, 3);
    NewBlock(Global::userL6NoteBookDataBlocks, 1);
    NewBlock(Global::userL6NoteBookManualBlocks, 3);
    NewBlock(Global::userL6NoteBookRapaBlocks, 4);
    NewBlock(Global::userL7NoteBookDataBlocks, 1);
}

void DefaultQuestionNamesInto(std::vector<std::string>& names) {
    // The list is built once and copied on each reset, so changes to questionName do not reach the
    // defaults.
    static const std::vector<std::string> defaults = Global::DefaultQuestionNames();
    names = defaults;
}

// userBodyType is not part of this: StaticInit sets it separately and resetAllValues leaves it as
// it is. The empty name makes GetPlayer look for "Boy".
void NewLook() {
    Global::CurrentPlayerName.clear();
    Global::userHairStyleNum = 1;
    Global::userHairColor = engine::Color::White();
    Global::userSkinColor = engine::Color::White();
    Global::userEyeColor = engine::Color::White();
    Global::userClothColor = engine::Color::White();
    Global::userTrimTextureNum = 0;
    Global::userTrimColor = engine::Color::White();
    Global::userBackPackNum = 0;
}

// With both start flags down, Update runs neither hand-over step. The appear position can stay,
// since NPCGiveAwayObject computes it anew before raising its flag.
void ClearHandOver() {
    Global::m_giveAwayNPCName.clear();
    Global::m_giveAwayAniName.clear();
    Global::m_giveAwayObjName.clear();
    Global::m_gObjectStartGivingAway = false;
    Global::m_pickNPCName.clear();
    Global::m_PickAniName.clear();
    Global::m_gObjectTakingStart = false;
    Global::m_ObjectTaken = false;
}

}  // namespace

// The order must match the block order of NotebookBlock, because entry i heads block i. Entry 8,
// the STEPS heading, belongs to userL4NoteBookStepsBlocks, and entry 13, "RAPA", to
// userL6NoteBookRapaBlocks.
std::vector<std::string> Global::DefaultQuestionNames() {
    return {
        "Things I want to change",
        "Things that stood out for me today",
        "Things I am going to do",
        "Things that I find relaxing",
        "My triggers are",
        "My distraction skills",
        "What I would like to try out from today",
        "My problem is",
        "Im going to figure it out using STEPS",
        "My Taviks are",
        "I SPOT these annoying Gnats",
        "Things that stood out for me today",
        "A thought I'd like to swap",
        "RAPA",
        "What I would like to try out from today",
        "What I would like to take from today",
    };
}

Global::Global() {
    if (!s_staticsReady) StaticInit();
}

void Global::StaticInit() {
    s_staticsReady = true;

    instanceRef.Reset();
    privateInteractNPC = "Guide";
    m_sCurrentFakeNPC.clear();
    TempTalkCharacter = privateInteractNPC;
    PreviousSceneName.clear();
    tuiScene.clear();
    GUIObjects = {};
    Level2FireguyInteraction = false;
    m_bTalkedWithMentor = false;
    m_bPlayerAcceptHelp = false;
    m_bPlayerAfterFire = false;
    m_L6CurrentDoorNum = 1;

    currentLevelNumber = 1;
    userCurrentLevelNum = 1;
    levelStarted = false;
    LevelSVisited = false;
    m_bGotCurrentLevelGem = false;
    GemObtainedForTheLevel = false;
    m_bGemStartsRaising = false;
    m_bGemIsFullyReleased = false;

    m_sPrivateSavePoint.clear();
    loadedSavePoint.clear();
    levelComplete = false;
    savePointLoadLevelNumber = 0;
    loadPos = engine::Vector3(0, 0, 0);
    toggleGUI = false;
    bsavePointToServerSuccess = false;
    sSavePointToServerURL.clear();
    LastResponseFromServer.clear();

    NewLook();
    userBodyType = 0;
    userFeedBackScore = {};
    NewNotebook();
    DefaultQuestionNamesInto(questionName);
    lastLevelNoteBookData.clear();

    ClearHandOver();
    m_giveAwayObjAppearPos = engine::Vector3(0, 0, 0);

    multiChoice.clear();
    arrowKey.clear();
    playerReadyCheck = false;

    // Taken once: the layouts never follow a later change of the screen size.
    const bool hasScreen = engine::Engine::HasCurrent();
    // Without a running engine there is no screen to ask, so the layouts stay at factor 1. A width
    // of 2048 gives 2.
    ScreenWidth_Factor = hasScreen ? float(engine::Screen::width()) / 1024.f : 1.f;
    ScreenHeight_Factor = hasScreen ? float(engine::Screen::height()) / 768.f : 1.f;
    // Stays 0 until Awake works it out; fonts scaled before then would come out as 0.
    DPI_Factor = 0.f;

    debugControls.clear();
    LogID = 0;
    LastEntry.clear();

    TestingOnline = false;
    TestProgress = 4;
    TestSavePoint = "L4Game";
    versionNumber = "Version: V2 1(12)";
    Global_bshowVersionOnScreen = false;
    TestingRetinaRes = false;
}

std::vector<std::string>& Global::NotebookBlock(int block) {
    // Block order differs from the declaration order at levels 4 and 6.
    static std::vector<std::string>* const blocks[kNotebookBlockCount] = {
        &userL1NoteBookDataBlocks,     &userL1NoteBookManualBlocks, &userL2NoteBookDataBlocks,
        &userL2NoteBookManualBlocks,   &userL3NoteBookDataBlockOne, &userL3NoteBookDataBlockTwo,
        &userL3NoteBookDataBlockThree, &userL4NoteBookDataBlockOne, &userL4NoteBookStepsBlocks,
        &userL4NoteBookDataBlockTwo,   &userL5NoteBookDataBlocks,   &userL5NoteBookManualBlocks,
        &userL6NoteBookDataBlocks,     &userL6NoteBookRapaBlocks,   &userL6NoteBookManualBlocks,
        &userL7NoteBookDataBlocks,
    };
    if (block < 0 || block >= kNotebookBlockCount) {
        engine::Log::Error("<Global_Error>: no notebook block " + std::to_string(block));
        static std::vector<std::string> none;
        // The fallback is one shared vector handed out by reference, so whatever an earlier caller
        // put into it is emptied before it is given out again.
        none.clear();
        return none;
    }
    return *blocks[block];
}

void Global::levelSSavePoint(int levelNumber) {
    // Checked before the scene, so a level outside 1 to 7 yields "saveFailed" in the hub as well.
    if (levelNumber < 1 || levelNumber > 7) {
        m_sSavePointCode() = "saveFailed";
        return;
    }
    if (engine::SceneManager::GetActiveScene().buildIndex == kHubBuildIndex) {
        // Both flags are needed for the second hub point: a visited hub without the gem still
        // gives "LevelsSP1".
        m_sSavePointCode() = (LevelSVisited && m_bGotCurrentLevelGem) ? "LevelsSP2" : "LevelsSP1";
        return;
    }
    // Outside the hub only the number counts, not the scene: level 4 gives "L4Game".
    m_sSavePointCode() = "L" + std::to_string(levelNumber) + "Game";
}

std::string Global::GetCurrentLevelID() {
    static const std::pair<const char*, const char*> roots[] = {
        {"Level1_Cave", "Level1"},   {"Level2_Ice", "Level2"},   {"Level3_Lava", "Level3"},
        {"Level4_Cliff", "Level4"},  {"Level5_Swamp", "Level5"}, {"Level6_Bridge", "Level6"},
        {"Level7_Canyon", "Level7"}, {"LevelS", "LevelS"},
    };
    // The scene name must match a table entry exactly. An unlisted scene gives an empty ID, which
    // the marker lookups take as having no level root.
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    for (const auto& [sceneName, root] : roots) {
        if (scene == sceneName) return root;
    }
    return "";
}

std::string Global::GetNextLevelName() {
    static const char* const levels[] = {"Level1_Cave",  "Level2_Ice",   "Level3_Lava",
                                         "Level4_Cliff", "Level5_Swamp", "Level6_Bridge",
                                         "Level7_Canyon"};
    if (engine::SceneManager::GetActiveScene().name != "LevelS") return "";
    // The current level number is used as it stands, without adding one: 3 gives "Level3_Lava".
    // Outside the hub, or outside 1 to 7, the result is empty.
    const int level = CurrentLevelNumber();
    if (level < 1 || level > 7) return "";
    return levels[level - 1];
}

// Narrower than StaticInit: the screen factors, the test switches, the movement log and
// instanceRef keep their values, so the surviving Global goes on working after a reset.
void Global::resetAllValues() {
    CurrentInteractNPC() = "Guide";
    m_sCurrentFakeNPC.clear();
    CurrentPlayerName.clear();
    GemObtainedForTheLevel = false;
    m_L6CurrentDoorNum = 1;
    // Copied after CurrentInteractNPC has been set back, so both names are "Guide" again.
    TempTalkCharacter = CurrentInteractNPC();
    m_bGotCurrentLevelGem = false;
    // The hook is optional; when nothing has been installed the reset goes on without it.
    if (StateHooks::resetReleaseGemBagOff) StateHooks::resetReleaseGemBagOff();
    LevelSVisited = false;
    CurrentLevelNumber() = 1;
    PreviousSceneName.clear();
    m_bGemStartsRaising = false;
    m_bGemIsFullyReleased = false;
    GUIObjects = {};
    userFeedBackScore = {};
    NewLook();
    NewNotebook();
    ClearHandOver();
    playerReadyCheck = false;
    m_sSavePointCode().clear();
    loadedSavePoint.clear();
    levelStarted = false;
    bsavePointToServerSuccess = false;
    sSavePointToServerURL.clear();
    DefaultQuestionNamesInto(questionName);
}

void Global::keyCheck() {
    using engine::Input;
    using engine::KeyCode;
    struct Choice {
        KeyCode digit, letter;
        const char* value;
    };
    static const Choice choices[] = {{KeyCode::Alpha1, KeyCode::A, "A"},
                                     {KeyCode::Alpha2, KeyCode::B, "B"},
                                     {KeyCode::Alpha3, KeyCode::C, "C"},
                                     {KeyCode::Alpha4, KeyCode::D, "D"}};
    // Clearing first limits an answer to a single frame, so a held key does not answer the next
    // question too.
    multiChoice.clear();
    for (const Choice& c : choices) {
        if (Input::GetKeyDown(c.digit) || Input::GetKeyDown(c.letter)) {
            multiChoice = c.value;
            // The first match in table order wins: with 2 and A going down in the same frame the
            // value is "A".
            break;
        }
    }
    // Right is tested first and wins when both arrows go down in the same frame.
    if (Input::GetKeyDown(KeyCode::RightArrow))
        arrowKey = "right";
    else if (Input::GetKeyDown(KeyCode::LeftArrow))
        arrowKey = "left";
    else
        arrowKey.clear();
}

std::string Global::doTextFieldCheck(std::string_view controlName, std::string_view currentText,
                                     const engine::Rect& rect, std::string_view placeholder,
                                     int maxLength) {
    if (engine::Gui::GetNameOfFocusedControl() == controlName && currentText == placeholder) {
        return engine::Gui::TextField(rect, "", maxLength);
    }
    return std::string(currentText);
}

void Global::checkNPC() {
    engine::Log::Info("CurrentInteractNPC: " + CurrentInteractNPC());
    // An empty name is logged when the talk scene has not installed its hook.
    const std::string interactObject = StateHooks::terminateTalkSceneInteractObject
                                           ? StateHooks::terminateTalkSceneInteractObject()
                                           : "";
    engine::Log::Info("interact Object: " + interactObject);
}

void Global::Awake() {
    engine::KeepFirst(instanceRef, *this);
    // A scene's own copy still refreshes these, even when it is the one going.
    playerCheck();
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    // The screen diagonal relative to that of 1024 x 768, which is exactly 1280. So 1024 x 768
    // gives 1 and 2048 x 1536 gives 2. It must be set before checkFontSize, which scales by it.
    DPI_Factor = std::sqrt(w * w + h * h) / 1280.f;
    FontSizeManager::checkFontSize(m_skin);
    // Each wake starts the movement log afresh with ten blank entries, even the wake of a later
    // scene's copy.
    debugControls = std::vector<std::string>(10);
}

void Global::playerCheck() {
    if (engine::SceneManager::GetActiveScene().name == "GuideScene") return;
    // Once GetPlayer has accepted the player name, later wakes skip the lookup until a reset
    // lowers the flag.
    if (!playerReadyCheck) GetPlayer();
}

void Global::Start() {
    // The platform keeps a headless app running in the background anyway.
}

void Global::Update() {
    // Another copy may still be updated; letting it through would advance a hand-over twice in one
    // frame.
    if (instanceRef.Get() != this) return;
    keyCheck();
    if (TestingOnline) checkNPC();
    // A pick-up that the give step starts is first looked at in the next frame.
    const bool takingWasRunning = m_gObjectTakingStart;
    if (m_gObjectStartGivingAway) GiveAwayStep();
    if (takingWasRunning && m_gObjectTakingStart) TakingStep();
}
