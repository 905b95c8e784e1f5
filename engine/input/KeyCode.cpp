/*
 * Converts between key codes and their names through one table indexed by the enum's value.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// The order must match KeyCode entry for entry. The array size is fixed by kKeyCodeCount, so a
// forgotten name still compiles and leaves an empty one at the end; add a key in both places.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "Backspace",   "Tab",
    "Return",     "Escape",      "Space",
    "Delete",     "Alpha0",      "Alpha1",
    "Alpha2",     "Alpha3",      "Alpha4",
    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",      "A",
    "B",          "C",           "D",
    "E",          "F",           "G",
    "H",          "I",           "J",
    "K",          "L",           "M",
    "N",          "O",           "P",
    "Q",          "R",           "S",
    "T",          "U",           "V",
    "W",          "X",           "Y",
    "Z",          "UpArrow",     "DownArrow",
    "RightArrow", "LeftArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "KeypadEnter",
};

}  // namespace

std::string_view ToString(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[i] : "None";
}

// The match is exact and case-sensitive. An unknown name and "None" give the same result.
KeyCode KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
