#pragma once
// The link between the free-look rigs and a real camera: while enabled, it
// places its own object (the camera) at the pose of the enabled rig with the
// highest priority (equal priorities: the one enabled last). When it is
// enabled, or when another rig takes over, it blends from the pose the camera
// has at that moment to the rig's over `blendTime` seconds (eased in and
// out), so a camera handed back from a scripted flight glides back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class FreeLookCamera;

class CameraRigDriver : public Component {
public:
    float blendTime = 1.f;

    // The rig the camera follows now, or null.
    FreeLookCamera* liveRig() const { return m_live.Get(); }
    bool isBlending() const { return m_blendLeft > 0.f; }

    // Places the camera for this frame; run by the camera system.
    void Drive(FreeLookCamera* rig, float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<FreeLookCamera> m_live;
    bool m_restart = true;
    float m_blendLeft = 0.f;
    Vector3 m_fromPosition{0};
    Quaternion m_fromRotation{1, 0, 0, 0};
};

}  // namespace engine
