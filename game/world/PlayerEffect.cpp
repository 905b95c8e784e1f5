/*
 * Flies one reused ball object from the staff to a target and reports the hit to whoever polls for
 * it. SetFireBallMoveTo starts the shot, Update moves the ball and counts the time, and
 * FireBallHitObject ends the shot, so a shot nobody polls stays in flight. Outside a shot Update
 * pins ball and fire to this object's position.
 */
#include "game/world/PlayerEffect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/state/SoundPlayer.h"

ENGINE_REGISTER_COMPONENT(PlayerEffect);

namespace {

constexpr const char* kHitSound = "sfx-shoot-hit";
constexpr float kFlightSeconds = 1.f;
constexpr float kHitDistance = 0.5f;

// The guide scene and the hub have a staff without a ball.
bool SceneWithoutBall() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    return scene == "GuideScene" || scene == "LevelS";
}

}  // namespace

void PlayerEffect::Start() {
    m_bSceneWithoutBall = SceneWithoutBall();
    if (m_bSceneWithoutBall) return;
    FireBall = engine::GameObject::Find("Fireball");
    FireEffect = engine::GameObject::Find("FireEffect");
    ShowBall(false);
}

void PlayerEffect::Update() {
    // Comes before the early returns, so a spent explosion is also cleared during a shot.
    RemoveSpentExplosion();
    if (m_bSceneWithoutBall) return;
    if (m_bAttack) {
        fTime += engine::Time::deltaTime();
        if (FireBall && AttackThisObject) {
            const engine::Vector3 from = FireBall->transform()->position();
            const engine::Vector3 to = AttackThisObject->transform()->position();
            // The start point is the ball's present position, not the staff, so the share applies
            // to the way still left: at 0.5 s the ball covers half of the remaining gap in that
            // one frame. A moving target is followed, as its position is read anew.
            FireBall->transform()->SetPosition(engine::math::Lerp(from, to, fTime));
        }
        // Skips the pinning below, which would pull the ball back to the staff in mid-flight.
        return;
    }
    const engine::Vector3 staff = transform()->position();
    if (FireBall) FireBall->transform()->SetPosition(staff);
    if (FireEffect) FireEffect->transform()->SetPosition(staff);
}

void PlayerEffect::SetFireBallMoveTo(engine::GameObject* target) {
    AttackThisObject = target;
    if (!target) {
        // The ball keeps its place and visibility here; Reset is the call that also hides it.
        m_bAttack = false;
        return;
    }
    m_bAttack = true;
    ShowBall(true);
    fTime = 0.f;
}

bool PlayerEffect::FireBallHitObject() {
    engine::GameObject* target = AttackThisObject.Get();
    if (!target) return false;
    const engine::Vector3 at = target->transform()->position();
    // Without a ball only the flight time can end the shot.
    const bool close =
        FireBall && glm::distance(FireBall->transform()->position(), at) < kHitDistance;
    if (fTime < kFlightSeconds && !close) return false;

    m_bAttack = false;
    // With the time back at zero, the next poll can't report the same hit by time again, though
    // the target is still stored.
    fTime = 0.f;
    if (!ExplosionEffect.empty())
        tempEffect = engine::Resources::Instantiate(ExplosionEffect, at, engine::Quaternion(1, 0, 0, 0));
    if (FireBall) FireBall->transform()->SetPosition(transform()->position());
    ShowBall(false);
    SoundPlayer::PlaySound(kHitSound, 1.f);
    return true;
}

void PlayerEffect::SetFireBallActive(bool active) {
    ShowBall(active);
    if (!active) SoundPlayer::PlaySound(kHitSound, 1.f);
}

void PlayerEffect::Reset() {
    AttackThisObject.Reset();
    m_bAttack = false;
    ShowBall(false);
}

void PlayerEffect::ShowBall(bool shown) {
    if (!FireBall) return;
    // Only the renderer is switched, so the hidden ball can still be moved along with the staff.
    if (auto* renderer = FireBall->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

// An explosion goes once its particles have burnt out, so that a long fight
// does not leave one behind per hit.
void PlayerEffect::RemoveSpentExplosion() {
    engine::GameObject* effect = tempEffect.Get();
    if (!effect) return;
    auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    // An effect without a particle system is never removed here.
    if (particles && !particles->IsAlive()) {
        engine::Destroy(effect);
        tempEffect.Reset();
    }
}
