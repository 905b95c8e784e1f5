#pragma once
// Texts of the talk-scene files are UTF-8 (French among them). Their length
// thresholds count what the player sees, characters, not bytes.

#include <cstddef>
#include <string_view>

namespace game {

// The number of characters (code points) in a UTF-8 text. A stray
// continuation byte counts as nothing, a malformed lead byte as one.
std::size_t Utf8CharacterCount(std::string_view text);

}  // namespace game
