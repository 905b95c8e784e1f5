#pragma once
// The talk-scene queries answered the plain way: every field of every
// record, in reading order. A record matches a scene name when any of its
// values equals the name (an empty name matches nothing). Tests hold the
// reader's answers against these; the benchmarks time them.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/conversation/SceneRecord.h"

namespace testing_support {

inline bool ScanMatches(const SceneRecord& record, std::string_view scene) {
    if (scene.empty()) return false;
    return std::any_of(record.begin(), record.end(),
                       [&](const auto& field) { return field.second == scene; });
}

// The value of `key` in the first matching record ("" when it lacks the key).
inline std::optional<std::string> ScanFirst(const std::vector<SceneRecord>& records,
                                            std::string_view scene, std::string_view key) {
    for (const SceneRecord& record : records) {
        if (!ScanMatches(record, scene)) continue;
        auto it = record.find(key);
        return it == record.end() ? std::string() : std::string(it->second);
    }
    return std::nullopt;
}

// The value of `key` in the last matching record ("" when it lacks the key).
inline std::optional<std::string> ScanLast(const std::vector<SceneRecord>& records,
                                           std::string_view scene, std::string_view key) {
    std::optional<std::string> result;
    for (const SceneRecord& record : records) {
        if (!ScanMatches(record, scene)) continue;
        auto it = record.find(key);
        result = it == record.end() ? std::string() : it->second;
    }
    return result;
}

// The value of `key` in the last matching record that holds the key.
inline std::optional<std::string> ScanLastHeld(const std::vector<SceneRecord>& records,
                                               std::string_view scene, std::string_view key) {
    std::optional<std::string> result;
    for (const SceneRecord& record : records) {
        if (!ScanMatches(record, scene)) continue;
        if (auto it = record.find(key); it != record.end()) result = std::string(it->second);
    }
    return result;
}

// Whether any matching record says "yes" under `key`.
inline bool ScanAnyYes(const std::vector<SceneRecord>& records, std::string_view scene,
                       std::string_view key) {
    return std::any_of(records.begin(), records.end(), [&](const SceneRecord& record) {
        if (!ScanMatches(record, scene)) return false;
        auto it = record.find(key);
        return it != record.end() && it->second == "yes";
    });
}

}  // namespace testing_support
