#pragma once
// A body that physics moves at every step: gravity (when on) and the forces
// added since the last step change its velocity, and the velocity moves its
// object. A kinematic body is moved only by code. Bodies do not collide;
// what they carry is a moving collider for the trigger volumes.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    float mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass; }
    Vector3 velocity() const { return m_velocity; }
    void SetVelocity(const Vector3& velocity) { m_velocity = velocity; }

    // A continuous force (mass x acceleration), applied at the next physics
    // step and then used up; call it every step for a lasting push.
    void AddForce(const Vector3& force) { m_force += force; }

    // One physics step; run by the physics world.
    void Integrate(float deltaTime, const Vector3& gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_useGravity = true;
    bool m_isKinematic = false;
    float m_mass = 1.f;
    Vector3 m_velocity{0};
    Vector3 m_force{0};
};

}  // namespace engine
