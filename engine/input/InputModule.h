#pragma once
// The input area's frame hook. Headless, nothing is read from a device: the
// state comes from actions scheduled for a frame (InputDriver.h). At the
// start of each frame (OnFrameBegin) the module clears last frame's
// went-down/went-up flags, drops ended touches, applies every action due by
// this frame in the order it was scheduled, then updates the axes.
//
// The frame's input events (mouse down, mouse up, key down, typed
// characters), in that same order, are kept for the immediate-mode GUI,
// which runs one event pass per event.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

namespace engine {

struct InputEvent {
    enum class Type { MouseDown, MouseUp, KeyDown };
    Type type = Type::KeyDown;
    int button = 0;               // MouseDown, MouseUp
    Vector2 position{0, 0};       // the pointer, bottom-left origin
    KeyCode key = KeyCode::None;  // KeyDown of a key
    char32_t character = 0;       // KeyDown of a typed character
};

// One scheduled change of the input state.
struct InputAction {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        TouchBegin,
        TouchMove,
        TouchEnd,
        Text
    };
    Kind kind = Kind::KeyDown;
    std::uint64_t frame = 0;
    KeyCode key = KeyCode::None;
    int button = 0;
    int fingerId = 0;
    Vector2 position{0, 0};
    std::string text;
};

class InputModule : public EngineModule {
public:
    InputModule();
    int Priority() const override { return -1000; }  // before every other area
    void OnFrameBegin() override;

    void Schedule(InputAction action);
    void ClearScheduled() { m_scheduled.clear(); }
    int ScheduledCount() const { return static_cast<int>(m_scheduled.size()); }

    // --- state of the current frame ---
    bool KeyHeld(KeyCode key) const { return m_keyHeld[Index(key)]; }
    bool KeyDown(KeyCode key) const { return m_keyDown[Index(key)]; }
    bool KeyUp(KeyCode key) const { return m_keyUp[Index(key)]; }
    bool AnyKeyHeld() const;
    bool AnyKeyDown() const;
    bool MouseHeld(int button) const { return ValidButton(button) && m_mouseHeld[button]; }
    bool MouseDown(int button) const { return ValidButton(button) && m_mouseDown[button]; }
    bool MouseUp(int button) const { return ValidButton(button) && m_mouseUp[button]; }
    Vector2 mousePosition() const { return m_mousePosition; }
    Vector2 mouseDelta() const { return m_mousePosition - m_previousMousePosition; }
    bool mousePresent() const { return m_mousePresent; }
    const std::vector<Touch>& touches() const { return m_touches; }
    const Touch* FindTouch(int fingerId) const;
    const std::string& inputString() const { return m_inputString; }
    const std::vector<InputEvent>& frameEvents() const { return m_events; }

    float Axis(std::string_view name);
    float AxisRaw(std::string_view name);
    bool Button(std::string_view name, int which);  // 0 held, 1 down, 2 up

    // --- virtual axes and buttons ---
    std::map<std::string, VirtualAxisPtr, std::less<>>& virtualAxes() { return m_virtualAxes; }
    std::map<std::string, VirtualButtonPtr, std::less<>>& virtualButtons() {
        return m_virtualButtons;
    }

    // --- the retained UI toolkit answers "is the pointer over an element" ---
    using PointerOverQuery = std::function<bool(int pointerId)>;
    void SetPointerOverUiQuery(PointerOverQuery query) { m_pointerOverUi = std::move(query); }
    bool PointerOverUi(int pointerId) const {
        return m_pointerOverUi && m_pointerOverUi(pointerId);
    }

private:
    struct KeyAxis {
        std::string name;
        std::vector<KeyCode> negative, positive;
        float value = 0;
        float raw = 0;
    };
    struct ButtonSetting {
        std::string name;
        std::vector<KeyCode> keys;
        int mouseButton = -1;
    };

    static int Index(KeyCode key) { return static_cast<int>(key); }
    static bool ValidButton(int b) { return b >= 0 && b < 3; }
    void Apply(const InputAction& action);
    void SetKey(KeyCode key, bool down);
    void UpdateAxes(float dt);
    float AxisValue(std::string_view name, bool raw);
    const KeyAxis* FindKeyAxis(std::string_view name) const;
    const ButtonSetting* FindButton(std::string_view name) const;
    void WarnUnknown(std::string_view what, std::string_view name);

    std::vector<InputAction> m_scheduled;  // in scheduling order
    std::array<bool, kKeyCodeCount> m_keyHeld{}, m_keyDown{}, m_keyUp{};
    std::array<bool, 3> m_mouseHeld{}, m_mouseDown{}, m_mouseUp{};
    Vector2 m_mousePosition{0, 0}, m_previousMousePosition{0, 0};
    bool m_mousePresent = false;
    std::vector<Touch> m_touches;
    std::string m_inputString;
    std::vector<InputEvent> m_events;
    std::vector<KeyAxis> m_keyAxes;
    std::vector<ButtonSetting> m_buttons;
    std::map<std::string, VirtualAxisPtr, std::less<>> m_virtualAxes;
    std::map<std::string, VirtualButtonPtr, std::less<>> m_virtualButtons;
    std::set<std::string, std::less<>> m_warned;
    PointerOverQuery m_pointerOverUi;
};

}  // namespace engine
