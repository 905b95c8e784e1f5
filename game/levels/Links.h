#pragma once
// The seams of the level flow: fields of components that the conversation-end
// consequences set but that other parts of the game build (the exercises, the
// level root scripts, the level 7 events). Each of those classes derives from
// the matching base below; the handler finds it by object and class name and
// sets the field through the base. A scene without it has nothing to set.

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

// Implemented by BarrelGame, the level 5 barrel game on "BarrelGame".
struct BarrelGameFields {
    virtual ~BarrelGameFields() = default;
    // The guard has spoken: the barrels may be played.
    bool m_bCanPlay = false;
    // Hope has spoken: the barrel game begins.
    bool m_bGameStart = false;
};

// Implemented by LevelSevenScript, the level 7 root script on "Level7".
struct LevelSevenScriptFields {
    virtual ~LevelSevenScriptFields() = default;
    bool m_bCassFirstTalkFinished = false;
    bool m_bPickTavikStarted = false;
    // Starts the countdown to the ask-for-help talk without winding it back;
    // the catch game's zone calls it every physics step the player stands in it.
    virtual void StartHelpTimer() = 0;
};

// Implemented by Lv7CliffCutScene, the level 7 cliff cutscene on "Level7".
class Lv7CliffCutSceneLink {
public:
    virtual ~Lv7CliffCutSceneLink() = default;
    // SceneStatus := MoveToRock: Darro leads the player to the rock.
    virtual void MoveToRock() = 0;
};

// Implemented by Lv7CatchTavik, the level 7 catch game on "CatchTaviks": arms a
// new round (not ended, 20 s on the clock, none caught, about to start).
class Lv7CatchTavikLink {
public:
    virtual ~Lv7CatchTavikLink() = default;
    virtual void ArmNewRound() = 0;
};

// Implemented by LevelSScript, the hub's root script on "LevelS".
class LevelSScriptLink {
public:
    virtual ~LevelSScriptLink() = default;
    // LevelSScript.m_gNPCsOnLevels: the group of every level's characters.
    virtual engine::GameObject* NPCsOnLevels() const = 0;
};

// Implemented by GetAroundTavik, the hub guardian's script on "LevelS".
class GetAroundTavikLink {
public:
    virtual ~GetAroundTavikLink() = default;
    // GetAroundTavik.m_gGardianObject: the hub guardian.
    virtual engine::GameObject* GardianObject() const = 0;
};

// Implemented by IceCaveDoor, the level 2 ice-cave door on the object of
// point "32003". Its fire flag m_bGotL2OpenDoorFire is IceCaveDoorFields of
// the conversation's seams (game/conversation/Links.h), which it derives too.
struct IceCaveDoorLevelFields {
    virtual ~IceCaveDoorLevelFields() = default;
    bool m_bDoorCanOpen = false;
    bool m_birdStartFlying = false;
    bool m_hopeTalkFinished = false;
    bool m_bDoorOpenClicked = false;
    // Lights the door up while the player can open it.
    virtual void toggleDoorHighlight(bool on) = 0;
};

// Implemented by PushRockMiniGame, the level 3 rock game on "RockGame".
class PushRockMiniGameCalls {
public:
    virtual ~PushRockMiniGameCalls() = default;
    virtual void StartGame() = 0;
};

// Implemented by L4StepsMiniGame on "Steps minigame": the player has come
// to the STEPS game.
struct L4StepsMiniGameFields {
    virtual ~L4StepsMiniGameFields() = default;
    bool m_bInteracted = false;
};

// Implemented by Level5MiniGame2, the level 5 pick-a-gnat game on "MiniGame2".
struct Level5MiniGame2Fields {
    virtual ~Level5MiniGame2Fields() = default;
    bool GameStart = false;
};

// Implemented by LevelSixScript, the level 6 root script on "Level6".
class LevelSixScriptFlowLink {
public:
    virtual ~LevelSixScriptFlowLink() = default;
    // LevelSixScript.DoneWithGuard := true: the temple guard lets the player by.
    virtual void SetDoneWithGuard(bool done) = 0;
    // Starts the door minigame of that index.
    virtual void MiniGameEnable(int index) = 0;
};

// Implemented by the door and station puzzles (JigSawPuzzle, ThreeWordGame,
// JigSawPuzzleWord, WordSearchPuzzle): the solved test its runner polls.
// ThreeWordGame's test also closes the puzzle when it comes true.
class PuzzleSolvedLink {
public:
    virtual ~PuzzleSolvedLink() = default;
    virtual bool PuzzleSolved() = 0;
};

// Implemented by Level5GnatsInteraction, the circling of each gnat of the
// level 5 gnat game.
struct Level5GnatsInteractionFields {
    virtual ~Level5GnatsInteractionFields() = default;
    // Circling; a hit clears it.
    bool Active = true;
    // The gnat explodes and then deactivates itself.
    virtual void SetInactive() = 0;
};
