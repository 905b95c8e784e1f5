#pragma once
// The keys a keyboard reports. Names follow the key caps; digits of the main
// row are Alpha0..Alpha9.

#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    KeypadEnter,
    Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "UpArrow", "A", "Alpha1"...; for log lines and scripts.
std::string_view ToString(KeyCode key);
// The key of that name, or None.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace engine
