#pragma once
// A draggable element of an immediate-mode screen: where it lives, where it
// is now, and the words it carries.

#include <string>
#include <utility>

#include "engine/core/Types.h"

struct DraggableObject {
    DraggableObject(const engine::Rect& rect, std::string words)
        : original(rect), movable(rect), words(std::move(words)) {}
    DraggableObject(const engine::Rect& home, const engine::Rect& current, std::string words)
        : original(home), movable(current), words(std::move(words)) {}
    DraggableObject(const engine::Rect& home, const engine::Rect& current)
        : original(home), movable(current) {}

    // The element's home rectangle.
    engine::Rect original;
    // Its rectangle now.
    engine::Rect movable;
    std::string words;
};
