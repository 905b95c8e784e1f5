/*
 * Derives world poses from local ones and keeps the parent and child links consistent. Only the
 * local position, rotation and scale are stored, so world reads climb the parent chain on each
 * call and world setters convert back into the parent's space. Nothing is cached, so moving a
 * parent moves its descendants without any update step. Reparenting changes both sides of the
 * link, then tells the engine if the object's active state in the hierarchy changed.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(math::Euler(d)); }
Vector3 Transform::localEulerAngles() const { return math::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { m_localRotation = math::Euler(d); }

// Multiplies scales per axis up the chain and ignores rotation: a parent at 2 and a child at 3
// give 6.
Vector3 Transform::lossyScale() const {
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

Vector3 Transform::forward() const { return rotation() * math::kForward; }
Vector3 Transform::right() const { return rotation() * math::kRight; }
Vector3 Transform::up() const { return rotation() * math::kUp; }
void Transform::SetForward(const Vector3& d) { SetRotation(math::LookRotation(d, math::kUp)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    // Read right to left: scale, then rotate, then translate. Unrotated, with scale 2 and position
    // (5,0,0), the point (1,0,0) becomes (7,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                      glm::scale(Matrix4x4(1.f), m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

// In Self space the delta is turned by the rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (space == Space::Self) {
        m_localRotation = glm::normalize(m_localRotation * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    // An axis of almost no length cannot be normalised, so the call leaves the pose alone.
    if (glm::length(axis) < 1e-6f) return;
    const Quaternion q = glm::angleAxis(degrees * math::kDeg2Rad, glm::normalize(axis));
    // The offset from the pivot is turned, then added back: 90 degrees about an axis at right
    // angles to the offset keeps the distance and moves the object a quarter circle.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, up));
}

// Leaves the local pose untouched, so the caller must restore the world pose if it should stay.
void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from this transform's own subtree: the loop it would create would keep
    // root() and the recursive world reads from ever ending.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values depend on the parent chain, so they are read before the link changes.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = m_gameObject->activeInHierarchy();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.f);
        // Divides out the new parent's scale: world scale 3 under a parent at 2 becomes 1.5
        // locally. An axis where the parent's scale is 0 takes the world value instead of dividing
        // by zero.
        m_localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    if (wasActive != m_gameObject->activeInHierarchy() && Engine::HasCurrent()) {
        Engine::Current().RefreshActivation(*m_gameObject);
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[index];
}

// Takes one path segment per pass: "A/B" finds child A, then B below it. The first sibling with a
// matching name wins, and the search does not go back to try a later one of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->m_gameObject->name() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // Still at the start only when the path was empty, which counts as no match.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    // Removal comes first, so the index refers to the list without this transform: in A, B, C,
    // moving A to 2 gives B, C, A.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // childCount() is one past the last valid slot once this transform is taken out, and the clamp
    // brings it back to the end.
    if (m_parent) SetSiblingIndex(m_parent->childCount());
}

}  // namespace engine
