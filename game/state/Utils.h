#pragma once
// Small value routines shared by the screens.

#include <string_view>

#include "engine/core/Types.h"

class Utils {
public:
    // The offset of item `index` among `count` items laid out `gap` apart:
    // an even count is centred on 0, an odd one sits half a gap off centre.
    static float DistributeEqually(int count, int index, float gap);
    static int ZeroToOneAndOneToZero(int value);
    // Reads "RGBA(r, g, b, a)". Text without four numbers gives opaque white.
    static engine::Color StringToColour(std::string_view text);
};
