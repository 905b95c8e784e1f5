#pragma once
// Fades the object's light up from 0 to 3 over about 1.67 s, once, from
// the first frame the component runs.

#include "engine/core/Component.h"

class LightFade : public engine::Component {
public:
    float m_fTime = 0.f;

protected:
    void Update() override;
};
