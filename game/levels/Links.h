#pragma once
// The seams of the level flow: fields of components that the conversation-end
// consequences set but that other parts of the game build (the exercises, the
// level root scripts, the level 7 events). Each of those classes derives from
// the matching base below; the handler finds it by object and class name and
// sets the field through the base. A scene without it has nothing to set.

namespace engine {
class GameObject;
}

// Implemented by BarrelGame, the level 5 barrel game on "BarrelGame".
struct BarrelGameFields {
    virtual ~BarrelGameFields() = default;
    // The guard has spoken: the barrels may be played.
    bool m_bCanPlay = false;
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
