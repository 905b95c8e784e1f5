#pragma once
// The game-wide blackboard. Nearly everything is static: one set of values
// for the whole process, read and written directly by components of every
// subsystem. The component itself sits on the object "Global" of the guide
// scene; the first one survives scene loads and turns key presses into the
// one-frame input values that conversations and screens read.
//
// A few values are properties rather than fields (CurrentLevelNumber,
// CurrentInteractNPC, m_sSavePointCode): static functions returning a
// reference to their backing field, so that callers read and write them alike:
//     Global::CurrentInteractNPC() = "Hope";
//     if (Global::CurrentLevelNumber() == 4) ...
//
// Strings that start out as "no value" (tuiScene, arrowKey, multiChoice, ...)
// are empty strings here, and an absent notebook entry is an empty string.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"

class Global : public engine::Component {
public:
    Global();

    // Sets every static field to its default, in declaration order, and takes
    // the layout factors from the current screen. Runs once, when the first
    // Global is made; tests call it to start from a fresh process state.
    static void StaticInit();

    // ---- identity and conversation state ----
    static inline engine::Ref<Global> instanceRef;
    static inline std::string privateInteractNPC = "Guide";
    static std::string& CurrentInteractNPC() { return privateInteractNPC; }
    static inline std::string m_sCurrentFakeNPC;
    static inline std::string TempTalkCharacter = "Guide";
    static inline std::string PreviousSceneName;
    static inline std::string tuiScene;
    // Slot i holds the level interface object "L" + (i + 1) + "GUI".
    static inline std::array<engine::Ref<engine::GameObject>, 7> GUIObjects{};
    static inline bool Level2FireguyInteraction = false;
    static inline bool m_bTalkedWithMentor = false;
    static inline bool m_bPlayerAcceptHelp = false;
    static inline bool m_bPlayerAfterFire = false;
    static inline int m_L6CurrentDoorNum = 1;

    // ---- level and hub progress ----
    static inline int currentLevelNumber = 1;
    static int& CurrentLevelNumber() { return currentLevelNumber; }
    static inline int userCurrentLevelNum = 1;
    static inline bool levelStarted = false;
    static inline bool LevelSVisited = false;
    static inline bool m_bGotCurrentLevelGem = false;
    static inline bool GemObtainedForTheLevel = false;
    static inline bool m_bGemStartsRaising = false;
    static inline bool m_bGemIsFullyReleased = false;

    // ---- save points ----
    static inline std::string m_sPrivateSavePoint;
    static std::string& m_sSavePointCode() { return m_sPrivateSavePoint; }
    static inline std::string loadedSavePoint;
    static inline bool levelComplete = false;
    static inline int savePointLoadLevelNumber = 0;
    static inline engine::Vector3 loadPos{0, 0, 0};
    static inline bool toggleGUI = false;
    static inline bool bsavePointToServerSuccess = false;
    static inline std::string sSavePointToServerURL;
    static inline std::string LastResponseFromServer;

    // ---- avatar look ----
    // "Boy" or "Girl"; "" counts as "Boy".
    static inline std::string CurrentPlayerName;
    static inline int userHairStyleNum = 1;
    static inline engine::Color userHairColor = engine::Color::White();
    static inline engine::Color userSkinColor = engine::Color::White();
    static inline engine::Color userEyeColor = engine::Color::White();
    static inline engine::Color userClothColor = engine::Color::White();
    static inline int userTrimTextureNum = 0;
    static inline engine::Color userTrimColor = engine::Color::White();
    static inline int userBackPackNum = 0;
    static inline int userBodyType = 0;

    // ---- questionnaire: the totals of levels 1, 4 and 7 ----
    static inline std::array<int, 3> userFeedBackScore{};

    // ---- notebook ----
    // Declared level by level; NotebookBlock() gives them in
    // block order (the order of the headings, the upload and the read).
    static inline std::vector<std::string> userL1NoteBookDataBlocks = std::vector<std::string>(6);
    static inline std::vector<std::string> userL1NoteBookManualBlocks = std::vector<std::string>(3);
    static inline std::vector<std::string> userL2NoteBookDataBlocks = std::vector<std::string>(6);
    static inline std::vector<std::string> userL2NoteBookManualBlocks = std::vector<std::string>(3);
    static inline std::vector<std::string> userL3NoteBookDataBlockOne = std::vector<std::string>(6);
    static inline std::vector<std::string> userL3NoteBookDataBlockTwo = std::vector<std::string>(6);
    static inline std::vector<std::string> userL3NoteBookDataBlockThree =
        std::vector<std::string>(1);
    static inline std::vector<std::string> userL4NoteBookDataBlockOne = std::vector<std::string>(1);
    static inline std::vector<std::string> userL4NoteBookDataBlockTwo = std::vector<std::string>(6);
    static inline std::vector<std::string> userL4NoteBookStepsBlocks = std::vector<std::string>(5);
    static inline std::vector<std::string> userL5NoteBookDataBlocks = std::vector<std::string>(6);
    static inline std::vector<std::string> userL5NoteBookManualBlocks = std::vector<std::string>(3);
    static inline std::vector<std::string> userL6NoteBookDataBlocks = std::vector<std::string>(1);
    static inline std::vector<std::string> userL6NoteBookManualBlocks = std::vector<std::string>(3);
    static inline std::vector<std::string> userL6NoteBookRapaBlocks = std::vector<std::string>(4);
    static inline std::vector<std::string> userL7NoteBookDataBlocks = std::vector<std::string>(1);
    static constexpr int kNotebookBlockCount = 16;
    // The notebook array of block 0..15; block i is headed by questionName[i].
    static std::vector<std::string>& NotebookBlock(int block);
    static std::vector<std::string> DefaultQuestionNames();
    static inline std::vector<std::string> questionName = DefaultQuestionNames();
    static inline std::string lastLevelNoteBookData;

    // ---- object hand-over ----
    static inline std::string m_giveAwayNPCName;
    static inline std::string m_giveAwayAniName;
    static inline std::string m_giveAwayObjName;
    static inline engine::Vector3 m_giveAwayObjAppearPos{0, 0, 0};
    static inline bool m_gObjectStartGivingAway = false;
    static inline std::string m_pickNPCName;
    static inline std::string m_PickAniName;
    static inline bool m_gObjectTakingStart = false;
    static inline bool m_ObjectTaken = false;

    // ---- one-frame input values ----
    // "A".."D" in the frame in which key 1-4 or A-D went down, else "".
    static inline std::string multiChoice;
    // "right" or "left" in the frame in which that arrow key went down, else "".
    static inline std::string arrowKey;

    // ---- player lookup ----
    static inline bool playerReadyCheck = false;

    // ---- screen factors, for layouts drawn in a 1024 x 768 design space ----
    static inline float ScreenWidth_Factor = 1.f;
    static inline float ScreenHeight_Factor = 1.f;
    static inline float DPI_Factor = 0.f;

    // ---- movement log (written by PlayerMovement.SetMovement) ----
    // Newest first; empty until the first wake, then ten entries.
    static inline std::vector<std::string> debugControls;
    static inline int LogID = 0;
    static inline std::string LastEntry;

    // ---- version and test switches ----
    static inline bool TestingOnline = false;
    static inline int TestProgress = 4;
    static inline std::string TestSavePoint = "L4Game";
    static inline std::string versionNumber = "Version: V2 1(12)";
    static inline bool Global_bshowVersionOnScreen = false;
    static inline bool TestingRetinaRes = false;

    // ---- state operations ----
    static void levelSSavePoint(int levelNumber);
    static std::string GetCurrentLevelID();
    static std::string GetNextLevelName();
    static void resetAllValues();
    static void keyCheck();
    static void checkNPC();
    // While the focused control is `controlName` and its text still is the
    // placeholder, draws an empty text field there and returns what it
    // yields; otherwise returns `currentText` and draws nothing.
    static std::string doTextFieldCheck(std::string_view controlName, std::string_view currentText,
                                        const engine::Rect& rect,
                                        std::string_view placeholder = "Click here to enter text",
                                        int maxLength = 32);

    // ---- scene queries ----
    // The player object "Boy" or "Girl"; binds the main camera to it.
    static engine::GameObject* GetPlayer();
    // The player's fireball component ("PlayerEffect") in the player or its children.
    static engine::Component* GetPlayerEffect();
    static void CameraSnapBackToPlayer();
    static void SnapCameraBasedOnID(std::string_view id);
    static void MoveCameraBasedOnID(std::string_view id);
    static engine::Vector3 GetObjectPositionByID(std::string_view id);
    // The same lookup with "no such point" kept apart from a point at the
    // origin: for moves that must not go to the origin when a marker is missing.
    static std::optional<engine::Vector3> FindObjectPositionByID(std::string_view id);
    static engine::Vector3 GetObjectPositionByID(std::string_view id,
                                                 engine::GameObject* objectToMove);
    static engine::GameObject* GetGameObjectByID(std::string_view id);
    static engine::GameObject* GetCameraObj(std::string_view id, bool flag);
    static engine::Vector3 GetCameraObjPosition(std::string_view id, bool flag);
    static engine::Vector3 GetPosition(std::string_view objectName,
                                       std::string_view levelObjectName);
    static engine::Quaternion GetRotation(std::string_view objectName,
                                          std::string_view levelObjectName);
    static int GetNumOfNPCInLevel();
    static std::string GetMousePosToObj();
    static engine::GameObject* GetMouseToObject();
    static std::vector<std::string> GetMousePosToAllObj();
    static void NPCGiveAwayObject(std::string_view giverName, std::string_view giveAnimation,
                                  std::string_view objectName);
    static void NPCPickUpObject(std::string_view receiverName, std::string_view pickAnimation,
                                std::string_view objectName);

    // The immediate-mode skin given in the scene; the wake scales its fonts.
    engine::GuiSkinPtr m_skin;

    // Before every reader, so that a key press is seen in the frame in which
    // the key went down whatever the readers' order.
    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void playerCheck();
    static void GiveAwayStep();
    static void TakingStep();
};
