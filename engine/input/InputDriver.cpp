/*
 * Turns calls for key, mouse, touch and text input into InputAction records and hands them to the
 * current engine's InputModule, which applies them when their frame begins. No input state is kept
 * here, so readers see no change until then. Taps, clicks and drags are built from the single-step
 * calls, after fixing the starting frame number that their later steps count from.
 */
#include "engine/input/InputDriver.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {

InputModule& Module() {
    return Engine::Current().GetModule<InputModule>();
}

// kNextFrame is 0, a marker and not a frame to count from, so it is replaced here; other numbers
// pass unchanged, and the module raises past ones.
std::uint64_t Resolve(std::uint64_t frame) {
    return frame == InputDriver::kNextFrame ? InputDriver::NextFrame() : frame;
}

void Schedule(InputAction::Kind kind, std::uint64_t frame, auto&& fill) {
    InputAction a;
    a.kind = kind;
    a.frame = Resolve(frame);
    fill(a);
    Module().Schedule(std::move(a));
}

}  // namespace

std::uint64_t InputDriver::NextFrame() {
    return Engine::Current().clock().frameCount + 1;
}

void InputDriver::PressKey(KeyCode key, std::uint64_t frame) {
    Schedule(InputAction::Kind::KeyDown, frame, [&](InputAction& a) { a.key = key; });
}

void InputDriver::ReleaseKey(KeyCode key, std::uint64_t frame) {
    Schedule(InputAction::Kind::KeyUp, frame, [&](InputAction& a) { a.key = key; });
}

void InputDriver::TapKey(KeyCode key, std::uint64_t frame) {
    // Resolved before use: with the raw marker, f + 1 would be 1, which the module raises to the
    // next frame, putting press and release together.
    const std::uint64_t f = Resolve(frame);
    PressKey(key, f);
    ReleaseKey(key, f + 1);
}

void InputDriver::MoveMouse(Vector2 position, std::uint64_t frame) {
    Schedule(InputAction::Kind::MouseMove, frame, [&](InputAction& a) { a.position = position; });
}

void InputDriver::PressMouse(Vector2 position, std::uint64_t frame, int button) {
    Schedule(InputAction::Kind::MouseDown, frame, [&](InputAction& a) {
        a.position = position;
        a.button = button;
    });
}

void InputDriver::ReleaseMouse(Vector2 position, std::uint64_t frame, int button) {
    Schedule(InputAction::Kind::MouseUp, frame, [&](InputAction& a) {
        a.position = position;
        a.button = button;
    });
}

void InputDriver::Click(Vector2 position, std::uint64_t frame, int button) {
    const std::uint64_t f = Resolve(frame);
    PressMouse(position, f, button);
    ReleaseMouse(position, f + 1, button);
}

int InputDriver::Drag(Vector2 from, Vector2 to, int moveFrames, std::uint64_t frame) {
    const std::uint64_t f = Resolve(frame);
    if (moveFrames < 1) moveFrames = 1;
    PressMouse(from, f);
    // With f = 10 and moveFrames = 4: press at 10, moves at 11 to 14 with t = 0.25, 0.5, 0.75 and
    // 1, release at 15, returning 6.
    for (int i = 1; i <= moveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        MoveMouse(from + (to - from) * t, f + static_cast<std::uint64_t>(i));
    }
    ReleaseMouse(to, f + static_cast<std::uint64_t>(moveFrames) + 1);
    return moveFrames + 2;
}

void InputDriver::BeginTouch(int fingerId, Vector2 position, std::uint64_t frame) {
    Schedule(InputAction::Kind::TouchBegin, frame, [&](InputAction& a) {
        a.fingerId = fingerId;
        a.position = position;
    });
}

void InputDriver::MoveTouch(int fingerId, Vector2 position, std::uint64_t frame) {
    Schedule(InputAction::Kind::TouchMove, frame, [&](InputAction& a) {
        a.fingerId = fingerId;
        a.position = position;
    });
}

void InputDriver::EndTouch(int fingerId, std::uint64_t frame) {
    Schedule(InputAction::Kind::TouchEnd, frame, [&](InputAction& a) { a.fingerId = fingerId; });
}

void InputDriver::TypeText(std::string_view text, std::uint64_t frame) {
    // Copied because the action outlives this call, while the caller's view may not.
    Schedule(InputAction::Kind::Text, frame, [&](InputAction& a) { a.text = std::string(text); });
}

void InputDriver::ClearScheduled() {
    Module().ClearScheduled();
}

}  // namespace engine
