/*
 * Holds value helpers without state: spacing for a row of items, a 0/1 flip and a colour parser.
 * The parser strips the wrapper text, cuts at commas and turns the first four pieces into
 * channels.
 */
#include "game/state/Utils.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

bool ParseFloat(std::string_view part, float& out) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    if (part.empty()) return false;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // Demanding that the whole piece was consumed rejects text such as "0.5x", which from_chars
    // alone would accept as 0.5.
    return ec == std::errc() && end == part.data() + part.size();
}

void RemoveAll(std::string& text, std::string_view what) {
    // The text to remove must not be empty: an empty one is found at 0 each time, erases nothing
    // and would loop for ever.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what))
        text.erase(at, what.size());
}

}  // namespace

float Utils::DistributeEqually(int count, int index, float gap) {
    const int half = count / 2;
    // With gap 2, four items lie at -3, -1, 1 and 3; three items lie at -1, 1 and 3.
    return (float(index) - (float(half) - 0.5f)) * gap;
}

int Utils::ZeroToOneAndOneToZero(int value) {
    return 1 - value;
}

engine::Color Utils::StringToColour(std::string_view text) {
    std::string body(text);
    RemoveAll(body, "RGBA(");
    RemoveAll(body, ")");
    std::vector<std::string_view> parts;
    std::string_view rest(body);
    for (auto comma = rest.find(',');; comma = rest.find(',')) {
        // The pieces are views into body, so body must not change from here on. After the last
        // comma, substr(0, npos) takes the whole remainder.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    float channels[4];
    if (parts.size() < 4) {
        engine::Log::Error("<Utils_Error>: not a colour: " + std::string(text));
        return engine::Color::White();
    }
    for (int i = 0; i < 4; ++i) {
        if (!ParseFloat(parts[std::size_t(i)], channels[i])) {
            engine::Log::Error("<Utils_Error>: not a colour: " + std::string(text));
            return engine::Color::White();
        }
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}
