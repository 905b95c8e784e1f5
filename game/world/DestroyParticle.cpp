/*
 * Polls the particle system and requests the object's destruction once nothing is alive; without a
 * system the object stays.
 */
#include "game/world/DestroyParticle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_COMPONENT(DestroyParticle);

void DestroyParticle::Update() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (particles && !particles->IsAlive(true)) engine::Destroy(gameObject());
}
