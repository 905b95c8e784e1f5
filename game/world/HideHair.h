#pragma once
// An avatar model carries every hair style as a child named with "hair";
// only the first stays visible.

#include "engine/core/Component.h"

class HideHair : public engine::Component {
public:
    int numHairStyles = 0;

protected:
    void Awake() override;
};
