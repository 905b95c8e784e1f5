/*
 * Keeps typed settings in a map that the constructor fills from a JSON file and Save writes back.
 * The typed setters check their value and pass it to Set, which stores it and raises the dirty
 * flag; deletions raise the flag too. Save does nothing until the flag is up and lowers it only
 * after a successful write. The static facade asks for the current engine on each call, so it
 * reaches whichever store belongs to that engine at the moment.
 */
#include "engine/core/Prefs.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ValidUtf8.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ec;
    // The error code is not tested here: a folder that could not be created shows up when the open
    // below fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // Appends to the file name, so a.json gives a.json.tmp in the same folder. A rename across
    // file systems would fail.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Buffered bytes may not be written until this point, so the stream is tested again after
        // the flush. Otherwise a full disk could pass for success and a short file would replace
        // the good one.
        out.flush();
        if (!out) return false;
    }
    // The block above has closed the stream by now; Windows can refuse to rename a file that is
    // still open.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

namespace {

// An entry is {"t": "i"|"f"|"s", "v": value}; a value its type cannot hold
// exactly (an int beyond int range, a float beyond float range) is refused
// rather than read as something else.
std::optional<std::variant<int, float, std::string>> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto type = entry.find("t");
    const auto v = entry.find("v");
    if (type == entry.end() || v == entry.end() || !type->is_string()) return std::nullopt;
    const std::string& tag = type->get_ref<const std::string&>();
    if (tag == "i" && v->is_number_integer()) {
        // The parser holds non-negative whole numbers as unsigned and negative ones as signed, so
        // each kind has its own range test. 3000000000 exceeds 2147483647 and is refused here,
        // while -5 goes on to the signed test.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(i);
    }
    if (tag == "f" && v->is_number()) {
        const double d = v->get<double>();
        // Tested as a double, before the cast, because converting an out-of-range value such as
        // 1e39 to float is undefined. Whole numbers pass too: a stored 2 reads as 2.0.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (tag == "s" && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void PrefsStore::Load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last argument turns parse exceptions off, so malformed text yields a discarded value and
    // the constructor still completes with an empty store.
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("<Prefs>: stored settings could not be read; starting empty");
        return;
    }
    for (const auto& [key, entry] : doc.items()) {
        if (std::optional<Value> value = ReadEntry(entry)) {
            // Goes straight into the map, not through Set, so loading leaves the store unmarked as
            // changed. A dropped entry stays in the file until the next write, which rebuilds it
            // from the map alone.
            m_values[key] = std::move(*value);
        } else {
            Log::Warning("<Prefs>: stored setting \"" + key + "\" is not a valid entry; dropped");
        }
    }
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    // get_if gives null when the key holds another type; nothing is converted between int and
    // float.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(fallback);
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void PrefsStore::Set(std::string_view key, Value value) {
    // Keys are written to the same JSON as values, and dump throws on invalid UTF-8, so a bad key
    // must not enter the map.
    if (!IsValidUtf8(key)) {
        Log::Error("<Prefs>: a setting's key is not UTF-8 text; not stored");
        return;
    }
    auto it = m_values.find(key);
    // Variants holding different types compare unequal, so float 1.0 over int 1 counts as a
    // change, while repeating the same value causes no write.
    if (it != m_values.end() && it->second == value) return;
    m_values[std::string(key)] = std::move(value);
    m_dirty = true;
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }

// The file is JSON, which has no infinity or NaN: such a value would come back
// as null and be lost at the next start, so it is never taken.
void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("<Prefs>: setting \"" + std::string(key) + "\" is not a finite number; not stored");
        return;
    }
    Set(key, value);
}

// Only UTF-8 text can be written to the file; anything else would make every
// later save fail. The value itself is never logged: it may be a secret.
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Error("<Prefs>: setting \"" + std::string(key) + "\" is not UTF-8 text; not stored");
        return;
    }
    Set(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void PrefsStore::DeleteAll() {
    if (m_values.empty()) return;
    m_values.clear();
    m_dirty = true;
}

void PrefsStore::Save() {
    // A store with an empty path lives in memory only.
    if (!m_dirty || m_file.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        // A braced list of pairs that start with a string becomes a JSON object, so int 5 gives
        // the t and v members that ReadEntry looks for.
        if (const int* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
        else doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    if (WriteFileAtomically(m_file, doc.dump(1))) {
        m_dirty = false;
    } else {
        // The dirty flag stays up after a failure, so the next Save tries again.
        Log::Error("<Prefs>: stored settings could not be written");
    }
}

int Prefs::GetInt(std::string_view k, int f) { return Engine::Current().prefs().GetInt(k, f); }
float Prefs::GetFloat(std::string_view k, float f) { return Engine::Current().prefs().GetFloat(k, f); }
std::string Prefs::GetString(std::string_view k, std::string_view f) {
    return Engine::Current().prefs().GetString(k, f);
}
void Prefs::SetInt(std::string_view k, int v) { Engine::Current().prefs().SetInt(k, v); }
void Prefs::SetFloat(std::string_view k, float v) { Engine::Current().prefs().SetFloat(k, v); }
void Prefs::SetString(std::string_view k, std::string_view v) {
    Engine::Current().prefs().SetString(k, v);
}
bool Prefs::HasKey(std::string_view k) { return Engine::Current().prefs().HasKey(k); }
void Prefs::DeleteKey(std::string_view k) { Engine::Current().prefs().DeleteKey(k); }
void Prefs::DeleteAll() { Engine::Current().prefs().DeleteAll(); }
void Prefs::Save() { Engine::Current().prefs().Save(); }

}  // namespace engine
