#pragma once
// Gives characters their own patch of fog: a copy of the fog template on
// each attach point's object, moved by the point's offset.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

struct EffectAttachPoint {
    engine::Ref<engine::GameObject> obj;
    engine::Vector3 offset{0, 0, 0};
};

class HappyLittleFogMachine : public engine::Component {
public:
    // The fog template's path.
    std::string fogPrefab;
    std::vector<EffectAttachPoint> characterAttachPoint;

protected:
    void Start() override;
};
