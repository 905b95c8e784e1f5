#pragma once
// Escaping of text put into addresses. Both escapes keep only the unreserved
// characters A-Z a-z 0-9 - . _ ~ as they are and write every other byte of
// the UTF-8 text as %XX, so a value can never end a query field or a path
// segment early.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A query or form value: "a b&c" -> "a%20b%26c".
std::string EscapeUrlValue(std::string_view text);

// One path segment: "/" becomes %2F, and the segments "." and ".." are
// escaped whole ("%2E%2E"), so a segment can never climb out of its path.
std::string EscapeUrlPathSegment(std::string_view text);

// Decodes %XX escapes; "+" stays "+" and a malformed escape stays as it is.
std::string UnescapeUrl(std::string_view text);

// The query of an address (everything after its first "?"), split at "&",
// each piece split at "=". Only pieces that are exactly a key and a value
// are kept ("b" and "c=2=3" are not); both are unescaped. In query order.
std::vector<std::pair<std::string, std::string>> ParseQueryString(std::string_view url);

}  // namespace engine
