#pragma once
// What game code reads of the player's input, sampled once at the start of
// every frame (InputModule). Keys, buttons and touches report "went down" and
// "went up" for exactly the frame in which that happened.
//
// Pointer positions are screen pixels with the origin at the bottom-left
// corner (the immediate-mode GUI turns them to its top-left origin itself).
//
// Engine axes and buttons, with their keys:
//   "Horizontal"  Left/Right arrows, A/D      smoothed (see below)
//   "Vertical"    Down/Up arrows, S/W         smoothed
//   "CameraX"     Q/E (looking left/right)    smoothed
//   "Mouse X"     mouse movement x this frame, 0.1 per pixel
//   "Mouse Y"     mouse movement y this frame, 0.1 per pixel
//   "Jump"        Space
//   "Fire1"       Left Control, left mouse button
//   "Pause"       Escape
// A key axis moves toward its target (-1, 0, 1) at 3 units per second of
// unscaled time, falls back to 0 at 3 units per second when released, and
// snaps to 0 first when the direction reverses; GetAxisRaw reads the target.
//
// Virtual axes and buttons (VirtualInput.h) of the same name are merged into
// the engine's: an axis reads whichever of the two has the larger magnitude
// (the engine's on a tie), a button is held when either is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels, bottom-left origin
    Vector2 deltaPosition{0, 0};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left, primary), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // z is 0
    // True once any mouse input has arrived (a touch-only device has none).
    static bool mousePresent();

    // Touches in the order their fingers went down; an ended touch is
    // reported for the frame in which it ended, then dropped.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The text typed this frame ("\b" for a backspace, "\n" for Return).
    static const std::string& inputString();

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Whether the mouse (pointerId -1) or the touch with that finger id lies
    // over an element of the retained UI toolkit; false when no UI exists.
    static bool IsPointerOverUiElement(int pointerId = -1);
};

}  // namespace engine
