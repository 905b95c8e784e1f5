/*
 * Sends a set of child values to a database path, either as an HTTP PATCH or, when no database URL
 * is set, as a JSON line in a local file. UpdateChildren checks the paths and reads the settings
 * on the caller's thread, then posts one job that owns all it needs. The ServiceTask it returns is
 * completed or faulted by that job. One worker serves both routes, and Flush waits for it.
 */
#include "engine/services/RealtimeDatabase.h"

#include <fstream>

#include "engine/core/Prefs.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/UrlEscape.h"
#include "engine/services/WorkerThread.h"

namespace engine {

namespace {

// Keeps a slow or silent database from holding the worker for ever.
constexpr float kUpdateTimeoutSeconds = 30.f;

bool IsValidKey(std::string_view key) {
    // The limit counts bytes, not characters, so non-ASCII UTF-8 text reaches it sooner.
    if (key.size() > 768) return false;
    // Unsigned matters: where char is signed, bytes from 0x80 up would be negative, fall below
    // 0x20 and make UTF-8 keys invalid.
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7F || c == '.' || c == '#' || c == '$' || c == '[' || c == ']') {
            return false;
        }
    }
    return true;
}

std::string JoinEscaped(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) {
        out += '/';
        out += EscapeUrlPathSegment(key);
    }
    return out;
}

std::string JoinPlain(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) {
        if (!out.empty()) out += '/';
        out += key;
    }
    return out;
}

}  // namespace

// Empty parts are dropped, so "/users//42/" gives users and 42. A path without keys gives an empty
// list, while nullopt means that some key is invalid.
std::optional<std::vector<std::string>> SplitDatabasePath(std::string_view path) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view key = path.substr(start, end - start);
        if (!key.empty()) {
            if (!IsValidKey(key)) return std::nullopt;
            keys.emplace_back(key);
        }
        start = end + 1;
    }
    return keys;
}

LocalRealtimeDatabase::LocalRealtimeDatabase(std::filesystem::path localFile)
    : m_localFile(std::move(localFile)),
      m_stopping(std::make_shared<std::atomic<bool>>(false)),
      m_worker(std::make_shared<WorkerThread>()) {}

LocalRealtimeDatabase::~LocalRealtimeDatabase() {
    // Raised before the worker is released, or a running request could hold it for up to its
    // 30-second timeout. Local file writes do not look at the flag and still run.
    m_stopping->store(true);
    m_worker.reset();  // runs what is queued (aborted at once), then joins
}

void LocalRealtimeDatabase::Flush() {
    m_worker->Drain();
}

std::shared_ptr<ServiceTask> LocalRealtimeDatabase::UpdateChildren(std::string_view path,
                                                                   JsonRecord values) {
    auto task = std::make_shared<ServiceTask>(m_worker);
    auto keys = SplitDatabasePath(path);
    bool childrenValid = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A value's key may itself be a path such as "stats/score", but it must name at least one
        // key, so "" and "/" are refused.
        const auto child = SplitDatabasePath(values.KeyAt(i));
        if (!child || child->empty()) childrenValid = false;
    }
    if (!keys || !childrenValid) {
        // Faulted from a job, so tasks end on the worker whatever the outcome.
        m_worker->Post([task] {
            task->Fault(
                {"Invalid database path: a key is empty or holds . # $ [ ] or a control "
                 "character"});
        });
        return task;
    }

    // Settings are read here, on the main thread; the worker gets copies.
    const std::string base = Prefs::GetString(kDatabaseUrlSetting);
    const std::string auth = Prefs::GetString(kDatabaseAuthSetting);
    // Must come before the local branch, which moves values away.
    const std::string body = WriteJson(values);

    if (base.empty()) {
        JsonRecord line;
        line.Add("path", JoinPlain(*keys)).Add("values", std::move(values));
        m_worker->Post([task, file = m_localFile, text = WriteJson(line)] {
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream out(file, std::ios::binary | std::ios::app);
            out << text << '\n';
            // Output is buffered, so a full disk may only show at the flush; testing the stream
            // earlier could complete a task whose data was not written.
            out.flush();
            if (out)
                task->Complete();
            else
                task->Fault({"The update could not be written to the local database file"});
        });
        return task;
    }

    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Each key brings its own leading slash, which is why trailing ones are stripped from the base
    // first: users and 42 append "/users/42.json".
    url += JoinEscaped(*keys) + ".json";
    if (!auth.empty()) url += "?auth=" + EscapeUrlValue(auth);
    HttpRequestData data = HttpRequestData::Patch(std::move(url), body, "application/json");
    data.timeoutSeconds = kUpdateTimeoutSeconds;
    // Sharing ownership of the flag keeps it valid for the whole request without capturing this
    // object.
    m_worker->Post([task, data = std::move(data), stopping = m_stopping] {
        const HttpResult result = CurlPerform(data, stopping.get());
        if (!result.networkError.empty())
            task->Fault({result.networkError});
        else if (result.status >= 400)
            task->Fault({HttpStatusError(result.status, result.statusLine)});
        else
            task->Complete();
    });
    return task;
}

}  // namespace engine
