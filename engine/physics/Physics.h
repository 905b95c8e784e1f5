#pragma once
// Scene queries and global physics settings.
//
// Ray casts:
// - Only enabled colliders on active objects, on a layer of the mask, count.
// - A ray that starts inside a collider (or on its surface, leaving) does not
//   hit it; the landing test from a controller's feet does not find the
//   controller itself.
// - Triggers count when the query says Collide, or says UseGlobal and
//   queriesHitTriggers() is on (the default). A trigger in front of a wall
//   then stops a single ray cast.
// - Raycast gives the nearest hit. RaycastAll gives one hit per collider,
//   nearest first; hits at the same distance come in the order the colliders
//   were created.
// - A negative or NaN maximum distance finds nothing.

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Ref<Collider> colliderRef;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0.f;

    // Null once the collider is gone.
    Collider* collider() const { return colliderRef.Get(); }
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);

    // For rigid bodies; (0, -9.81, 0) unless set.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
