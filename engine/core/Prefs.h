#pragma once
// The stored settings: a key-value store of ints, floats and strings that
// persists across runs in the app's data folder. Keys are opaque strings.
// A key holds one type at a time; reading it as another type gives the
// default. Changes are written at Save, at the end of every frame in which
// something changed, and when the engine shuts down; each write replaces the
// file atomically, so a crash never leaves it half written.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsStore {
public:
    explicit PrefsStore(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes when something changed since the last write.
    void Save();
    bool dirty() const { return m_dirty; }
    const std::filesystem::path& file() const { return m_file; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_dirty = false;
};

// Facade over the current engine's store.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

// Writes a whole file through a temporary file and a rename.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
