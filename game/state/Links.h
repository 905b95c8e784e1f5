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
#include "engine/core/Types.h"

namespace engine {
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
};

// Implemented by PlayerMovement, the controller on the player body ("Boy" or
// "Girl").
class PlayerMovementLink {
public:
    virtual ~PlayerMovementLink() = default;
    virtual void SetMovement(bool canMove, const std::string& callerTag) = 0;
};

// Implemented by TerminateCassFiremanScene on "L2GUI", the level 2 walk to
// the fire person.
class FirePersonSceneLink {
public:
    virtual ~FirePersonSceneLink() = default;
    // TerminateCassFiremanScene.m_firePersonConversationFinished.
    virtual void SetFirePersonConversationFinished(bool finished) = 0;
};

struct StateHooks {
    // Puts ReleaseGem.bagOff back to false (called by Global::resetAllValues);
    // provided by ReleaseGem.
    static inline engine::StaticLink<void()> resetReleaseGemBagOff;
    // The name of TerminateTalkScene.interactObject, "" when it has none;
    // provided by TerminateTalkScene.
    static inline engine::StaticLink<std::string()> terminateTalkSceneInteractObject;
};
