#pragma once
// What the player and world components ask of components built after them
// (the level root scripts, the gem beacon, the eagle help volume, the rock
// minigame) and what the player controller asks of the ladders. The controller finds them by
// object and class name, as the rest of the game does, and reads them
// through these small interfaces; a scene without them has nothing to ask.

#include <functional>

// Implemented by LadderInteraction, one per ladder below "Level4".
class LadderLink {
public:
    virtual ~LadderLink() = default;
    // LadderInteraction.m_bOnThisLadder: the player climbs this ladder.
    virtual bool IsOnThisLadder() const = 0;
};

// Implemented by LevelTwoScript, the level 2 root script on "Level2".
class LevelTwoScriptLink {
public:
    virtual ~LevelTwoScriptLink() = default;
    // Moves the opened ice door's slabs back; nothing while it is shut.
    virtual void CloseIceDoor() = 0;
    // One more cave fire lit toward melting the ice.
    virtual void AddCurrentNumMeltedIce(int count) = 0;
};

// Implemented by LevelSixScript, the level 6 root script on "Level6".
class LevelSixScriptLink {
public:
    virtual ~LevelSixScriptLink() = default;
    // LevelSixScript.DoneWithGuard: the temple guard has been passed.
    virtual bool DoneWithGuard() const = 0;
};

// Implemented by EagleHelpTrigger on "TriggerEagleHelp".
class EagleHelpTriggerLink {
public:
    virtual ~EagleHelpTriggerLink() = default;
    // EagleHelpTrigger.m_EagleTriggerEntered: something stands in the volume.
    virtual bool EagleTriggerEntered() const = 0;
};

// Implemented by PushRockMiniGame on "RockGame".
class PushRockMiniGameLink {
public:
    virtual ~PushRockMiniGameLink() = default;
    // PushRockMiniGame.m_iNumOfRockPushed.
    virtual int NumOfRockPushed() const = 0;
};

struct WorldHooks {
    // LevelFourScript.m_fClimbSpeed, units per second; unset reads as the
    // fixed 3 the level 4 script holds.
    static inline std::function<float()> levelFourClimbSpeed;
    // LevelFourScript.PlayerHeight, the player collider's height; unset
    // (or before the level 4 script starts) reads as 0.
    static inline std::function<float()> levelFourPlayerHeight;
    // ReleaseGem.bagOff: the carried gem has started to rise out of the bag.
    // Filled by the beacon when it registers; unset reads as false.
    static inline std::function<bool()> releaseGemBagOff;
};

#include "engine/core/MulticastEvent.h"

// The settings screen's change notifications, raised after it has stored
// the new value ("playerprefs_CamInverted", "playerprefs_CamSensitivity").
struct SettingsCanvasEvents {
    static inline engine::MulticastEvent<> CameraInverted;
    static inline engine::MulticastEvent<> CameraSeinsitivityChanged;
};
