#pragma once
// Text from outside (server replies, files) is checked before it is kept:
// the settings store and the JSON writer take only well-formed UTF-8.

#include <string_view>

namespace engine {

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
