#pragma once
// The device screen: size in pixels and dots per inch (settable headlessly).

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
