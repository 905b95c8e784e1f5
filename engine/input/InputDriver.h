#pragma once
// Headless input: a test or a script says what is pressed, held, clicked,
// dragged or typed in which frame. Frames are numbered like
// Time::frameCount(): the frame a Step() is about to run is frameCount() + 1,
// which is what kNextFrame (the default) means. An action for a frame that
// has already run is applied at the next frame.
//
//   InputDriver::PressKey(KeyCode::Space);            // held from the next frame on
//   InputDriver::ReleaseKey(KeyCode::Space, frame + 3);
//   InputDriver::Click({100, 200});                   // press next frame, release the one after

#include <cstdint>
#include <string_view>

#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputDriver {
public:
    static constexpr std::uint64_t kNextFrame = 0;
    static std::uint64_t NextFrame();

    static void PressKey(KeyCode key, std::uint64_t frame = kNextFrame);
    static void ReleaseKey(KeyCode key, std::uint64_t frame = kNextFrame);
    // Down in that frame, up in the frame after.
    static void TapKey(KeyCode key, std::uint64_t frame = kNextFrame);

    static void MoveMouse(Vector2 position, std::uint64_t frame = kNextFrame);
    static void PressMouse(Vector2 position, std::uint64_t frame = kNextFrame, int button = 0);
    static void ReleaseMouse(Vector2 position, std::uint64_t frame = kNextFrame, int button = 0);
    // Pressed at the position in that frame, released there in the frame after.
    static void Click(Vector2 position, std::uint64_t frame = kNextFrame, int button = 0);
    // Left button: pressed at `from` in that frame, moved in equal steps over
    // the next `moveFrames` frames to `to`, released there in the frame after.
    // Returns the number of frames the gesture spans (moveFrames + 2).
    static int Drag(Vector2 from, Vector2 to, int moveFrames, std::uint64_t frame = kNextFrame);

    static void BeginTouch(int fingerId, Vector2 position, std::uint64_t frame = kNextFrame);
    static void MoveTouch(int fingerId, Vector2 position, std::uint64_t frame = kNextFrame);
    static void EndTouch(int fingerId, std::uint64_t frame = kNextFrame);

    // Characters typed in that frame, each also a key-down event of the
    // interface passes; "\b" is a backspace and "\n" Return.
    static void TypeText(std::string_view text, std::uint64_t frame = kNextFrame);

    static void ClearScheduled();
};

}  // namespace engine
