#pragma once
// What the game-state code asks of components that live in the subsystems
// built on top of it (the camera rig, the player controller, the level 2
// fire-person script, the gem beacon, the conversation-end handler).
//
// Those classes implement the small interfaces below next to their own base
// class; the state code finds them by object and class name, as every other
// caller does, and reaches them through the interface. A scene without them
// simply has nothing to call. Statics of those classes are reached through
// the hooks, which their owners fill when they register.

#include <functional>
#include <string>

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

// Implemented by PlayerMovement, the controller on the player body.
class PlayerMovementLink {
public:
    virtual ~PlayerMovementLink() = default;
    virtual void SetMovement(bool canMove, const std::string& callerTag) = 0;
};

// Implemented by TerminateCassFiremanScene on "L2GUI".
class FirePersonSceneLink {
public:
    virtual ~FirePersonSceneLink() = default;
    // TerminateCassFiremanScene.m_firePersonConversationFinished.
    virtual void SetFirePersonConversationFinished(bool finished) = 0;
};

struct StateHooks {
    // Puts ReleaseGem.bagOff back to false (called by Global::resetAllValues).
    static inline std::function<void()> resetReleaseGemBagOff;
    // The name of TerminateTalkScene.interactObject, "" when it has none.
    static inline std::function<std::string()> terminateTalkSceneInteractObject;
};
