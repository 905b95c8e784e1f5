/*
 * Moves the main camera either through the free-look rig or by writing its pose directly.
 * SetCameraTo and SnapCameraTo store a view and raise m_bCameraLookAt; LateUpdate then switches
 * the rig off, closes in on the view and stops writing once m_bArrivedAtTarget is set. When
 * m_bCameraLookAt is cleared, the next LateUpdate hands the camera to the rig, provided m_bFollow
 * is set and a player is known.
 */
#include "game/world/CameraMovement.h"

#include <algorithm>

#include "engine/camera/CameraRigDriver.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/Links.h"

ENGINE_REGISTER_COMPONENT(CameraMovement);

namespace {
// The flight covers this share of the remaining way per second: an
// exponential approach with no fixed duration.
constexpr float kApproachRate = 1.4f;
constexpr float kArrivalDistance = 0.01f;
}  // namespace

// Starts from the pose the camera has now, so a call during a flight simply redirects it.
void CameraMovement::SetCameraTo(const engine::Vector3& Target, const engine::Vector3& Position) {
    m_vLookAtTarget = Target;
    m_vTargetPosition = Position;
    m_bCameraLookAt = true;
    m_bArrivedAtTarget = false;
}

void CameraMovement::SnapCameraTo(const engine::Vector3& Target, const engine::Vector3& Position) {
    m_vLookAtTarget = Target;
    m_vTargetPosition = Position;
    m_bCameraLookAt = true;
    transform()->SetPosition(Position);
    transform()->LookAt(Target);
    // Left false so that the next LateUpdate runs its flight branch and switches the rig off; with
    // the camera already in place it arrives in that same step.
    m_bArrivedAtTarget = false;
}

// With the default scalers a player at the origin facing along z gets the camera at (0, 0.8, -2),
// looking at (0, 0.5, 0). m_bCameraLookAt is left alone, so a flight under way goes on from here.
void CameraMovement::SnapBackToPlayer() {
    engine::GameObject* player = PlayerTransform.Get();
    if (!player) return;
    const engine::Transform* p = player->transform();
    transform()->SetPosition(p->position() - p->forward() * ForwardScaler + p->up() * UpScaler);
    transform()->LookAt(p->position() + p->up() * LookAtScaler);
}

void CameraMovement::CamInverted() {
    // The settings toggle stores 0 for "on", like the screen's other toggles.
    const bool inverted = !engine::Prefs::HasKey("playerprefs_CamInverted") ||
                          engine::Prefs::GetInt("playerprefs_CamInverted") == 0;
    if (engine::FreeLookCamera* rig = keyboardAndMouseCamera.Get())
        rig->xAxis.invertInput = inverted;
}

void CameraMovement::SetPlayerTransform(engine::Transform* player) {
    PlayerTransform = player ? player->gameObject() : nullptr;
}

void CameraMovement::OnEnable() {
    engine::Ref<CameraMovement> self(this);
    m_invertListener = SettingsCanvasEvents::CameraInverted.Subscribe([self] {
        if (CameraMovement* live = self.Get()) live->CamInverted();
    });
}

void CameraMovement::OnDisable() {
    SettingsCanvasEvents::CameraInverted.Unsubscribe(m_invertListener);
    m_invertListener = 0;
}

void CameraMovement::LateUpdate() {
    if (m_bCameraLookAt) {
        if (m_bArrivedAtTarget) return;  // holding the view
        SwitchRig(false, nullptr);
        const float dt = engine::Time::deltaTime();
        engine::Transform* self = transform();
        const engine::Quaternion look =
            engine::math::LookRotation(m_vLookAtTarget - self->position());
        // Both steps are capped at 1 so that a long frame lands on the view instead of passing it.
        // At 60 frames a second the turn covers 0.1 of the rest per frame, the move about 0.023.
        self->SetRotation(glm::slerp(self->rotation(), look, std::min(dt * m_fDamping, 1.f)));
        const engine::Vector3 position =
            glm::mix(self->position(), m_vTargetPosition, std::min(dt * kApproachRate, 1.f));
        self->SetPosition(position);
        // The approach only nears its goal, so the last hundredth of a unit is closed in one go.
        if (glm::distance(position, m_vTargetPosition) < kArrivalDistance) {
            m_bArrivedAtTarget = true;
            self->SetPosition(m_vTargetPosition);
            self->LookAt(m_vLookAtTarget);
        }
        return;
    }
    if (m_bFollow && PlayerTransform) SwitchRig(true, PlayerTransform.Get());
}

// The rig is switched every frame rather than on change: the flight and
// other scripts may have touched it in between, and the driver blends from
// the camera's pose of the moment on its own.
void CameraMovement::SwitchRig(bool on, engine::GameObject* player) {
    // The player is dereferenced when the rig goes on, so it must not be null then; LateUpdate
    // tests it first.
    if (engine::FreeLookCamera* rig = keyboardAndMouseCamera.Get()) {
        rig->gameObject()->SetActive(on);
        if (on) {
            rig->SetFollow(player->transform());
            rig->SetLookAt(player->transform()->Find("HeadTarget"));
        } else {
            rig->SetFollow(nullptr);
            rig->SetLookAt(nullptr);
        }
    }
    if (auto* driver = GetComponent<engine::CameraRigDriver>()) driver->SetEnabled(on);
}
