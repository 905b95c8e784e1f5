#pragma once
// The follow camera on "Main Camera". Every frame it either lets the
// free-look rig follow the player, or flies the camera itself to a view
// that a conversation, a level script or an exercise asked for and holds
// that view until someone clears m_bCameraLookAt.

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class CameraMovement : public engine::Component, public CameraMovementLink {
public:
    // The followed player; set by Global::GetPlayer whenever it finds one.
    engine::Ref<engine::GameObject> PlayerTransform;
    engine::Ref<engine::FreeLookCamera> keyboardAndMouseCamera;
    // The pose SnapBackToPlayer puts the camera in, relative to the player.
    float UpScaler = 0.8f;
    float ForwardScaler = 2.f;
    float LookAtScaler = 0.5f;
    bool m_bFollow = false;
    // Flying to or holding the view of the last SetCameraTo or SnapCameraTo;
    // other components clear it to give the camera back to the player.
    bool m_bCameraLookAt = false;
    // Rate of the flight's turning, per second.
    float m_fDamping = 6.f;
    engine::Vector3 m_vLookAtTarget{0, 0, 0};
    engine::Vector3 m_vTargetPosition{0, 0, 0};
    bool m_bArrivedAtTarget = false;

    void SetCameraTo(const engine::Vector3& Target, const engine::Vector3& Position) override;
    void SnapCameraTo(const engine::Vector3& Target, const engine::Vector3& Position) override;
    void SnapBackToPlayer() override;
    // Listener of the settings screen's invert toggle.
    void CamInverted();

    void SetPlayerTransform(engine::Transform* player) override;
    void SetCameraLookAt(bool lookAt) override { m_bCameraLookAt = lookAt; }
    bool CameraLookAt() const override { return m_bCameraLookAt; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SwitchRig(bool on, engine::GameObject* player);
    int m_invertListener = 0;
};
