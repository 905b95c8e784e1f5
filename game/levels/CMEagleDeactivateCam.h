#pragma once
// On the hub's regular camera: switches the main camera off while the eagle
// cutscene `timelineGO` plays (it has its own camera) and this camera back
// on once the cutscene is over.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CMEagleDeactivateCam : public engine::Component {
public:
    engine::Ref<engine::GameObject> timelineGO;

protected:
    void Update() override;
};
