/*
 * Builds JSON text by appending to one string. Append visits the value's variant with an Appender,
 * which writes scalars directly and calls Append again for each member or element, so nested
 * records and arrays recurse over the same buffer.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <type_traits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

// Keys and values grow together, so index i names one member in both vectors. A key added twice is
// kept and written twice.
JsonRecord& JsonRecord::Add(std::string key, JsonValue value) {
    m_keys.push_back(std::move(key));
    m_values.push_back(std::move(value));
    return *this;
}

namespace {

// JSON has no spelling for NaN or infinity; null keeps the text parseable.
constexpr std::string_view kNonFinite = "null";

void Append(std::string& out, const JsonValue& value);

struct Appender {
    std::string& out;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool v) const { out += v ? "true" : "false"; }
    template <class Whole>
        requires std::is_same_v<Whole, std::int64_t> || std::is_same_v<Whole, std::uint64_t>
    void operator()(Whole v) const {
        char buffer[24];
        // 24 bytes hold the longest case, the 20 characters of -9223372036854775808. to_chars
        // writes no terminator, so its end pointer sets the length.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, end);
    }
    void operator()(JsonValue::Float v) const { out += FormatJsonFloat(v.value); }
    void operator()(JsonValue::Double v) const { out += FormatJsonDouble(v.value); }
    void operator()(const std::string& v) const { out += QuoteJsonString(v); }
    void operator()(const JsonRecord& record) const {
        out += '{';
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) out += ',';
            out += QuoteJsonString(record.KeyAt(i));
            out += ':';
            Append(out, record.ValueAt(i));
        }
        out += '}';
    }
    void operator()(const JsonArray& array) const {
        out += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out += ',';
            Append(out, array[i]);
        }
        out += ']';
    }
};

void Append(std::string& out, const JsonValue& value) {
    std::visit(Appender{out}, value.storage());
}

}  // namespace

// At 7 significant digits 205/255 gives 0.8039216, and 12345678 gives 1.234568e+07, which is still
// a JSON number.
std::string FormatJsonFloat(float value) {
    if (!std::isfinite(value)) return std::string(kNonFinite);
    // to_chars never looks at the locale, unlike printf.
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, end);
}

std::string FormatJsonDouble(double value) {
    if (!std::isfinite(value)) return std::string(kNonFinite);
    char buffer[32];
    // Without a precision, to_chars picks the fewest digits that read back as the same double, so
    // 0.1 stays 0.1.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string QuoteJsonString(std::string_view text) {
    // Bytes that are not UTF-8 become U+FFFD instead of failing the whole body.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    Append(out, value);
    return out;
}

std::string WriteJson(const JsonRecord& record) {
    std::string out;
    // Calling the Appender directly spares copying the record into a JsonValue.
    Appender{out}(record);
    return out;
}

}  // namespace engine
