#pragma once
// The ice fall's shake of the main camera: from the pose it had when enabled
// the camera is jolted by random offsets that die away over a hundred frames;
// then the player, held while the ice came down, may move again.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class CameraShake : public engine::Component {
public:
    // The shake's reach at its start, in units; it falls by shakeDecay a frame.
    float shakeIntensity = 0.2f;
    float shakeDecay = 0.002f;
    engine::Vector3 originPosition{0, 0, 0};
    engine::Quaternion originRotation{1, 0, 0, 0};

    float Intensity() const { return m_intensity; }

protected:
    void OnEnable() override;
    // After the follow camera has placed the camera, so that the jolt shows.
    void LateUpdate() override;
    int ExecutionOrder() const override { return 100; }

private:
    float m_intensity = 0.f;
};
