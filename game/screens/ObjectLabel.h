#pragma once
// A screen label that follows a scene object. The label is a text element
// placed in viewport coordinates, so its own position is the viewport point
// of the followed object.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class ObjectLabel : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{0, 0, 0};
    bool clampToScreen = false;
    float clampBorderSize = 0.05f;
    bool useMainCamera = true;
    engine::Ref<engine::Camera> cameraToUse;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> m_cam;
};
