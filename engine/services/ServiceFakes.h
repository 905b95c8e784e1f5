#pragma once
// Stand-ins for the hosted-service clients in tests, with outcomes the test
// controls. Like the real clients they end their tasks on a worker thread.
// Install them with ServicesModule (Services.h).

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "engine/services/RealtimeDatabase.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

class FakeAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void SetCollectionEnabled(bool enabled) override { m_enabled = enabled; }
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    bool collectionEnabled() const { return m_enabled; }
    // The events logged while collection was on, in order.
    const std::vector<Event>& events() const { return m_events; }
    std::vector<std::string> EventNames() const;
    int droppedCount() const { return m_dropped; }

private:
    bool m_enabled = false;
    std::vector<Event> m_events;
    int m_dropped = 0;
};

class FakeRemoteConfig : public RemoteConfigService {
public:
    // How the following fetches end: the task's state, the fetch information
    // they leave, and the values a successful fetch (status Success) brings.
    struct Outcome {
        TaskStatus task = TaskStatus::Completed;
        FetchInfo info{FetchStatus::Success, FetchFailureReason::None, {}, {}};
        std::map<std::string, std::string> values;
    };

    FakeRemoteConfig();
    ~FakeRemoteConfig() override;

    void SetDefaults(std::map<std::string, std::string> defaults) override;
    std::shared_ptr<ServiceTask> Fetch(std::chrono::seconds cacheExpiry) override;
    FetchInfo info() const override;
    bool Activate() override;
    std::optional<ConfigValue> GetValue(std::string_view key) const override;

    void SetOutcome(Outcome outcome);
    // Held fetches stay running until CompleteHeldFetches ends them.
    void SetHoldFetches(bool hold);
    void CompleteHeldFetches();
    // The next Fetch throws, as a client that cannot start a fetch does.
    void FailNextFetchStart(std::string message);
    // Reading the key fails (GetValue gives none).
    void FailLookup(std::string key);

    const std::map<std::string, std::string>& defaults() const { return m_defaults; }
    // The cache expiry of every fetch, in order.
    std::vector<std::chrono::seconds> fetchCalls() const;
    void Drain();

private:
    void Finish(const std::shared_ptr<ServiceTask>& task, const Outcome& outcome);

    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_active;
    std::set<std::string, std::less<>> m_failingKeys;
    std::string m_failNextStart;
    bool m_hold = false;
    std::vector<std::shared_ptr<ServiceTask>> m_held;

    mutable std::mutex m_mutex;  // what the worker writes
    Outcome m_outcome;
    FetchInfo m_info;
    std::optional<std::map<std::string, std::string>> m_fetched;
    std::vector<std::chrono::seconds> m_fetchCalls;

    std::shared_ptr<WorkerThread> m_worker;
};

class FakeRealtimeDatabase : public RealtimeDatabase {
public:
    struct Update {
        std::string path;
        std::string json;  // the values as written
    };

    FakeRealtimeDatabase();
    ~FakeRealtimeDatabase() override;

    std::shared_ptr<ServiceTask> UpdateChildren(std::string_view path, JsonRecord values) override;

    // The following updates fail with these messages (none: they succeed).
    void SetFailure(std::vector<std::string> errors);
    std::vector<Update> updates() const;
    void Drain();

private:
    mutable std::mutex m_mutex;
    std::vector<Update> m_updates;
    std::vector<std::string> m_failure;
    std::shared_ptr<WorkerThread> m_worker;
};

}  // namespace engine
