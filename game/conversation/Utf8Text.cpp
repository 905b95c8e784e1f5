/*
 * Counts the bytes that are not of the continuation form 10xxxxxx, so "é", two bytes long, counts
 * once.
 */
#include "game/conversation/Utf8Text.h"

namespace game {

std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace game
