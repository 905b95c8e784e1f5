#pragma once
// Reading server replies and stored records with nlohmann-json. A reply that
// does not parse reads as absent; a member of the wrong type reads as absent
// too, so callers test one optional instead of catching.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// The document, or none when the text is not exactly one JSON value.
std::optional<Json> ParseJson(std::string_view text);

// A member of an object; null when the value is not an object or lacks it.
const Json* JsonFind(const Json& object, std::string_view key);

std::optional<std::string> JsonGetString(const Json& object, std::string_view key);
// Whole numbers only: 3 reads, 3.5 and "3" do not.
std::optional<std::int64_t> JsonGetInt(const Json& object, std::string_view key);
std::optional<double> JsonGetNumber(const Json& object, std::string_view key);
// Numbers from outside, range-checked: a whole number that an int holds, a
// number that a float holds (no narrowing past float range); none otherwise.
std::optional<int> JsonAsInt(const Json& value);
std::optional<float> JsonAsFloat(const Json& value);
std::optional<bool> JsonGetBool(const Json& object, std::string_view key);

// A value as text: a string without its quotes, anything else as compact JSON
// (200 -> "200", [1,2] -> "[1,2]").
std::string JsonText(const Json& value);

// The exact source text of the object or array reached by the member keys
// path, as it stands in the document (blanks and escapes untouched); none
// when the document does not parse or the path leads to no object or array.
std::optional<std::string> JsonSourceText(std::string_view document,
                                          std::initializer_list<std::string_view> path);

}  // namespace engine
