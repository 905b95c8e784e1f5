/*
 * Counts m_fTime up to 1 and scales the intensity by it, clamped because the last frame can
 * overshoot: 1.004 still gives 3.
 */
#include "game/world/LightFade.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

ENGINE_REGISTER_COMPONENT(LightFade);

namespace {
constexpr float kFadeRate = 0.6f;
constexpr float kFullIntensity = 3.f;
}  // namespace

void LightFade::Update() {
    if (m_fTime >= 1.f) return;
    m_fTime += engine::Time::deltaTime() * kFadeRate;
    if (auto* light = GetComponent<engine::Light>())
        light->SetIntensity(kFullIntensity * std::min(m_fTime, 1.f));
}
