/*
 * Gathers the mesh colliders of all the engine's objects once at Start, then logs the object name
 * for each unsuitable trigger.
 */
#include "game/state/FindTriangles.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(FindTriangles);

void FindTriangles::Start() {
    // Emptied first, so that the list holds just this run's colliders.
    glist.clear();
    for (engine::GameObject* object : engine::Engine::Current().AllObjects()) {
        for (engine::MeshCollider* collider : object->GetComponents<engine::MeshCollider>())
            glist.push_back(collider);
    }
    for (const auto& collider : glist) {
        if (collider->isTrigger() && !collider->convex()) {
            engine::Log::Info("Found 'triggered' mesh: " + collider->gameObject()->name());
        }
    }
}
