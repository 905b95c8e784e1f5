#pragma once
// The line and voice times of an older barrel Tavik; nothing reads them.

#include <string>

#include "engine/core/Component.h"

class BarrelTavik : public engine::Component {
public:
    std::string Line;
    float StartTime = 0.f;
    float EndTime = 0.f;
};
