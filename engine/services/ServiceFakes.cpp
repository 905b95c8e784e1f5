/*
 * Test doubles that record what is asked of them and end their tasks with outcomes set beforehand.
 * The analytics double works entirely on the caller's thread, while the other two post the end of
 * each task to a worker and guard shared results with a mutex. A configuration fetch either goes
 * to Finish at once or waits in the held list; Finish stores the outcome and then ends the task,
 * after which Activate and GetValue act on the stored values.
 */
#include "engine/services/ServiceFakes.h"

#include <stdexcept>

#include "engine/services/WorkerThread.h"

namespace engine {

void FakeAnalytics::LogEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
    // Collection starts off, so events count as dropped until it is enabled.
    if (!m_enabled) {
        ++m_dropped;
        return;
    }
    m_events.push_back({std::string(name), parameters});
}

std::vector<std::string> FakeAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const Event& e : m_events) names.push_back(e.name);
    return names;
}

FakeRemoteConfig::FakeRemoteConfig() : m_worker(std::make_shared<WorkerThread>()) {}

FakeRemoteConfig::~FakeRemoteConfig() {
    // Held tasks end as cancelled rather than never.
    for (auto& task : m_held) m_worker->Post([task] { task->Cancel(); });
}

void FakeRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    m_defaults = std::move(defaults);
}

std::shared_ptr<ServiceTask> FakeRemoteConfig::Fetch(std::chrono::seconds cacheExpiry) {
    // The message is taken out before the throw, so just one call fails, and that call is neither
    // recorded in the fetch calls nor marked as pending.
    if (!m_failNextStart.empty()) {
        const std::string message = std::exchange(m_failNextStart, {});
        throw std::runtime_error(message);
    }
    auto task = std::make_shared<ServiceTask>(m_worker);
    {
        std::lock_guard lock(m_mutex);
        m_fetchCalls.push_back(cacheExpiry);
        m_info.lastFetchStatus = FetchStatus::Pending;
    }
    if (m_hold) {
        m_held.push_back(task);
    } else {
        Finish(task, m_outcome);
    }
    return task;
}

void FakeRemoteConfig::Finish(const std::shared_ptr<ServiceTask>& task, const Outcome& outcome) {
    // The outcome is copied into the posted work, so a later SetOutcome does not change a fetch
    // already on its way.
    m_worker->Post([this, task, outcome] {
        {
            std::lock_guard lock(m_mutex);
            m_info = outcome.info;
            // The values follow the status in the fetch information, not the way the task ends: a
            // Completed task whose information says Failure brings none.
            if (outcome.info.lastFetchStatus == FetchStatus::Success) m_fetched = outcome.values;
        }
        switch (outcome.task) {
            case TaskStatus::Completed:
                task->Complete();
                break;
            case TaskStatus::Faulted:
                task->Fault({"Fetch failed"});
                break;
            case TaskStatus::Cancelled:
            // Running is no end state; cancelling instead keeps the task from staying open for
            // good.
            case TaskStatus::Running:
                task->Cancel();
                break;
        }
    });
}

FetchInfo FakeRemoteConfig::info() const {
    std::lock_guard lock(m_mutex);
    return m_info;
}

bool FakeRemoteConfig::Activate() {
    std::lock_guard lock(m_mutex);
    if (!m_fetched) return false;
    m_active = std::move(*m_fetched);
    m_fetched.reset();
    return true;
}

std::optional<ConfigValue> FakeRemoteConfig::GetValue(std::string_view key) const {
    if (m_failingKeys.count(key)) return std::nullopt;
    const std::string k(key);
    if (auto it = m_active.find(k); it != m_active.end()) {
        return ConfigValue{it->second, ConfigValueSource::Remote};
    }
    if (auto it = m_defaults.find(k); it != m_defaults.end()) {
        return ConfigValue{it->second, ConfigValueSource::Default};
    }
    return ConfigValue{};
}

void FakeRemoteConfig::SetOutcome(Outcome outcome) {
    std::lock_guard lock(m_mutex);
    m_outcome = std::move(outcome);
}

void FakeRemoteConfig::SetHoldFetches(bool hold) {
    // Turning holding off does not release fetches already held; they wait for CompleteHeldFetches
    // or the destructor.
    m_hold = hold;
}

void FakeRemoteConfig::CompleteHeldFetches() {
    // Held fetches end with the outcome in force now, not the one set when they started.
    Outcome outcome;
    {
        std::lock_guard lock(m_mutex);
        outcome = m_outcome;
    }
    for (auto& task : m_held) Finish(task, outcome);
    m_held.clear();
}

void FakeRemoteConfig::FailNextFetchStart(std::string message) {
    // An empty m_failNextStart means that no failure is due, so an empty message is replaced by a
    // default one.
    m_failNextStart = message.empty() ? "The fetch could not be started" : std::move(message);
}

void FakeRemoteConfig::FailLookup(std::string key) {
    m_failingKeys.insert(std::move(key));
}

std::vector<std::chrono::seconds> FakeRemoteConfig::fetchCalls() const {
    std::lock_guard lock(m_mutex);
    return m_fetchCalls;
}

void FakeRemoteConfig::Drain() {
    m_worker->Drain();
}

FakeRealtimeDatabase::FakeRealtimeDatabase() : m_worker(std::make_shared<WorkerThread>()) {}

FakeRealtimeDatabase::~FakeRealtimeDatabase() = default;

std::shared_ptr<ServiceTask> FakeRealtimeDatabase::UpdateChildren(std::string_view path,
                                                                  JsonRecord values) {
    auto task = std::make_shared<ServiceTask>(m_worker);
    std::vector<std::string> failure;
    {
        std::lock_guard lock(m_mutex);
        // The call is recorded even when it will fail for its path or for the configured errors.
        m_updates.push_back({std::string(path), WriteJson(values)});
        failure = m_failure;
    }
    const bool validPath = SplitDatabasePath(path).has_value();
    m_worker->Post([task, failure = std::move(failure), validPath] {
        if (!validPath)
            task->Fault({"Invalid database path"});
        else if (!failure.empty())
            task->Fault(failure);
        else
            task->Complete();
    });
    return task;
}

void FakeRealtimeDatabase::SetFailure(std::vector<std::string> errors) {
    std::lock_guard lock(m_mutex);
    m_failure = std::move(errors);
}

std::vector<FakeRealtimeDatabase::Update> FakeRealtimeDatabase::updates() const {
    std::lock_guard lock(m_mutex);
    return m_updates;
}

void FakeRealtimeDatabase::Drain() {
    m_worker->Drain();
}

}  // namespace engine
