#pragma once
// Switches the on-screen stick control "MobileSingleStickControl" off and on
// once, in the first frame in which it is active, so that it sets itself up
// for the scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CheckContolActive : public engine::Component {
public:
    bool bValidated = false;
    engine::Ref<engine::GameObject> m_ObjectMobileController;

protected:
    void Update() override;
};
