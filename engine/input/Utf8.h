#pragma once
// Typed text is UTF-8; fields count, add and remove whole characters.

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The characters of a text; a malformed byte reads as U+FFFD.
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& text, char32_t character);
int Length(std::string_view text);
void PopBack(std::string& text);
// Cuts the text to at most `length` characters.
void Truncate(std::string& text, int length);

}  // namespace engine::utf8
