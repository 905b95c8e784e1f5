#pragma once
// The seams of the world: what the player controller, the camera, the
// gnats and the props ask of components built after them (the level 4
// ladders, the level root scripts, the gem beacon, the eagle's help volume
// and the level 1 fly-down trigger of the level flow, the settings screen,
// a gnat's question, the rock minigame). The controller finds them by object and
// class name, as the rest of the game does, and reads them through these
// small interfaces; a scene without them has nothing to ask.

#include "engine/core/MulticastEvent.h"
#include "engine/core/Statics.h"

// Implemented by LadderInteraction, one on each ladder object below "Level4".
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
class LevelSixGuardLink {
public:
    virtual ~LevelSixGuardLink() = default;
    // LevelSixScript.DoneWithGuard: the temple guard has been passed.
    virtual bool GuardPassed() const = 0;
};

// Implemented by EagleHelpTrigger on "TriggerEagleHelp".
class EagleHelpTriggerLink {
public:
    virtual ~EagleHelpTriggerLink() = default;
    // EagleHelpTrigger.m_EagleTriggerEntered: something stands in the volume.
    virtual bool EagleTriggerEntered() const = 0;
};

// Implemented by PushRockMiniGame, the level 3 push-the-rocks minigame on
// "RockGame".
class PushRockMiniGameLink {
public:
    virtual ~PushRockMiniGameLink() = default;
    // PushRockMiniGame.m_iNumOfRockPushed.
    virtual int NumOfRockPushed() const = 0;
};

struct WorldHooks {
    // ReleaseGem.bagOff: the carried gem has started to rise out of the bag.
    // Provided by the beacon when it registers; unset reads as false.
    static inline engine::StaticLink<bool()> releaseGemBagOff;
    // LevelFourScript.m_fClimbSpeed, units per second. Provided by the
    // level 4 root script; unset, the ladders climb at its fixed 3.
    static inline engine::StaticLink<float()> levelFourClimbSpeed;
    // LevelFourScript.PlayerHeight, the player collider's height once the
    // level 4 root script has started; unset reads as 0.
    static inline engine::StaticLink<float()> levelFourPlayerHeight;
};

// Raised by SettingsCanvas (the settings screen) after it has stored the new
// value ("playerprefs_CamInverted", "playerprefs_CamSensitivity"); the
// camera and the look-axis source listen.
struct SettingsCanvasEvents {
    static inline engine::MulticastEvent<> CameraInverted;
    static inline engine::MulticastEvent<> CameraSeinsitivityChanged;
};

// Implemented by L1DetectTuiFlyDown, the level 1 fly-down trigger on "1_pool3".
class PoolThreeFlyDownLink {
public:
    virtual ~PoolThreeFlyDownLink() = default;
    // L1DetectTuiFlyDown.m_bPool3MiniGameFinished: the third pool's swarm is
    // beaten, so the guide bird comes back.
    virtual void SetPool3MiniGameFinished(bool finished) = 0;
};

// Implemented by DisplayQuestion, a gnat's spoken multiple-choice question;
// it asks only while enabled.
class GnatQuestionLink {
public:
    virtual ~GnatQuestionLink() = default;
    // Clears the last answer and speaks the question.
    virtual void Activate() = 0;
    // DisplayQuestion.bFinishedAnswering and bCorrectAnswer.
    virtual bool FinishedAnswering() const = 0;
    virtual bool CorrectAnswer() const = 0;
};
