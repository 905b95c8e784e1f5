#pragma once
// Shows the touch controls only while the player may move: a statement box
// on screen or a freeze hides them.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MobileControlEnabler : public engine::Component {
public:
    engine::Ref<engine::GameObject> moveImage;
    engine::Ref<engine::GameObject> rotateImage;
    engine::Ref<engine::GameObject> jumpImage;

protected:
    void Update() override;
};
