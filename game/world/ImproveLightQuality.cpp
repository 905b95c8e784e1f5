#include "game/world/ImproveLightQuality.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/math/MathHelpers.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(ImproveLightQuality);

namespace {
// The progress through the programme counts in whole levels of six steps,
// so only the last level reaches the end values.
constexpr int kSteps = 6;
}

void ImproveLightQuality::Start() {
    light = GetComponent<engine::Light>();
}

void ImproveLightQuality::Update() {
    const int stepsDone = Global::CurrentLevelNumber() - 1;
    if (stepsDone < kSteps || !light) return;
    const float t = static_cast<float>(stepsDone / kSteps);
    light->SetColor(engine::math::Lerp(startColour, endColour, t));
    light->SetIntensity(startIntensity + (endIntensity - startIntensity) * t);
}
