#pragma once
// The five tips for talking with other people, one per letter of BLINC,
// shown while the player holds that letter.

#include <string>
#include <string_view>

// The tip of a letter ("B", "L", "I", "N", "C"); "..." for any other name.
const std::string& BlincTip(std::string_view letter);
