#pragma once
// The closing camera circle about the risen shield, on "Main Camera": the
// camera chases a point that circles the shield until it has come almost
// all the way round, then the player walks to the mentor for the last talk.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class L7CameraRotation : public engine::Component {
public:
    // The point the camera chases about the shield.
    engine::Ref<engine::GameObject> cameraTarget;
    // Shield position minus the camera's, at the start and now.
    engine::Vector3 m_vStartVector{0, 0, 0};
    engine::Vector3 m_vCurrentVector{0, 0, 0};
    // Degrees between them.
    float fAngleRotated = 0.f;
    bool m_bCameraCanRotate = true;
    bool m_bCameraIsRotating = false;
    bool m_bMovingToPoint = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Circle();
    void EndCircle();
    void MeetMentor();
};
