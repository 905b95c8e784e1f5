/*
 * Advances one shared angle each frame and gives the material two layer matrices built from it
 * with opposite signs.
 */
#include "game/world/WaterEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(WaterEffect);

namespace {

// A texture coordinate is scaled by the tiling first, then turned, then shifted by the offset.
engine::Matrix4x4 Layer(const engine::Vector2& offset, float degrees, const engine::Vector2& tiling) {
    return engine::math::TRS({offset.x, offset.y, 0}, engine::math::Euler(0, 0, degrees),
                             {tiling.x, tiling.y, 0});
}

}  // namespace

void WaterEffect::Update() {
    // At the default Speed of 3, ten seconds add 30 degrees: the layers stand at 30 and -30.
    AccumulatedTime += engine::Time::deltaTime() * Speed;
    auto* renderer = GetComponent<engine::Renderer>();
    const auto material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    material->SetMatrix("_Matrix1", Layer(Offset[0], AccumulatedTime, tiling[0]));
    material->SetMatrix("_Matrix2", Layer(Offset[1], -AccumulatedTime, tiling[1]));
}
