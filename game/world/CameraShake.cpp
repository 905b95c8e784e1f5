#include "game/world/CameraShake.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(CameraShake);

namespace {

// A decay that lands a hair above zero still ends the shake in that frame.
constexpr float kSpent = 1e-5f;
// The turn is jolted by a fifth of the reach of the move.
constexpr float kRotationShare = 0.2f;

float Jolt(float reach) { return engine::Random::Range(-reach, reach); }

}  // namespace

void CameraShake::OnEnable() {
    originPosition = transform()->position();
    originRotation = transform()->rotation();
    m_intensity = shakeIntensity;
}

void CameraShake::LateUpdate() {
    if (m_intensity > kSpent) {
        transform()->SetPosition(originPosition + engine::Random::insideUnitSphere() * m_intensity);
        const float turn = m_intensity * kRotationShare;
        engine::Quaternion jolted = originRotation;
        jolted.x += Jolt(turn);
        jolted.y += Jolt(turn);
        jolted.z += Jolt(turn);
        jolted.w += Jolt(turn);
        transform()->SetRotation(glm::normalize(jolted));
        m_intensity -= shakeDecay;
    }
    if (m_intensity > kSpent) return;
    if (engine::GameObject* player = Global::GetPlayer()) {
        if (auto* movement = player->GetComponent<PlayerMovement>()) movement->SetMovement(true, "CameraShake");
    }
    SetEnabled(false);
}
