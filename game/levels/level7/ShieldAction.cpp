/*
 * Turns real time into the alpha of one renderer's material. SetShieldOn and SetShieldOff just
 * choose the direction. Update then works out the alpha from the clock each frame, derives the two
 * finished flags from it and writes it over the colour that OnEnable stored.
 */
#include "game/levels/level7/ShieldAction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(ShieldAction);

namespace {

constexpr const char* kShield = "_[id]37090_shield";

engine::Renderer* ShieldRenderer() { return engine::FindOnObject<engine::Renderer>(kShield); }

}  // namespace

void ShieldAction::OnEnable() {
    engine::Renderer* renderer = ShieldRenderer();
    if (auto material = renderer ? renderer->material() : nullptr) m_color = material->color();
}

// Full 10 seconds after m_fShieldAppearTime: at 4 seconds this gives 0.4, which a fade out turns
// into 0.6.
float ShieldAction::FadeAlpha() const {
    return engine::math::Clamp01(0.1f * (engine::Time::realtimeSinceStartup() - m_fShieldAppearTime));
}

void ShieldAction::SetShieldOn() { m_fade = Fade::In; }
void ShieldAction::SetShieldOff() { m_fade = Fade::Out; }

void ShieldAction::ResetShield() {
    m_fade = Fade::None;
    m_alpha = 0.f;
    if (engine::Renderer* renderer = ShieldRenderer()) renderer->SetEnabled(false);
}

void ShieldAction::Update() {
    if (m_fade == Fade::In) m_alpha = FadeAlpha();
    if (m_fade == Fade::Out) m_alpha = 1.f - FadeAlpha();
    // The exact comparisons work because the clamp yields exactly 0 or 1 at its ends. With no fade
    // chosen the alpha is 0, which counts as faded out.
    m_bShieldFadeInFinished = m_alpha == 1.f;
    m_bShieldFadeOutFinished = m_alpha == 0.f;
    engine::Renderer* renderer = ShieldRenderer();
    if (auto material = renderer ? renderer->material() : nullptr) {
        engine::Color faded = m_color;
        faded.a = m_alpha;
        material->SetColor(faded);
    }
}
