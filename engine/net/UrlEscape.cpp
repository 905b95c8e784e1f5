/*
 * Percent-encodes text byte by byte for use in addresses, and takes an address's query apart
 * again. Escaping puts each byte through one test for unreserved characters. Parsing cuts the raw
 * query at its separators first and decodes the pieces only afterwards, so an escaped "&" or "="
 * stays part of its value.
 */
#include "engine/net/UrlEscape.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The byte is unsigned so that the shift gives an index of 0 to 15 above 0x7F too: 0xE9 becomes
// "%E9".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Yields at least one piece: empty text gives one empty piece, and a trailing separator adds an
// empty last one. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

std::string EscapeUrlValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (IsUnreserved(c))
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string EscapeUrlPathSegment(std::string_view text) {
    // Dots are unreserved, so EscapeUrlValue alone would leave these two segments unchanged.
    if (text == "." || text == "..") {
        std::string out;
        for (unsigned char c : text) AppendEscaped(out, c);
        return out;
    }
    return EscapeUrlValue(text);
}

std::string UnescapeUrl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text; a "%4" at the very end is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Together with the loop's own step this passes all three characters of the
                // escape.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ParseQueryString(std::string_view url) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return pairs;
    for (std::string_view piece : Split(url.substr(question + 1), '&')) {
        const auto parts = Split(piece, '=');
        // "a=" splits into two parts and is kept with an empty value; "a" alone gives one part and
        // is dropped.
        if (parts.size() != 2) continue;
        pairs.emplace_back(UnescapeUrl(parts[0]), UnescapeUrl(parts[1]));
    }
    return pairs;
}

}  // namespace engine
