#pragma once
// A substring test that knows how to compare.

#include <optional>
#include <string_view>

enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

class StringExtensions {
public:
    // False when there is no source text.
    static bool Contains(std::optional<std::string_view> source, std::string_view toFind,
                         StringComparison comparison);
};
