/*
 * Converts between UTF-8 bytes and code points and edits strings by whole characters. Length and
 * PopBack rely on continuation bytes having the form 10xxxxxx, so they find character boundaries
 * without decoding.
 */
#include "engine/input/Utf8.h"

namespace engine::utf8 {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        // The mask keeps the lead's payload bits: for C3 A9, C3 & 1F is 3, then 3 << 6 joined with
        // 29 gives E9.
        char32_t cp = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        // After a malformed sequence it advances one byte, so a valid character right behind it is
        // still found.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

void Append(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int Length(std::string_view text) {
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Drops continuation bytes up to and including the lead byte; an empty string is left as it is.
void PopBack(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}

// A negative length leaves the text unchanged.
void Truncate(std::string& text, int length) {
    while (length >= 0 && Length(text) > length) PopBack(text);
}

}  // namespace engine::utf8
