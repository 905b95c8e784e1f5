#pragma once
// What the retained UI shows at this moment, as records a test or the runner
// can read: every visible text and image under a live root canvas, canvases
// in sorting order, elements in hierarchy order (parents before children,
// children in sibling order), which is the order they are drawn in.

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

struct UiDrawRecord {
    enum class Kind { Text, Image };
    Kind kind = Kind::Text;
    std::string object;   // the element's object name
    Rect rect;            // screen pixels, bottom-left origin
    std::string text;     // texts only
    std::string texture;  // images with a sprite only
    Color color;          // alpha as shown, canvas groups included
    int fontSize = 0;     // texts only
};

std::vector<UiDrawRecord> UiDrawRecords();

// The first visible text containing `fragment`, or null.
const UiDrawRecord* FindUiText(const std::vector<UiDrawRecord>& records,
                               const std::string& fragment);

}  // namespace engine
