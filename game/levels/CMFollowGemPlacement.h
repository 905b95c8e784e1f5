#pragma once
// The camera switch of the gem-placement cutscene: while the cutscene
// `timeline` runs, the main camera is off and the player held; once it has
// ended, the main camera comes back, the cutscene's own camera `camera2` is
// put back and switched off, and the player is freed (the first time only).

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerMovement;

class CMFollowGemPlacement : public engine::Component {
public:
    engine::Ref<engine::GameObject> timeline;
    engine::Ref<engine::Camera> camera2;
    engine::Ref<PlayerMovement> _pMovemenrRef;
    bool bMovementSet = false;

protected:
    void Start() override;
    void Update() override;

private:
    // The main camera this switched off: once off, the platform no longer
    // reports it as the main camera, so it is remembered to switch it back.
    engine::Ref<engine::Camera> m_mainCamera;
};
