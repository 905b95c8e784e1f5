#pragma once
// A colour written as comma-separated numbers.

#include <string_view>

#include "engine/core/Types.h"

class ColorExtensions {
public:
    // "r,g,b,a" as decimal numbers; with fewer than four numbers, opaque white.
    static engine::Color ParseColor(std::string_view text);
};
