#pragma once
// Writes plain records as compact JSON: no blank anywhere, keys in the order
// the record lists them, strings escaped as JSON requires. Floats use the
// general form with at most 7 significant digits ("1", "0.5", "0.8039216"),
// integers plain decimal, always with "." whatever the process locale, so
// the server sees the same text on every device.
//
//   JsonRecord colour;
//   colour.Add("userGender", "Boy").Add("userHairStyle", 2).Add("userHairColor",
//   JsonArray{1.f, 1.f, 1.f, 1.f}); WriteJson(JsonRecord().Add("Character", colour));
//     -> {"Character":{"userGender":"Boy","userHairStyle":2,"userHairColor":[1,1,1,1]}}

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// An object whose members keep the order they were added in.
class JsonRecord {
public:
    JsonRecord& Add(std::string key, JsonValue value);
    std::size_t size() const { return m_keys.size(); }
    bool empty() const { return m_keys.empty(); }
    const std::string& KeyAt(std::size_t i) const { return m_keys[i]; }
    const JsonValue& ValueAt(std::size_t i) const;

private:
    std::vector<std::string> m_keys;
    std::vector<JsonValue> m_values;
};

class JsonValue {
public:
    // A single-precision number, written with at most 7 significant digits.
    struct Float {
        float value;
    };
    // A double-precision number, written in its shortest exact form.
    struct Double {
        double value;
    };

    JsonValue() = default;  // null
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : m_value(v) {}
    JsonValue(int v) : m_value(std::int64_t{v}) {}
    JsonValue(long v) : m_value(std::int64_t{v}) {}
    JsonValue(long long v) : m_value(std::int64_t{v}) {}
    JsonValue(unsigned v) : m_value(std::int64_t{v}) {}
    // Kept unsigned: past the signed range a cast would turn it negative.
    JsonValue(unsigned long v) : m_value(std::uint64_t{v}) {}
    JsonValue(unsigned long long v) : m_value(std::uint64_t{v}) {}
    JsonValue(float v) : m_value(Float{v}) {}
    JsonValue(double v) : m_value(Double{v}) {}
    JsonValue(const char* v) : m_value(std::string(v)) {}
    JsonValue(std::string v) : m_value(std::move(v)) {}
    JsonValue(std::string_view v) : m_value(std::string(v)) {}
    JsonValue(JsonRecord v) : m_value(std::move(v)) {}
    JsonValue(JsonArray v) : m_value(std::move(v)) {}

    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, Float, Double,
                                 std::string, JsonRecord, JsonArray>;
    const Storage& storage() const { return m_value; }

private:
    Storage m_value;
};

inline const JsonValue& JsonRecord::ValueAt(std::size_t i) const {
    return m_values[i];
}

std::string WriteJson(const JsonValue& value);
std::string WriteJson(const JsonRecord& record);

// The number forms on their own, for texts that are joined by hand.
std::string FormatJsonFloat(float value);
std::string FormatJsonDouble(double value);
// A text as a quoted, escaped JSON string.
std::string QuoteJsonString(std::string_view text);

}  // namespace engine
