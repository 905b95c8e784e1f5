/*
 * Declares the node of the scene hierarchy, which pairs a local pose with links to a parent,
 * children and the owning object. World-space accessors are computed from the local pose and the
 * parent chain, while the local ones read or write the fields directly. SetParent and the sibling
 * calls are the public ways to change the links, and the sibling order is the order of the
 * children vector.
 */
#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// the ordered list of its children.

#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class GameObject;

// Says whose axes a delta or turn is given in: the world's or the transform's own.
enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject* owner) : m_gameObject(owner) {}
    // Parents and children refer to a transform by address, so a copy would have links that no
    // other node knows of.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return m_gameObject; }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; }

    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Quaternion localRotation() const { return m_localRotation; }
    // Normalised on entry, since the rotation maths here expects unit quaternions.
    void SetLocalRotation(const Quaternion& q) { m_localRotation = glm::normalize(q); }

    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; }
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

    // Hierarchy. SetParent keeps the world pose unless told otherwise.
    Transform* parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A live view of the list: reparenting or reordering a child changes it, so a loop that does
    // either should walk a copy.
    const std::vector<Transform*>& children() const { return m_children; }
    // A direct child by name, or a path "A/B/C" below this one; inactive
    // children count. Null when nothing matches.
    Transform* Find(std::string_view path) const;
    // Also true for the transform itself, which SetParent's check against loops can rely on; false
    // for null.
    bool IsChildOf(const Transform* other) const;
    // A transform without a parent reports 0, and setting its index does nothing.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Engine;
    void DetachFromParent();

    // The links are plain pointers, and this class deletes none of them.
    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{0, 0, 0};
    // The real part comes first, so this is no rotation.
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1, 1, 1};
};

}  // namespace engine
