#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::Capsule;
using physics_detail::Shape;

namespace {

// Contacts shallower than this are resting, not colliding.
constexpr float kContactSlop = 1e-5f;
// A normal this close to horizontal is a wall, not ground or ceiling.
constexpr float kLevel = 1e-3f;
// A step exactly as high as the step offset is still climbed.
constexpr float kStepSlack = 0.01f;
// An edge touched this far round the capsule's sole can still hold it up.
constexpr float kEdgeSupport = 0.05f;
constexpr int kMaxSubsteps = 4096;
constexpr int kResolveIterations = 4;

enum class Pass { Lift, Side, Vertical };

struct Candidate {
    Ref<Collider> collider;
    std::uint64_t serial;
    Shape shape;
};

struct Touch {
    Ref<Collider> collider;
    std::uint64_t serial;
    Vector3 point, normal;
};

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Moves the capsule in small steps and pushes it out of what it enters; the
// steps are at most half the radius, so the capsule's core never crosses a
// surface and a thin wall cannot be tunnelled through.
class Mover {
public:
    Mover(std::vector<Candidate> candidates, float radius, float halfSegment,
          const Vector3& centerOffset, float slopeLimit, float stepTop)
        : m_candidates(std::move(candidates)),
          m_radius(radius),
          m_halfSegment(halfSegment),
          m_centerOffset(centerOffset),
          m_cosSlopeLimit(std::cos(std::clamp(slopeLimit, 0.f, 90.f) * math::kDeg2Rad)),
          m_maxStep(std::max(radius * 0.5f, 0.01f)),
          m_stepTop(stepTop) {}

    Vector3 position{0};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Touch> touches;

    void Sweep(const Vector3& delta, Pass pass) {
        const float length = glm::length(delta);
        if (length <= 0.f) {
            if (pass != Pass::Lift) Resolve(pass);
            return;
        }
        const int steps =
            std::clamp(static_cast<int>(std::ceil(length / m_maxStep)), 1, kMaxSubsteps);
        const Vector3 step = delta / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            position += step;
            Resolve(pass);
        }
    }

private:
    Capsule CapsuleHere() const {
        const Vector3 c = position + m_centerOffset;
        return {c - Vector3(0, m_halfSegment, 0), c + Vector3(0, m_halfSegment, 0), m_radius};
    }

    void Resolve(Pass pass) {
        for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
            bool pushed = false;
            for (const Candidate& candidate : m_candidates) {
                const auto contact =
                    physics_detail::CapsulePenetration(CapsuleHere(), candidate.shape);
                if (!contact || contact->depth <= kContactSlop) continue;
                pushed = true;
                const Vector3 n = contact->normal;
                const CollisionFlags kind = n.y > kLevel    ? CollisionFlags::Below
                                            : n.y < -kLevel ? CollisionFlags::Above
                                                            : CollisionFlags::Sides;
                // While lifting, only a ceiling is a real contact.
                if (pass == Pass::Lift && kind != CollisionFlags::Above) {
                    position += n * contact->depth;
                    continue;
                }
                flags = flags | kind;
                Record(candidate, contact->point, n);
                if (Supports(*contact)) {
                    // Walkable ground holds the capsule up instead of sliding it.
                    position.y += contact->depth / n.y;
                } else if (pass == Pass::Side && kind != CollisionFlags::Above) {
                    // Walls and steep ground push straight back: no climbing them.
                    const Vector3 across(n.x, 0.f, n.z);
                    const float acrossLength = glm::length(across);
                    position += acrossLength > 1e-4f
                                    ? across / acrossLength * (contact->depth / acrossLength)
                                    : n * contact->depth;
                } else {
                    position += n * contact->depth;
                }
            }
            if (!pushed) return;
        }
    }

    // Ground that holds the capsule up: walkable at the contact, or the edge
    // of walkable ground no higher than a step above where the move began
    // (the edge's rounded contact alone would slide the capsule off a stair).
    bool Supports(const physics_detail::Penetration& contact) const {
        if (contact.normal.y >= m_cosSlopeLimit) return true;
        return contact.normal.y > kEdgeSupport && contact.surfaceNormal.y >= m_cosSlopeLimit &&
               contact.point.y <= m_stepTop;
    }

    void Record(const Candidate& candidate, const Vector3& point, const Vector3& normal) {
        for (Touch& t : touches) {
            if (t.serial == candidate.serial) {
                t.point = point;
                t.normal = normal;
                return;
            }
        }
        touches.push_back({candidate.collider, candidate.serial, point, normal});
    }

    std::vector<Candidate> m_candidates;
    float m_radius, m_halfSegment;
    Vector3 m_centerOffset;
    float m_cosSlopeLimit;
    float m_maxStep;
    float m_stepTop;
};

}  // namespace

Capsule CharacterController::CapsuleAt(const Vector3& position) const {
    const float radius = std::max(m_radius, 0.f);
    const float half = std::max(m_height * 0.5f - radius, 0.f);
    const Vector3 c = position + m_center;
    return {c - Vector3(0, half, 0), c + Vector3(0, half, 0), radius};
}

Shape CharacterController::WorldShape() const {
    return Shape::MakeCapsule(CapsuleAt(transform()->position()));
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        Log::Warning("<CharacterController>: Move called on the inactive controller of '" + name() +
                     "'");
        return CollisionFlags::None;
    }
    if (!IsFinite(motion)) {
        Log::Warning("<CharacterController>: '" + name() +
                     "' was asked to move by a non-finite amount");
        return m_flags;
    }
    Transform* own = transform();
    const Vector3 start = own->position();
    const Vector3 horizontal(motion.x, 0.f, motion.z);
    const bool lifting =
        isGrounded() && m_stepOffset > 0.f && glm::length(horizontal) > 1e-6f && motion.y <= 0.f;
    const float lift = lifting ? m_stepOffset + kStepSlack : 0.f;

    Bounds region = physics_detail::ShapeBounds(Shape::MakeCapsule(CapsuleAt(start)));
    region.Encapsulate(physics_detail::ShapeBounds(Shape::MakeCapsule(CapsuleAt(start + motion))));
    region.Expand(2.f * (lift + m_radius) + 0.1f);
    std::vector<Candidate> candidates;
    for (Collider* c : PhysicsWorld::Get().LiveColliders()) {
        if (c->isTrigger() || c->transform()->IsChildOf(own)) continue;
        Shape shape = c->WorldShape();
        if (!physics_detail::ShapeBounds(shape).Intersects(region)) continue;
        candidates.push_back({Ref<Collider>(c), c->serial(), shape});
    }

    const Capsule capsule = CapsuleAt(start);
    const float sole = capsule.a.y - capsule.radius;
    Mover mover(std::move(candidates), capsule.radius, (capsule.b.y - capsule.a.y) * 0.5f, m_center,
                m_slopeLimit, sole + std::max(m_stepOffset, 0.f) + kStepSlack);
    mover.position = start;
    mover.Sweep(Vector3(0, lift, 0), Pass::Lift);
    const float lifted = mover.position.y - start.y;
    mover.Sweep(horizontal, Pass::Side);
    mover.Sweep(Vector3(0, motion.y - lifted, 0), Pass::Vertical);

    own->SetPosition(mover.position);
    m_flags = mover.flags;

    const float moveLength = glm::length(motion);
    const Vector3 moveDirection = moveLength > 0.f ? motion / moveLength : Vector3(0);
    // Held so that a handler that destroys this controller at once cannot pull it away mid-loop.
    const auto keepAlive = shared_from_this();
    for (const Touch& touch : mover.touches) {
        Collider* other = touch.collider.Get();
        if (!other) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = other;
        hit.point = touch.point;
        hit.normal = touch.normal;
        hit.moveDirection = moveDirection;
        hit.moveLength = moveLength;
        PhysicsWorld::Send<ControllerHitHandler>(
            *gameObject(), "OnControllerColliderHit",
            [&hit](ControllerHitHandler& h) { h.OnControllerColliderHit(hit); });
        if (!isActiveAndEnabled()) break;  // a handler switched the controller off
    }
    return m_flags;
}

// ---------------------------------------------------------------------------

GameObject* ControllerColliderHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* ControllerColliderHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
