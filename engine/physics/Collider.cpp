/*
 * Turns each collider's local sizes and its object's transform into a world-space shape, and keeps
 * the physics world's set of colliders in step with enabling and disabling. Shapes are computed
 * afresh on every call and not cached, so a moved or rescaled object needs no notification. Boxes
 * and meshes share one box builder, while spheres and capsules both become capsules.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_detail::Box;
using physics_detail::Capsule;
using physics_detail::Shape;

namespace {

// Starts at 1 and only counts up, so a later collider has the larger serial.
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

Shape BoxShape(const Transform& t, const Vector3& center, const Vector3& size) {
    const Quaternion r = t.rotation();
    const Vector3 scale = glm::abs(t.lossyScale());
    Box box;
    box.center = t.TransformPoint(center);
    box.axis[0] = r * Vector3(1, 0, 0);
    box.axis[1] = r * Vector3(0, 1, 0);
    box.axis[2] = r * Vector3(0, 0, 1);
    // Absolute values keep the extents non-negative under mirrored scales: size 2 at scale -3
    // gives a half extent of 3.
    box.half = glm::abs(size) * scale * 0.5f;
    return Shape::MakeBox(box);
}

}  // namespace

Collider::Collider() : m_serial(NextSerial()) {}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Bounds Collider::bounds() const {
    return physics_detail::ShapeBounds(WorldShape());
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Shape BoxCollider::WorldShape() const {
    return BoxShape(*transform(), m_center, m_size);
}

Shape MeshCollider::WorldShape() const {
    return BoxShape(*transform(), m_meshBounds.center, m_meshBounds.size());
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(transform()->lossyScale());
    const Vector3 c = transform()->TransformPoint(m_center);
    // A sphere is a capsule whose two ends coincide.
    return Shape::MakeCapsule(
        Capsule{c, c, std::fabs(m_radius) * std::max({scale.x, scale.y, scale.z})});
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = *transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    const int along = static_cast<int>(m_direction);
    float across = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (i != along) across = std::max(across, scale[i]);
    }
    const float radius = std::fabs(m_radius) * across;
    // Raised to the diameter so that `half` below cannot go negative. With radius 0.5, height 2
    // and scale (2, 3, 1) along Y, the radius is 1, the height 6 and `half` 2.
    const float height = std::max(std::fabs(m_height) * scale[along], 2.f * radius);
    Vector3 axis(0);
    axis[along] = 1.f;
    axis = t.rotation() * axis;
    const Vector3 c = t.TransformPoint(m_center);
    const float half = height * 0.5f - radius;
    return Shape::MakeCapsule(Capsule{c - axis * half, c + axis * half, radius});
}

}  // namespace engine
