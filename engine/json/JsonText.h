#pragma once
// Repairs and tidying of JSON texts that were joined by hand. Each helper
// leaves the inside of string values alone ("a, b" or "{" in an answer stays
// as typed); a string runs from an unescaped quote to the next one, and an
// unterminated string runs to the end of the text.

#include <string>
#include <string_view>

namespace engine {

// Removes the blanks (spaces, tabs, line breaks) between tokens.
std::string RemoveBlanksOutsideStrings(std::string_view text);

struct BraceCount {
    int opening = 0;
    int closing = 0;
};
BraceCount CountBracesOutsideStrings(std::string_view text);

// Every run of two or more adjacent commas becomes a single comma.
std::string CollapseDoubledCommasOutsideStrings(std::string_view text);

}  // namespace engine
