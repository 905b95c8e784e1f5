#pragma once
// A character's upright capsule that moves only when told to, colliding with
// the solid colliders around it (triggers are sensed, not collided with).
//
// Move(motion) in three passes:
//   1. when it stood on the ground and moves sideways (not upward), it first
//      lifts by the step offset (less under a ceiling),
//   2. it moves sideways: walls stop and slide it, ground no steeper than the
//      slope limit lifts it (it walks up ramps), steeper ground stops it,
//   3. it moves vertically by the asked motion less the lift: ground stops it
//      (it stands on the step it lifted over, or comes back down), steeper
//      ground slides it off, ceilings stop it.
// A step no higher than the step offset is climbed, a higher one blocks.
// Collision flags: Below for contacts under the capsule's middle (ground and
// slopes), Above for contacts over it, Sides for contacts level with it.
// After the move each collider it touched is reported once to the
// ControllerHitHandler components of its object (PhysicsHandlers.h).
// Colliders of its own object and its children are not collided with.
// The capsule stays upright and keeps its size whatever its object's rotation
// and scale; its centre is an offset from the object's position.

#include <cstdint>

#include "engine/core/Types.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

class CharacterController : public Collider {
public:
    // Moves by `motion` (world units) and returns what it touched. An
    // inactive or disabled controller logs a warning and does not move.
    CollisionFlags Move(const Vector3& motion);

    // Whether the last move ended touching something below.
    bool isGrounded() const { return HasFlag(m_flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return m_flags; }

    float height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    // The capsule's centre relative to its object's position.
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    // Degrees; ground steeper than this is not walked up.
    float slopeLimit() const { return m_slopeLimit; }
    void SetSlopeLimit(float degrees) { m_slopeLimit = degrees; }
    float stepOffset() const { return m_stepOffset; }
    void SetStepOffset(float offset) { m_stepOffset = offset; }

    physics_detail::Shape WorldShape() const override;

private:
    physics_detail::Capsule CapsuleAt(const Vector3& position) const;

    float m_height = 2.f;
    float m_radius = 0.5f;
    Vector3 m_center{0, 0, 0};
    float m_slopeLimit = 45.f;
    float m_stepOffset = 0.3f;
    CollisionFlags m_flags = CollisionFlags::None;
};

}  // namespace engine
