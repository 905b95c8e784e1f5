#pragma once
// The global source of the look axes that drive the free-look rig: a
// function from an axis name to its value this frame. One source for the
// whole engine; installing a new one replaces the old. Without a source every
// axis reads 0.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class LookAxes {
public:
    using Source = std::function<float(const std::string& axisName)>;

    static void SetSource(Source source);
    static void ClearSource();
    static bool HasSource();
    static float Get(const std::string& axisName);
};

}  // namespace engine
