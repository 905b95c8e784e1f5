#pragma once
// The client of the hosted analytics service: collection on or off, events
// by name with text or number parameters. Delivery is the client's business
// and happens off the main thread; events logged while collection is off are
// dropped.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class WorkerThread;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }
    static AnalyticsParameter Number(std::string name, double value) {
        return {std::move(name), value};
    }
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Appends each event as one JSON line to a file, on its own worker:
//   {"time":"2024-03-05T12:07:09","event":"TimeInScene","parameters":{"SceneName":"LevelS","time":12.5}}
// "time" is the UTC wall-clock time at which the event was logged.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(std::filesystem::path file);
    ~LocalAnalytics() override;

    void SetCollectionEnabled(bool enabled) override { m_enabled = enabled; }
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    // Waits until every event logged so far is in the file.
    void Flush();
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    bool m_enabled = false;
    std::shared_ptr<WorkerThread> m_worker;
};

// The name of the events file in the data folder.
inline constexpr std::string_view kAnalyticsFileName = "analytics_events.jsonl";

}  // namespace engine
