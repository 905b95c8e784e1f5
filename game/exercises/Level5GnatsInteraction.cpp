/*
 * Circles a gnat around "GnatTavikMiniGame" while Active is set, and removes it in two steps:
 * SetInactive starts the burst, and Update hides the gnat once the burst has stopped.
 */
#include "game/exercises/Level5GnatsInteraction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_COMPONENT(Level5GnatsInteraction);

namespace {

// A full circle takes 18 seconds, whatever the frame rate.
constexpr float kDegreesPerSecond = 20.f;

engine::ParticleSystem* Burst(engine::GameObject& gnat) {
    engine::Transform* child = gnat.transform()->Find("Gnat Explosion");
    return child ? child->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void Level5GnatsInteraction::Update() {
    if (Active) {
        if (engine::GameObject* centre = engine::GameObject::Find("GnatTavikMiniGame"))
            transform()->RotateAround(centre->transform()->position(), {0, 1, 0},
                                      kDegreesPerSecond * engine::Time::deltaTime());
    }
    if (!bPlayedParticle) return;
    engine::ParticleSystem* burst = Burst(*gameObject());
    // A gnat without a burst is hidden at the next update.
    if (!burst || !burst->isPlaying()) gameObject()->SetActive(false);
}

void Level5GnatsInteraction::SetInactive() {
    // A repeated call must not restart the burst, which would delay the hiding.
    if (bPlayedParticle) return;
    if (engine::ParticleSystem* burst = Burst(*gameObject())) burst->Play();
    bPlayedParticle = true;
}
