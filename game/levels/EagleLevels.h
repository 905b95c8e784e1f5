#pragma once
// What the eagles switch on and off in each level: its interface object
// below "GUI", its splash screen there and its guide follow-up component.

#include <array>
#include <optional>

namespace levels {

struct EagleLevelRow {
    const char* interfaceObject;
    const char* splashScreen;
    const char* guideFollowUp;
};

inline constexpr std::array<EagleLevelRow, 7> kEagleLevels{{
    {"L1GUI", "TheCaveSplashScreen", "TuiTerminateScene"},
    {"L2GUI", "IceCaveSpashScreen", "L2TuiTerminateScene"},
    {"L3GUI", "VencanoCaveSplashScreen", "L3TuiTerminateScene"},
    {"L4GUI", "MoutainCaveSplashScreen", "L4TuiTerminateScene"},
    {"L5GUI", "TheSwampSplashScreen", "L5TuiTerminateScene"},
    {"L6GUI", "TheBridgeSplashScreen", "L6TuiTerminateScene"},
    {"L7GUI", "TheCanyonSplashScreen", "L7TuiTerminateScene"},
}};

// The row of a level 1 to 7; none outside.
inline std::optional<EagleLevelRow> EagleLevel(int level) {
    if (level < 1 || level > 7) return std::nullopt;
    return kEagleLevels[std::size_t(level - 1)];
}

}  // namespace levels
