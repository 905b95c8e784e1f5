/*
 * Plays the finale as a chain of one-shot steps, each started by the end of the one before. OnGUI
 * runs both fades from game time, swaps the islands while the screen is fully white and calls
 * RaiseShield once the white is gone. Update then waits for the shield's ObjectMovement to report
 * that it is complete and hands the camera to L7CameraRotation. That component has to stay
 * disabled until then, as it starts circling as soon as it runs.
 */
#include "game/levels/level7/L7FinalCutScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/state/FontSizeManager.h"
#include "game/world/CameraMovement.h"
#include "game/world/ObjectMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L7FinalCutScene);

namespace {

// Each fade takes 1 / 0.3, about 3.3 seconds.
constexpr float kFadeRate = 0.3f;
constexpr const char* kWhiteStyle = "FinalCutWhiteScreen";
const engine::Vector3 kCircleStart{3.037f, 2.3f, 3.231f};

// Only the alpha of the current GUI colour is replaced, and it stays replaced afterwards. The
// style is looked up by name, so the skin must be set before this is called.
void DrawWhite(float alpha) {
    engine::Color colour = engine::Gui::color();
    colour.a = alpha;
    engine::Gui::SetColor(colour);
    engine::Gui::Label(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                    static_cast<float>(engine::Screen::height())),
                       "", kWhiteStyle);
}

ObjectMovement* ShieldRise() { return engine::FindOnObject<ObjectMovement>("shield"); }

}  // namespace

void L7FinalCutScene::Start() { FontSizeManager::checkFontSize(m_skin); }

void L7FinalCutScene::OnEnable() { m_fFadeInStartTime = engine::Time::time(); }

void L7FinalCutScene::OnGUI() {
    engine::Gui::SetDepth(0);
    engine::Gui::SetSkin(m_skin);
    const float now = engine::Time::time();
    if (m_bCutsceneFadeInStart) {
        m_fFadeInAlpha = engine::math::Clamp01(kFadeRate * (now - m_fFadeInStartTime));
        DrawWhite(m_fFadeInAlpha);
    }
    // Clamp01 makes the exact comparison work: after 1 second alpha is 0.3, after 3.4 seconds 1.02
    // is cut to 1. The value then stays at 1, because the fade-in no longer updates it, and this
    // branch runs on every later pass.
    if (m_fFadeInAlpha == 1.f) {
        if (m_bCutsceneFadeInStart) {
            MendIsland();
            m_bCutsceneFadeInStart = false;
        }
        // The fade-out is timed from the first fully white pass, so it begins at alpha 1 and
        // uncovers the mended island.
        if (m_bCutsceneFadeOutStart) {
            m_fFadeOutStartTime = now;
            m_bCutsceneFadeOutStart = false;
        }
        // Drawn on, fully clear, until the component is switched off.
        m_fFadeOutAlpha = 1.f - engine::math::Clamp01(kFadeRate * (now - m_fFadeOutStartTime));
        DrawWhite(m_fFadeOutAlpha);
    }
    if (m_fFadeOutAlpha == 0.f && !m_bShieldRaising) RaiseShield();
}

// Swaps renderers only: the broken parts stay active objects, and just the direct children are
// hidden.
void L7FinalCutScene::MendIsland() {
    if (engine::GameObject* broken = engine::GameObject::Find("LevelS_broken")) {
        for (engine::Transform* part : broken->transform()->children()) {
            if (auto* mesh = part->gameObject()->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
        }
    }
    if (auto* mended = engine::FindOnObject<engine::MeshRenderer>("LevelS_fixed")) mended->SetEnabled(true);
}

void L7FinalCutScene::RaiseShield() {
    if (ObjectMovement* rise = ShieldRise()) rise->m_bStartMoving = true;
    m_shieldStartMoving = true;
    if (engine::GameObject* particles = engine::GameObject::Find("Shield Particles")) {
        for (engine::Transform* child : particles->transform()->children()) {
            if (auto* system = child->gameObject()->GetComponent<engine::ParticleSystem>()) system->Play();
        }
    }
    m_bShieldRaising = true;
}

void L7FinalCutScene::Update() {
    if (!m_shieldStartMoving) return;
    ObjectMovement* rise = ShieldRise();
    if (!rise || !rise->m_bMovementComplete) return;
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
        if (auto* follow = camera->GetComponent<CameraMovement>()) follow->m_bFollow = false;
        // The follow is switched off and the camera placed before the circle is enabled, because
        // L7CameraRotation::OnEnable measures its start vector from this position.
        camera->transform()->SetPosition(kCircleStart);
        if (auto* circle = engine::FindOnObject<engine::Component>("Main Camera", "L7CameraRotation"))
            circle->SetEnabled(true);
    }
    // Cleared so that the camera is not put back to the start on every later frame.
    m_shieldStartMoving = false;
}
