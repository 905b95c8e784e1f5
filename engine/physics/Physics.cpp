/*
 * A static front for the physics world: ray casts, gravity and the trigger setting are all passed
 * on to the single PhysicsWorld, which holds the state. The ray cast overloads funnel into one
 * function that asks for all hits and keeps the first. Pointer input is sampled here too, from
 * touch or mouse, and a provider for it can be stored in the world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The three accessors go through the collider, so each gives null when the hit has none.
GameObject* RaycastHit::gameObject() const {
    return collider() ? collider()->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider() ? collider()->transform() : nullptr;
}
// Can be null even for a hit with a collider, when neither its object nor a parent has a body.
Rigidbody* RaycastHit::rigidbody() const {
    return collider() ? collider()->attachedRigidbody() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    const auto hits = PhysicsWorld::Get().CastRay(ray, maxDistance, layerMask, triggers);
    // On a miss `hit` keeps whatever the caller had in it.
    if (hits.empty()) return false;
    // Relies on CastRay's order: the first entry is the one reported, so changing that order
    // changes what every single-hit cast returns.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggers triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    return PhysicsWorld::Get().CastRay(ray, maxDistance, layerMask, triggers);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

void PointerEvents::SetProvider(Provider provider) {
    PhysicsWorld::Get().pointerProvider = std::move(provider);
}
PointerSample PointerEvents::FromInput() {
    PointerSample sample;
    // A touch takes precedence over the mouse, and only the first one counts. This branch leaves
    // `present` at its default.
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        sample.position = touch.position;
        // True only in the frame the touch begins, matching GetMouseButtonDown in the mouse
        // branch.
        sample.pressedThisFrame = touch.phase == TouchPhase::Began;
        return sample;
    }
    const Vector3 mouse = Input::mousePosition();
    sample.position = {mouse.x, mouse.y};
    sample.pressedThisFrame = Input::GetMouseButtonDown(0);
    sample.present = Input::mousePresent();
    return sample;
}

void PointerEvents::ClearProvider() {
    PhysicsWorld::Get().pointerProvider = nullptr;
}

}  // namespace engine
