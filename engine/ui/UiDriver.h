#pragma once
// Headless gestures on UI elements, made of scheduled input (InputDriver),
// so they take the same road through the event system as a player's. Each
// returns the number of frames its input spans from the given frame (the
// next one by default); step at least that many frames.

#include <cstdint>
#include <string_view>

#include "engine/core/Types.h"
#include "engine/input/InputDriver.h"

namespace engine {

class Component;
class InputField;

class UiDriver {
public:
    // A press at the element's centre, the release in the frame after.
    static int Click(const Component& element, std::uint64_t frame = InputDriver::kNextFrame);
    // A left-button drag: press at `from`, equal steps over `moveFrames`
    // frames to `to`, release there.
    static int Drag(Vector2 from, Vector2 to, int moveFrames,
                    std::uint64_t frame = InputDriver::kNextFrame);
    // The same, from the element's centre.
    static int DragElement(const Component& element, Vector2 to, int moveFrames,
                           std::uint64_t frame = InputDriver::kNextFrame);
    // Clicks the field, then types the text in the frame after the release;
    // with `submit`, Return ends the edit in that frame.
    static int TypeInto(const InputField& field, std::string_view text, bool submit = true,
                        std::uint64_t frame = InputDriver::kNextFrame);
};

}  // namespace engine
