/*
 * Answers game code's input questions by forwarding each one to the InputModule of the current
 * engine. No input state is kept here, and the module is looked up anew on every call. Apart from
 * small conversions, the only logic of its own is the range check in GetTouch.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {
InputModule& Module() {
    return Engine::Current().GetModule<InputModule>();
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Module().KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Module().KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Module().KeyUp(key);
}
bool Input::anyKey() {
    return Module().AnyKeyHeld();
}
bool Input::anyKeyDown() {
    return Module().AnyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return Module().MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Module().MouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Module().MouseUp(button);
}
Vector3 Input::mousePosition() {
    const Vector2 p = Module().mousePosition();
    return {p.x, p.y, 0};
}
bool Input::mousePresent() {
    return Module().mousePresent();
}

int Input::touchCount() {
    return static_cast<int>(Module().touches().size());
}
// The index is a position in this frame's list, not a finger id.
Touch Input::GetTouch(int index) {
    const auto& t = Module().touches();
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("<Input>: no touch at index " + std::to_string(index));
        // The default touch has finger id 0 and phase Began, so it looks like a real one; callers
        // should check the index against touchCount() first.
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    return Module().touches();
}
const std::string& Input::inputString() {
    return Module().inputString();
}

float Input::GetAxis(std::string_view name) {
    return Module().Axis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return Module().AxisRaw(name);
}
bool Input::GetButton(std::string_view name) {
    // The second argument selects the question: 0 for held, 1 for went down this frame, 2 for went
    // up this frame.
    return Module().Button(name, 0);
}
bool Input::GetButtonDown(std::string_view name) {
    return Module().Button(name, 1);
}
bool Input::GetButtonUp(std::string_view name) {
    return Module().Button(name, 2);
}

bool Input::IsPointerOverUiElement(int pointerId) {
    return Module().PointerOverUi(pointerId);
}

}  // namespace engine
