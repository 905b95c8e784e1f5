#pragma once
// The client of the hosted remote-configuration service: defaults, a fetch
// that returns a task, the fetch information, activation, and values by key.
// Values take effect only when activated; until then a key reads its default,
// and a key with neither reads as the empty value (false, "", 0).
//
// Fetch and activation happen on the main thread; the fetch work and the
// task's end happen on the client's worker thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/WallClock.h"
#include "engine/services/ServiceTask.h"

namespace engine {

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Invalid, Throttled, Error };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    WallTimePoint throttledEndTime{};
    // When the values of the last successful fetch were fetched.
    WallTimePoint fetchTime{};
};

enum class ConfigValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::Static;

    // None when the text does not read as that type. Booleans read "true",
    // "1", "yes", "on" and "false", "0", "no", "off" in any case; the empty
    // text reads as false, 0 and 0.0.
    std::optional<bool> AsBool() const;
    const std::string& AsString() const { return text; }
    std::optional<std::int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    // Asks for the service's values; with a cache expiry of zero it always
    // asks, else a fetch younger than the expiry answers from the last one.
    virtual std::shared_ptr<ServiceTask> Fetch(std::chrono::seconds cacheExpiry) = 0;
    virtual FetchInfo info() const = 0;
    // Puts the last fetched values in force; false when there was nothing new.
    virtual bool Activate() = 0;
    // None only when the lookup itself fails.
    virtual std::optional<ConfigValue> GetValue(std::string_view key) const = 0;
};

// The setting that names the local values file: a path, absolute or within
// the data folder. The file holds one JSON object of keys and values.
inline constexpr std::string_view kRemoteConfigFileSetting = "engine.remoteconfig.file";

// Reads the values from the file named by the setting, on its worker.
class LocalRemoteConfig : public RemoteConfigService {
public:
    LocalRemoteConfig();
    ~LocalRemoteConfig() override;

    void SetDefaults(std::map<std::string, std::string> defaults) override;
    std::shared_ptr<ServiceTask> Fetch(std::chrono::seconds cacheExpiry) override;
    FetchInfo info() const override;
    bool Activate() override;
    std::optional<ConfigValue> GetValue(std::string_view key) const override;

private:
    struct State {
        std::mutex mutex;
        FetchInfo info;
        std::optional<std::map<std::string, std::string>> fetched;  // not yet activated
    };

    std::map<std::string, std::string, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_active;
    std::shared_ptr<State> m_state;
    std::shared_ptr<WorkerThread> m_worker;
};

// The text of each member of a JSON object of configuration values: strings
// as they are, other values as JSON ("true", "5", "0.5"). None when the text
// is not a JSON object.
std::optional<std::map<std::string, std::string>> ReadConfigValues(std::string_view text);

}  // namespace engine
