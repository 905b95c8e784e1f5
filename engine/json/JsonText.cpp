/*
 * Walks the text byte by byte through Scan, which tracks whether the current byte lies in a
 * string, and lets a small visitor filter or count only what lies outside. No helper parses or
 * checks the JSON.
 */
#include "engine/json/JsonText.h"

namespace engine {

namespace {

// Calls visit(c, insideString) for every byte; quotes count as inside.
template <class Visit>
void Scan(std::string_view text, Visit&& visit) {
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            visit(c, true);
            // A flag is needed rather than a look at the previous byte: in "a\\" the second
            // backslash is itself escaped, so the quote after it closes the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            visit(c, true);
        } else {
            visit(c, false);
        }
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string RemoveBlanksOutsideStrings(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Scan(text, [&](char c, bool inside) {
        if (inside || !IsBlank(c)) out += c;
    });
    return out;
}

BraceCount CountBracesOutsideStrings(std::string_view text) {
    BraceCount count;
    Scan(text, [&](char c, bool inside) {
        if (inside) return;
        if (c == '{')
            ++count.opening;
        else if (c == '}')
            ++count.closing;
    });
    return count;
}

std::string CollapseDoubledCommasOutsideStrings(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool lastWasComma = false;
    // In 1,,,2 the first comma is written and the next two are dropped, giving 1,2. A blank
    // between commas resets the flag, so both stay.
    Scan(text, [&](char c, bool inside) {
        const bool comma = !inside && c == ',';
        if (!(comma && lastWasComma)) out += c;
        lastWasComma = comma;
    });
    return out;
}

}  // namespace engine
