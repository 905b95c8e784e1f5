#pragma once
// Letterboxing for immediate-mode screens drawn in a 960 x 600 design space:
// the content is scaled to fit the screen and centred along the other axis.
// BeginGUI and EndGUI always come in pairs within one OnGUI.

#include <vector>

#include "engine/core/Types.h"

class GUISizer {
public:
    static inline float WIDTH = 960;
    static inline float HEIGHT = 600;
    static inline std::vector<engine::Matrix4x4> stack;

    static void BeginGUI();
    static void EndGUI();
};
