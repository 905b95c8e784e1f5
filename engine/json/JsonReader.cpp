/*
 * Turns JSON text into optionals, so malformed text, a missing member or a wrong type comes back
 * as an empty result. A document passes a NUL check and a nesting check before nlohmann-json
 * builds it, and the member readers then go through JsonFind. JsonSourceText builds no document:
 * it runs the event parser and uses a byte counter, shared by the input iterator and the event
 * handler, to cut a container out of the source unchanged.
 */
#include "engine/json/JsonReader.h"

#include "engine/core/Log.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace engine {

namespace {

// Replies nest a few levels; copying a document is recursive, so a reply
// nested deeper than this is refused before it is ever built.
constexpr int kMaxNesting = 128;

// Whether arrays and objects nest at most kMaxNesting deep, brackets inside
// strings not counted.
bool NestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The escaped byte is skipped with its backslash, so the quote in "a\"[" does not end
            // the string and the bracket after it is not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, so "1\0junk"
    // would read as 1: no valid document holds one.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (!NestingWithinLimit(text)) {
        Log::Error("<Json_Error>: a document nested deeper than " + std::to_string(kMaxNesting) +
                   " levels is refused");
        return std::nullopt;
    }
    // The last argument turns exceptions off, so a syntax error or trailing text gives a discarded
    // value instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// The pointer aims into object itself, so it holds only while that object and the member live.
const Json* JsonFind(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> JsonGetString(const Json& object, std::string_view key) {
    const Json* v = JsonFind(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

// The parser stores whole numbers without a minus sign as unsigned, so that form needs its own
// test: 9223372036854775807 reads, 9223372036854775808 gives none.
std::optional<std::int64_t> JsonGetInt(const Json& object, std::string_view key) {
    const Json* v = JsonFind(object, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    // Beyond the signed range it would wrap round to some other number.
    if (v->is_number_unsigned() &&
        v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return v->get<std::int64_t>();
}

std::optional<int> JsonAsInt(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Each stored form is compared in its own type before narrowing: 2147483647 passes, 2147483648
    // gives none. Read as int64, a huge unsigned value could turn negative and slip through.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

std::optional<float> JsonAsFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // The range is tested on the double, before the cast could leave float range: 1e39 gives none.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<double> JsonGetNumber(const Json& object, std::string_view key) {
    const Json* v = JsonFind(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> JsonGetBool(const Json& object, std::string_view key) {
    const Json* v = JsonFind(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

// The replace handler puts U+FFFD for invalid UTF-8 in nested strings, where the default would
// throw; a plain string is returned with its bytes as they are.
std::string JsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Feeds the parser one byte at a time and tells how many it has taken. The
// parser reports "[", "{", "]" and "}" right after taking that very byte, so
// the count at those events gives the exact extent of a container.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Copies write through the same counter pointer, so the count stays right when the parser
    // advances its own copy. Null is for the end iterator, which is not advanced.
    CountingIterator(const char* begin, const char* at, std::size_t* taken)
        : m_begin(begin), m_at(at), m_taken(taken) {}
    reference operator*() const { return *m_at; }
    CountingIterator& operator++() {
        ++m_at;
        if (m_taken) *m_taken = static_cast<std::size_t>(m_at - m_begin);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
        return a.m_at == b.m_at;
    }

private:
    const char* m_begin;
    const char* m_at;
    std::size_t* m_taken;
};

// Keeps a stack with one frame per open container and notes the byte range of the first object or
// array whose enclosing keys equal the path. Scalars never match, and a syntax error after the
// match still voids the result.
class SourceFinder : public nlohmann::json_sax<Json> {
public:
    SourceFinder(std::vector<std::string_view> path, const std::size_t* taken)
        : m_path(std::move(path)), m_taken(taken) {}

    // An open target has m_end still at 0, so this turns true only once the container has closed.
    bool found() const { return m_end > m_start; }
    std::size_t start() const { return m_start; }
    std::size_t end() const { return m_end; }

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& k) override {
        m_frames.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        m_end = m_start = 0;
        return false;
    }

private:
    struct Frame {
        bool object;
        std::string key;
        bool target;
    };

    // Whether the value about to start sits exactly at the path.
    bool AtPath() const {
        // Depth must match as well as the keys, so an empty path matches the outermost container.
        // An array on the way fails, since its elements have no key.
        if (m_frames.size() != m_path.size()) return false;
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            if (!m_frames[i].object || m_frames[i].key != m_path[i]) return false;
        }
        return true;
    }
    bool Scalar() { return true; }
    bool Open(bool object) {
        // After a match later ones are ignored, so with a duplicate key the first container wins.
        const bool target = !found() && AtPath();
        // The opening bracket has already been counted, hence the minus one; at the close the
        // count is already one past the bracket, as an exclusive end needs.
        if (target) m_start = *m_taken - 1;
        m_frames.push_back({object, {}, target});
        return true;
    }
    bool Close() {
        if (m_frames.back().target) m_end = *m_taken;
        m_frames.pop_back();
        return true;
    }

    std::vector<std::string_view> m_path;
    const std::size_t* m_taken;
    std::vector<Frame> m_frames;
    std::size_t m_start = 0, m_end = 0;
};

}  // namespace

std::optional<std::string> JsonSourceText(std::string_view document,
                                          std::initializer_list<std::string_view> path) {
    if (document.find('\0') != std::string_view::npos) return std::nullopt;
    // For {"a":{"b":[1, 2]}} and the path a, b, the count is 11 at "[" and 16 at "]", so start is
    // 10, end is 16 and the result is [1, 2] with its blank kept.
    std::size_t taken = 0;
    const char* begin = document.data();
    CountingIterator first(begin, begin, &taken);
    CountingIterator last(begin, begin + document.size(), nullptr);
    SourceFinder finder(std::vector<std::string_view>(path), &taken);
    if (!Json::sax_parse(first, last, &finder) || !finder.found()) return std::nullopt;
    return std::string(document.substr(finder.start(), finder.end() - finder.start()));
}

}  // namespace engine
