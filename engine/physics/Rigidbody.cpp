/*
 * Joins the physics world while enabled, and turns the gathered forces into velocity and movement.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    const Vector3 force = m_force;
    // Cleared for a kinematic body too, so forces do not pile up until it is switched back.
    m_force = Vector3(0);
    if (m_isKinematic) return;
    Vector3 acceleration = m_mass > 0.f ? force / m_mass : Vector3(0);
    if (m_useGravity) acceleration += gravity;
    // The new velocity moves the body: from rest, gravity -9.81 with dt 0.02 gives -0.1962, then a
    // drop of 0.003924.
    m_velocity += acceleration * dt;
    transform()->SetPosition(transform()->position() + m_velocity * dt);
}

}  // namespace engine
