/*
 * Starts a gnat's burst and later disposes of it. The caller keeps the reference from BurstGnat
 * and passes it to RemoveSpentBurst again and again until that empties it.
 */
#include "game/exercises/GnatExplosion.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/SoundPlayer.h"

namespace exercises {

namespace {
// A burst younger than this has not started to emit yet.
constexpr float kBurstWarmUp = 0.1f;
}  // namespace

engine::Ref<engine::GameObject> BurstGnat(const engine::Vector3& at) {
    // The pop is played even when no copy of the effect can be made.
    SoundPlayer::PlaySound("sfx-pop", 1.f);
    engine::GameObject* effect = engine::Resources::Instantiate("Gnat Explosion", at, engine::Quaternion(1, 0, 0, 0));
    if (!effect) return {};
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    return effect;
}

void RemoveSpentBurst(engine::Ref<engine::GameObject>& effect) {
    engine::GameObject* burst = effect.Get();
    if (!burst) return;
    auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>(true);
    // A burst that has not emitted yet has no live particle either, so without the age test it
    // could be destroyed as it starts.
    if (particles && particles->time() >= kBurstWarmUp && !particles->IsAlive()) {
        engine::Destroy(burst);
        effect.Reset();
    }
}

engine::Vector3 PositionOf(const engine::GameObject* object) {
    return object ? object->transform()->position() : engine::Vector3(0, 0, 0);
}

}  // namespace exercises
