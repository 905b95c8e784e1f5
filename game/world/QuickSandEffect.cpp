#include "game/world/QuickSandEffect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(QuickSandEffect);

// The sand's shader reads "_MainTex" as (cos a, sin a, and the offset that
// keeps the texture's centre in place under that turn).
void QuickSandEffect::Update() {
    const float dt = engine::Time::deltaTime();
    fRotateDegrees += m_bInverseRotation ? -dt : dt;
    if (fRotateDegrees > 360.f) fRotateDegrees -= 360.f;
    if (fRotateDegrees < -360.f) fRotateDegrees += 360.f;

    auto* renderer = GetComponent<engine::Renderer>();
    const auto material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    const float a = fRotateDegrees;
    const engine::Vector2 scale = material->mainTextureScale();
    const engine::Vector2 c(0.5f * scale.x, 0.5f * scale.y);
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    material->SetVector("_MainTex", {cosA, sinA, c.x - (cosA - sinA) * c.x, c.y - (cosA + sinA) * c.y});
}
