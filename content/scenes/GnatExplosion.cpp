// "Gnat Explosion": the short burst copied where a gnat turns into a Tavik.

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"

namespace {

void BuildGnatExplosion(engine::GameObject& root) {
    auto* burst = root.AddComponent<engine::ParticleSystem>();
    burst->main().duration = 0.5f;
    burst->main().loop = false;
    burst->main().startLifetime = 0.8f;
    burst->main().playOnAwake = false;
    burst->emission().rateOverTime = 60.f;
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate("Gnat Explosion", BuildGnatExplosion);
    return true;
}();

}  // namespace
