#pragma once
// Substring tests on names and texts ("Fake" characters, "Levels" save
// points, "userEvent" bodies): exact, case-sensitive bytes.

#include <string_view>

namespace game {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace game
