#pragma once
// Marks where a map icon's camera stands; it does nothing by itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class iconLocation : public engine::Component {
public:
    engine::Ref<engine::GameObject> CameraTransform;
};
