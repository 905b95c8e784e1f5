/*
 * Turns each logged event into a line of JSON on the calling thread and appends it to a file on a
 * worker. The time and parameters are therefore fixed at the call, however late the write happens.
 */
#include "engine/services/AnalyticsService.h"

#include <fstream>

#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/services/WorkerThread.h"

namespace engine {

LocalAnalytics::LocalAnalytics(std::filesystem::path file)
    : m_file(std::move(file)), m_worker(std::make_shared<WorkerThread>()) {}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::LogEvent(std::string_view name,
                              const std::vector<AnalyticsParameter>& parameters) {
    if (!m_enabled) return;
    JsonRecord values;
    for (const AnalyticsParameter& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value))
            values.Add(p.name, *text);
        else
            values.Add(p.name, std::get<double>(p.value));
    }
    JsonRecord line;
    line.Add("time", WallClock::UtcNow().Format("yyyy-MM-ddTHH:mm:ss"))
        .Add("event", std::string(name))
        .Add("parameters", std::move(values));
    // The job owns copies of the path and text and does not touch this object.
    m_worker->Post([file = m_file, text = WriteJson(line)] {
        std::error_code ec;
        // The error code overload does not throw on failure; a folder that could not be made shows
        // up as a failed stream below.
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << text << '\n';
        if (!out) Log::Warning("<Analytics>: an event could not be written to the local file");
    });
}

void LocalAnalytics::Flush() {
    m_worker->Drain();
}

}  // namespace engine
