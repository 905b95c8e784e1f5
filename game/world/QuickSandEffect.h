#pragma once
// Quicksand that slowly turns: the material's main texture is rotated about
// its centre by one radian a second (the other way with m_bInverseRotation).

#include "engine/core/Component.h"

class QuickSandEffect : public engine::Component {
public:
    bool m_bInverseRotation = false;
    // The turn so far, kept within one full circle of the counter.
    float fRotateDegrees = 0.f;

protected:
    void Update() override;
};
