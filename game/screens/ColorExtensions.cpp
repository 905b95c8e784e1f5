/*
 * Turns comma-separated text into a colour in two passes: the text is cut at its commas, then the
 * first four parts are parsed. Opaque white is the answer to too few parts or an unreadable one.
 */
#include "game/screens/ColorExtensions.h"

#include <charconv>
#include <vector>

namespace {

bool ParseNumber(std::string_view part, float& out) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) return false;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // The number must fill the whole part, so "0.5x" fails.
    return ec == std::errc() && end == part.data() + part.size();
}

}  // namespace

engine::Color ColorExtensions::ParseColor(std::string_view text) {
    std::vector<std::string_view> parts;
    for (auto comma = text.find(',');; comma = text.find(',')) {
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    float channels[4];
    // Parts past the fourth are ignored.
    if (parts.size() < 4) return engine::Color::White();
    for (int i = 0; i < 4; ++i) {
        if (!ParseNumber(parts[std::size_t(i)], channels[i])) return engine::Color::White();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}
