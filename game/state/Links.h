#pragma once
// The seams of the game state: what it (and the conversation, which sits
// between it and them) asks of components that live in the subsystems built
// on top of it (the camera rig, the player controller, the level 2
// fire-person script, the gem beacon, the conversation-end handler).
//
// Those classes implement the small interfaces below next to their own base
// class; a caller finds them by object and class name, as every other caller
// does, and reaches them through the interface. A scene without them simply
// has nothing to call. Statics of those classes are reached through the
// links, which their owners provide when they register.

#include <string>

#include "engine/core/Statics.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"

namespace engine {
class GameObject;
class Transform;
}

// Implemented by CameraMovement, the follow camera on "Main Camera".
class CameraMovementLink {
public:
    virtual ~CameraMovementLink() = default;
    // CameraMovement.PlayerTransform: the body the camera follows.
    virtual void SetPlayerTransform(engine::Transform* player) = 0;
    virtual void SnapBackToPlayer() = 0;
    // The camera jumps to `position`, looks at `target` and holds the view.
    virtual void SnapCameraTo(const engine::Vector3& target, const engine::Vector3& position) = 0;
    // The camera flies to `position`, looks at `target` and holds the view.
    virtual void SetCameraTo(const engine::Vector3& target, const engine::Vector3& position) = 0;
    // CameraMovement.m_bCameraLookAt: false hands the camera back to the player.
    virtual void SetCameraLookAt(bool lookAt) = 0;
    virtual bool CameraLookAt() const = 0;
};

// Implemented by PlayerMovement, the controller on the player body ("Boy" or
// "Girl").
class PlayerMovementLink {
public:
    virtual ~PlayerMovementLink() = default;
    virtual void SetMovement(bool canMove, const std::string& callerTag) = 0;
    // A scripted walk to `position`, facing `lookAt` on arrival; the player
    // stays frozen there.
    virtual void MoveToPosition(engine::Vector3 position, engine::Vector3 lookAt) = 0;
};

// Implemented by TerminateCassFiremanScene on "L2GUI", the level 2 walk to
// the fire person.
class FirePersonSceneLink {
public:
    virtual ~FirePersonSceneLink() = default;
    // TerminateCassFiremanScene.m_firePersonConversationFinished.
    virtual void SetFirePersonConversationFinished(bool finished) = 0;
};

// ---- what the mid-level resume and the per-scene services set up ----

// Implemented by CharacterInteraction, on every talkable character.
class CharacterInteractionLink {
public:
    virtual ~CharacterInteractionLink() = default;
    // CharacterInteraction.Interacted: the character no longer starts its conversation.
    virtual void SetInteracted(bool done) = 0;
};

// Implemented by PlayerMovement, the controller on the player body.
class PlayerTuiAttachLink {
public:
    virtual ~PlayerTuiAttachLink() = default;
    // PlayerMovement.m_bTuiMovementAttach: the player follows Hope's flights.
    virtual void SetTuiMovementAttach(bool attach) = 0;
};

// Implemented by ObjectMovement, the prop mover of doors, lids, rocks and gems.
class ObjectMovementLink {
public:
    virtual ~ObjectMovementLink() = default;
    // ObjectMovement.m_bStartMoving set: the prop moves to its end position.
    virtual void StartMoving() = 0;
};

// Implemented by LightHolder, the switch of a gem's lights.
class LightHolderLink {
public:
    virtual ~LightHolderLink() = default;
    virtual void EnableLights() = 0;
};

// Implemented by HopeTalk, on the guide bird "Hope".
class HopeTalkLink {
public:
    virtual ~HopeTalkLink() = default;
    // Sends Hope on to the point of that ID; a later call replaces the flight.
    virtual void HopeFlyTo(const std::string& pointId) = 0;
};

// Implemented by FireSpritFlyAway and CharacterWalkAway: a character that
// leaves along its path once started.
class MoveAwayLink {
public:
    virtual ~MoveAwayLink() = default;
    // Their m_bMovingToTarget set.
    virtual void StartMovingToTarget() = 0;
};

// Implemented by GnatsCombat, on a gnat swarm's object.
class GnatsCombatLink {
public:
    virtual ~GnatsCombatLink() = default;
    // GnatsCombat.m_bIsTriggered and bCombatEnded set: the fight counts as won.
    virtual void MarkCombatEnded() = 0;
};

// Implemented by OpenChest, the level 1 chest lock on "OpenChest".
class OpenChestLink {
public:
    virtual ~OpenChestLink() = default;
    // OpenChest.m_bTuiStartFlying: the chest is open and Hope is on her way.
    virtual void SetTuiStartFlying(bool flying) = 0;
};

// Implemented by DisplayQuestion, a gnat's spoken question.
class DisplayQuestionLink {
public:
    virtual ~DisplayQuestionLink() = default;
    // bCorrectAnswer and bFinishedAnswering set: the question counts as rightly answered.
    virtual void MarkAnsweredRight() = 0;
};

// Implemented by LevelSixScript, the level 6 root script on "Level6".
class LevelSixScriptLink {
public:
    virtual ~LevelSixScriptLink() = default;
    // LevelSixScript.iCurrentMiniGameIndex: the door minigame that comes next (4: all done).
    virtual void SetCurrentMiniGameIndex(int index) = 0;
};

// Implemented by BodyPartHelper, on each player body.
class BodyPartHelperLink {
public:
    virtual ~BodyPartHelperLink() = default;
    // Dresses the body with the look fields of Global.
    virtual void SetCharacterUsingBodyData() = 0;
};

// Implemented by BoyCustomisation and GirlCustomisation on "GUI".
class CustomisationLink {
public:
    virtual ~CustomisationLink() = default;
    // The trim texture of that index; none beyond the list.
    virtual engine::TexturePtr GetTexture(int index) = 0;
};

struct StateHooks {
    // Puts ReleaseGem.bagOff back to false (called by Global::resetAllValues);
    // provided by ReleaseGem.
    static inline engine::StaticLink<void()> resetReleaseGemBagOff;
    // The name of TerminateTalkScene.interactObject, "" when it has none;
    // provided by TerminateTalkScene.
    static inline engine::StaticLink<std::string()> terminateTalkSceneInteractObject;
    // Sets TerminateTalkScene.interactObject, the character whose
    // conversation counts as just ended; provided by TerminateTalkScene.
    static inline engine::StaticLink<void(engine::GameObject*)> setTerminateTalkSceneInteractObject;
};
