/*
 * Lines from any thread pass through Write, which settles the trace, prints to the console if
 * enabled, and calls a snapshot of the subscribers. One process-wide state holds the subscribers
 * under a mutex, while the running handlers and the scope chain are per thread. CapturedLog is
 * itself a subscriber that stores what it receives under its own mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Subscriber {
    int id;
    Log::Handler handler;
};

struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    int nextId = 1;
    bool console = false;
};

LogState& State() {
    // Built on first use, so logging also works during static initialisation.
    static LogState state;
    return state;
}

// Subscribers currently running on this thread: a line they log skips them.
thread_local std::vector<int> t_active;

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view m) { Write(LogType::Log, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Assert(std::string_view m) { Write(LogType::Assert, m); }
void Log::Exception(std::string_view m) { Write(LogType::Exception, m); }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    const std::string msg(message);
    // Without an explicit trace, the line takes that of the innermost scope on the calling thread.
    const std::string trace = stackTrace.empty() ? ScopedContext::Current() : std::string(stackTrace);
    std::vector<std::shared_ptr<Subscriber>> targets;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::FILE* out = (type == LogType::Log) ? stdout : stderr;
            std::fprintf(out, "[%s] %s\n", ToString(type), msg.c_str());
            std::fflush(out);
        }
        // Handlers run from this copy after the lock is released, so they may subscribe or
        // unsubscribe without disturbing the loop. The shared pointers keep a handler alive even
        // if it is removed meanwhile.
        targets = s.subscribers;
    }
    for (const auto& sub : targets) {
        // Example: if handler 1 logs, t_active is {1}, so the nested line skips 1 but reaches 2.
        // If 2 then logs too, both are skipped and the recursion ends.
        bool busy = false;
        for (int id : t_active) busy = busy || id == sub->id;
        if (busy) continue;
        t_active.push_back(sub->id);
        try {
            sub->handler(msg, trace, type);
        } catch (...) {
            // A failing subscriber must not take the logging code down with it.
        }
        // Reached after a throw as well; otherwise the handler would stay muted on this thread.
        t_active.pop_back();
    }
}

int Log::Subscribe(Handler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so unsubscribing an old one removes nothing.
    const int id = s.nextId++;
    s.subscribers.push_back(std::make_shared<Subscriber>(Subscriber{id, std::move(handler)}));
    return id;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.subscribers, [id](const auto& sub) { return sub->id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

std::string Log::ScopedContext::Current() {
    // A walk's scope has no owner between components; the search then moves outward to one that
    // can name the line.
    const ScopedContext* scope = t_innermost;
    while (scope && !scope->m_owner && !scope->m_text.data()) scope = scope->m_outer;
    if (!scope) return {};
    if (!scope->m_owner) return std::string(scope->m_text);
    // Owner "Door" with step "Update" gives "Door.Update".
    std::string text = *scope->m_owner;
    text += '.';
    text += scope->m_step;
    return text;
}

CapturedLog::CapturedLog() : m_mutex(std::make_unique<std::mutex>()) {
    // The handler holds `this`, so the destructor has to unsubscribe it.
    m_id = Log::Subscribe([this](const std::string& m, const std::string& t, LogType type) {
        std::lock_guard lock(*m_mutex);
        m_entries.push_back({m, t, type});
    });
}

CapturedLog::~CapturedLog() {
    Log::Unsubscribe(m_id);
}

std::vector<CapturedLog::Entry> CapturedLog::Entries() const {
    std::lock_guard lock(*m_mutex);
    // Returns a copy, so callers can iterate while new lines arrive.
    return m_entries;
}

// Takes no lock itself: Count locks the same non-recursive mutex.
bool CapturedLog::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int CapturedLog::Count(std::string_view fragment) const {
    std::lock_guard lock(*m_mutex);
    int n = 0;
    // Counts entries, not occurrences: a message holding the fragment twice adds one.
    for (const auto& e : m_entries) n += e.message.find(fragment) != std::string::npos;
    return n;
}

int CapturedLog::CountOf(LogType type) const {
    std::lock_guard lock(*m_mutex);
    int n = 0;
    for (const auto& e : m_entries) n += e.type == type;
    return n;
}

void CapturedLog::Clear() {
    std::lock_guard lock(*m_mutex);
    m_entries.clear();
}

}  // namespace engine
