#pragma once
// The physics module. At every physics step (after the components'
// FixedUpdate) it moves the rigid bodies and then senses trigger contacts;
// once per frame, after the physics steps and before Update, it sends the
// pointer events. Colliders and bodies join while enabled on active objects.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PointerEvents.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineModule {
public:
    static PhysicsWorld& Get();

    void OnFixedStep(float fixedDeltaTime) override;
    void OnBeforeUpdate() override;

    void Add(Collider& collider);
    // Ends the collider's trigger contacts at once, with exit callbacks.
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Enabled colliders on active objects, in the order they joined.
    std::vector<Collider*> LiveColliders() const;
    // Every hit of the ray, nearest first (ties by collider creation).
    std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, int layerMask,
                                    QueryTriggers triggers) const;
    // Trigger contacts now held, for tests and debugging.
    int contactCount() const { return static_cast<int>(m_contacts.size()); }

    Vector3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
    PointerEvents::Provider pointerProvider = &PointerEvents::FromInput;

    // Calls `call` on every Handler component of the object (see
    // PhysicsHandlers.h for who receives what).
    template <class Handler, class F>
    static void Send(GameObject& object, const char* step, F&& call);

private:
    struct Contact {
        Ref<Collider> first;  // the lower serial
        Ref<Collider> second;
    };
    using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

    void SenseTriggers();
    static void SendContact(const Contact& contact, const char* step,
                            void (TriggerHandler::*callback)(Collider&));

    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<Rigidbody>> m_bodies;
    std::map<ContactKey, Contact> m_contacts;
    Ref<GameObject> m_hovered;
};

template <class Handler, class F>
void PhysicsWorld::Send(GameObject& object, const char* step, F&& call) {
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return;
    // A copy: a handler may add or remove components.
    const auto components = object.components();
    for (const auto& component : components) {
        if (component->IsDestroyRequested()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            Engine::Current().Guard(*component, step, [&] { call(*handler); });
            if (!object.activeInHierarchy() || object.IsDestroyRequested()) return;
        }
    }
}

}  // namespace engine
