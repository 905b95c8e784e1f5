/*
 * Tests for a substring byte by byte; the three IgnoreCase modes lower both characters before
 * comparing them.
 */
#include "game/state/StringExtensions.h"

#include <algorithm>
#include <cctype>

bool StringExtensions::Contains(std::optional<std::string_view> source, std::string_view toFind,
                                StringComparison comparison) {
    if (!source) return false;
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase) return source->find(toFind) != std::string_view::npos;
    // The cast keeps bytes above 127 out of the negative range, where tolower is undefined.
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    const auto it = std::search(source->begin(), source->end(), toFind.begin(), toFind.end(),
                                [&](char a, char b) { return lower(a) == lower(b); });
    // With an empty source the search returns end() even for an empty toFind, which must still
    // count as found.
    return it != source->end() || toFind.empty();
}
