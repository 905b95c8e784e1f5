#pragma once
// The event of the interface pass being run. OnGUI runs once per pass, so
// code that reads the frame's input inside OnGUI (Input::GetKeyDown) sees it
// in every pass of the frame; code that must act once per click or key reads
// the pass's own event instead:
//
//   if (GuiEvent::current().type() == GuiEventType::KeyDown &&
//       GuiEvent::current().keyCode() == KeyCode::Return) { ... }

#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class GuiEventType {
    Layout,     // the first pass of a frame: layout groups measure
    MouseDown,  // one pass per mouse button press of the frame
    MouseUp,    // one pass per release
    KeyDown,    // one pass per key press or typed character
    Repaint,    // the last pass: controls draw
    Used,       // a control has taken this pass's event
    Ignore      // outside the interface passes
};

class GuiEvent {
public:
    // The event of the pass being run; type Ignore outside the passes.
    static GuiEvent& current();

    GuiEventType type() const { return m_type; }
    bool isMouse() const {
        return m_type == GuiEventType::MouseDown || m_type == GuiEventType::MouseUp;
    }
    bool isKey() const { return m_type == GuiEventType::KeyDown; }
    // The pointer in the GUI's space: top-left origin, through the inverse of
    // the current GUI matrix and relative to the current area.
    Vector2 mousePosition() const;
    int button() const { return m_button; }
    KeyCode keyCode() const { return m_key; }
    char32_t character() const { return m_character; }
    // Marks the event as taken; later controls of the pass see type Used.
    void Use() { m_type = GuiEventType::Used; }

    // Made by the GUI module for each pass.
    GuiEvent() = default;
    GuiEvent(GuiEventType type, Vector2 screenMouse, int button = 0, KeyCode key = KeyCode::None,
             char32_t character = 0)
        : m_type(type),
          m_screenMouse(screenMouse),
          m_button(button),
          m_key(key),
          m_character(character) {}
    Vector2 screenMousePosition() const { return m_screenMouse; }

private:
    GuiEventType m_type = GuiEventType::Ignore;
    Vector2 m_screenMouse{0, 0};  // screen pixels, top-left origin
    int m_button = 0;
    KeyCode m_key = KeyCode::None;
    char32_t m_character = 0;
};

}  // namespace engine
