#pragma once
// Colliders: the shapes that ray casts hit, that character controllers
// collide with and that trigger volumes sense. A collider takes part while it
// is enabled and its object is active; its layer is its object's layer.
//
// Sizes are local to the object and follow its scale: a box scales per axis,
// a sphere by the largest axis, a capsule's length by its own axis and its
// radius by the largest of the other two.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/math/Bounds.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }

    // The world box around the shape.
    Bounds bounds() const;
    // The body that moves this collider: on its object or a parent; or null.
    Rigidbody* attachedRigidbody() const;

    // The shape in world space, as it stands now.
    virtual physics_detail::Shape WorldShape() const = 0;
    // Creation order, which breaks ties between colliders everywhere.
    std::uint64_t serial() const { return m_serial; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
    std::uint64_t m_serial;
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    Vector3 size() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    physics_detail::Shape WorldShape() const override;

private:
    Vector3 m_center{0, 0, 0};
    Vector3 m_size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    physics_detail::Shape WorldShape() const override;

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum Direction { XAxis = 0, YAxis = 1, ZAxis = 2 };

    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    // End to end, the caps included; never less than the diameter.
    float height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction) { m_direction = direction; }

    physics_detail::Shape WorldShape() const override;

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
    float m_height = 2.f;
    Direction m_direction = YAxis;
};

// A mesh stands in as the box of its local bounds; the convex flag is kept
// for the content that reads it and changes nothing here.
class MeshCollider : public Collider {
public:
    const Bounds& meshBounds() const { return m_meshBounds; }
    void SetMeshBounds(const Bounds& localBounds) { m_meshBounds = localBounds; }
    bool convex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }

    physics_detail::Shape WorldShape() const override;

private:
    Bounds m_meshBounds{Vector3(0), Vector3(1)};
    bool m_convex = false;
};

}  // namespace engine
