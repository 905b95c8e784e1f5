/*
 * Serves configuration values from a local JSON file in two stages. Fetch reads and parses the
 * file on the worker and leaves the result in a state guarded by a mutex; Activate moves it into
 * the active map on the main thread, and GetValue then looks there before the defaults. The posted
 * work shares the state by pointer, so it does not depend on the client object staying alive.
 * Values are kept as text and converted only when read.
 */
#include "engine/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonReader.h"
#include "engine/services/WorkerThread.h"

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, so each byte goes through unsigned char first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The whole text must be a number: "5" gives 5, but "5x" gives none because the parse stops before
// the end, and so does "0.5" read as an integer. A number outside the type's range also gives
// none.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    if (text.empty()) return T{};
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::filesystem::path> ConfigFile() {
    const std::string setting = Prefs::GetString(kRemoteConfigFileSetting);
    if (setting.empty()) return std::nullopt;
    const std::filesystem::path path(setting);
    if (path.is_absolute()) return path;
    return DataFolder::Resolve(setting);
}

}  // namespace

std::optional<bool> ConfigValue::AsBool() const {
    const std::string t = Lower(text);
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    if (t.empty() || t == "false" || t == "0" || t == "no" || t == "off") return false;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::AsLong() const {
    return ReadNumber<std::int64_t>(text);
}

std::optional<double> ConfigValue::AsDouble() const {
    return ReadNumber<double>(text);
}

std::optional<std::map<std::string, std::string>> ReadConfigValues(std::string_view text) {
    auto doc = ParseJson(text);
    // An empty object passes and gives an empty map, which counts as a successful fetch.
    if (!doc || !doc->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc->items()) values[key] = JsonText(value);
    return values;
}

LocalRemoteConfig::LocalRemoteConfig()
    : m_state(std::make_shared<State>()), m_worker(std::make_shared<WorkerThread>()) {}

LocalRemoteConfig::~LocalRemoteConfig() = default;

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    m_defaults.clear();
    for (auto& [key, value] : defaults) m_defaults.emplace(key, std::move(value));
}

std::shared_ptr<ServiceTask> LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiry) {
    auto task = std::make_shared<ServiceTask>(m_worker);
    // The setting and the time are read here: the worker never touches the engine.
    const auto file = ConfigFile();
    const WallTimePoint now = WallClock::Now();
    {
        std::lock_guard lock(m_state->mutex);
        const FetchInfo& last = m_state->info;
        // Only a last fetch that succeeded can answer from the cache: with an expiry of 3600 s and
        // a success 600 s ago, 600 < 3600 and the file is not read again.
        if (cacheExpiry.count() > 0 && last.lastFetchStatus == FetchStatus::Success &&
            now - last.fetchTime < cacheExpiry) {
            m_worker->Post([task] { task->Complete(); });
            return task;
        }
        m_state->info.lastFetchStatus = FetchStatus::Pending;
    }
    m_worker->Post([task, file, now, state = m_state] {
        std::optional<std::string> text;
        if (file) {
            std::ifstream in(*file, std::ios::binary);
            if (in) {
                std::stringstream buffer;
                buffer << in.rdbuf();
                text = buffer.str();
            }
        }
        auto values = text ? ReadConfigValues(*text) : std::nullopt;
        const bool read = values.has_value();
        {
            // The outcome is stored before the task ends, so a continuation already sees it. The
            // lock is released first because continuations run inside Complete and Fault and may
            // call info().
            std::lock_guard lock(state->mutex);
            if (read) {
                state->info.lastFetchStatus = FetchStatus::Success;
                state->info.lastFetchFailureReason = FetchFailureReason::None;
                state->info.fetchTime = now;
                state->fetched = std::move(values);
            } else {
                // A failure leaves fetchTime and any values not yet activated as they were.
                state->info.lastFetchStatus = FetchStatus::Failure;
                state->info.lastFetchFailureReason =
                    text ? FetchFailureReason::Invalid : FetchFailureReason::Error;
            }
        }
        if (read)
            task->Complete();
        else if (text)
            task->Fault({"The remote configuration file is not a JSON object"});
        else if (file)
            task->Fault({"The remote configuration file could not be read"});
        else
            task->Fault({"No remote configuration file is set"});
    });
    return task;
}

FetchInfo LocalRemoteConfig::info() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->info;
}

bool LocalRemoteConfig::Activate() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->fetched) return false;
    // The new set replaces the old one entirely, so a key missing from it falls back to its
    // default. Resetting the fetched values afterwards makes a second call return false until
    // another fetch succeeds.
    m_active.clear();
    for (auto& [key, value] : *m_state->fetched) m_active.emplace(key, std::move(value));
    m_state->fetched.reset();
    return true;
}

std::optional<ConfigValue> LocalRemoteConfig::GetValue(std::string_view key) const {
    if (auto it = m_active.find(key); it != m_active.end()) {
        return ConfigValue{it->second, ConfigValueSource::Remote};
    }
    if (auto it = m_defaults.find(key); it != m_defaults.end()) {
        return ConfigValue{it->second, ConfigValueSource::Default};
    }
    // An unknown key is not a failed lookup: it gives empty text with the Static source.
    return ConfigValue{};
}

}  // namespace engine
