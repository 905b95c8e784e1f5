#pragma once
// Words read from any byte of a text, for the reader's key compares and the
// index's hash, which take a text eight or four bytes at a time.

#include <cstdint>
#include <cstring>

namespace talk_scene_detail {

inline std::uint64_t Load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline std::uint32_t Load4(const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace talk_scene_detail
