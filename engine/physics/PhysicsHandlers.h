#pragma once
// The callbacks physics sends to components. A component receives them by
// implementing one of these interfaces next to Component:
//
//   class SaveTrigger : public engine::Component, public engine::TriggerHandler { ... };
//
// A callback goes to every component of the collider's object that implements
// the interface, in the object's component order, whether the component is
// enabled or not, so that a callback may enable its own behaviour; never to
// an inactive object or a component being destroyed. A callback that fails is
// logged with its component's name and the step goes on.

#include "engine/core/Types.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Transform;

// Contacts between a trigger collider and any other collider (a character
// controller included), sensed at every physics step, on both objects.
// At least one of the two must move: a character controller or a collider
// with a Rigidbody on its object or a parent. Two still colliders never
// sense each other, so a volume does not fire for the floor it stands on.
//   enter  at the first step in which the two overlap
//   stay   at every step in which they overlap, the entering step included
//   exit   at the first step in which they no longer overlap, and at once
//          when either collider is disabled, its object deactivated or
//          destroyed (the callback comes before the collider goes)
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// One contact of a character controller's move; valid during the callback.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};  // of the surface hit, toward the controller
    Vector3 moveDirection{0};
    float moveLength = 0.f;

    GameObject* gameObject() const;
    Transform* transform() const;
};

// Sent to the moving controller's object after each CharacterController::Move,
// once per collider it touched, in the order they were first touched.
class ControllerHitHandler {
public:
    virtual ~ControllerHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

// The pointer over colliders, seen through the main camera once per frame
// after the physics steps (see PointerEvents.h). The collider under the
// pointer is the first hit of the pointer's ray on the default ray cast
// layers, up to the camera's far plane, with triggers counting as they do in
// any query (Physics.h). In a frame, in this order:
//   exit   to the object the pointer has left
//   enter  to the object the pointer has come onto
//   over   to the object under the pointer, every frame (the entering one too)
//   down   to the object under the pointer when the button went down
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
};

}  // namespace engine
