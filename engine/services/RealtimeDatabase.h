#pragma once
// The client of the hosted realtime database: an update of the children at a
// path. The returned task ends on the client's worker thread, faulted with
// the error messages when the update failed.
//
// A path is a run of keys joined by "/"; empty keys (a leading or trailing
// "/") are ignored. A key may not hold ".", "#", "$", "[", "]" or a control
// character, and at most 768 bytes; an update with such a path or child
// name fails without being sent.

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "engine/services/ServiceTask.h"

namespace engine {

class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;
    virtual std::shared_ptr<ServiceTask> UpdateChildren(std::string_view path,
                                                        JsonRecord values) = 0;
};

// The base address of the database ("https://example-db.test"); the access
// token appended as "?auth=" when set. Both are stored settings.
inline constexpr std::string_view kDatabaseUrlSetting = "engine.database.url";
inline constexpr std::string_view kDatabaseAuthSetting = "engine.database.auth";
// The file updates go to when no base address is set.
inline constexpr std::string_view kDatabaseFileName = "database_updates.jsonl";

// With a base address, sends each update as an HTTP PATCH of the values as
// JSON to "<base>/<path>.json"; without one, appends
// {"path":"a/b","values":{...}} as a line to the file in the data folder.
class LocalRealtimeDatabase : public RealtimeDatabase {
public:
    explicit LocalRealtimeDatabase(std::filesystem::path localFile);
    // Abandons updates still being sent; their tasks fault.
    ~LocalRealtimeDatabase() override;

    std::shared_ptr<ServiceTask> UpdateChildren(std::string_view path, JsonRecord values) override;
    // Waits until every update so far has ended.
    void Flush();

private:
    std::filesystem::path m_localFile;
    std::shared_ptr<std::atomic<bool>> m_stopping;
    std::shared_ptr<WorkerThread> m_worker;
};

// The keys of a valid path, or none.
std::optional<std::vector<std::string>> SplitDatabasePath(std::string_view path);

}  // namespace engine
