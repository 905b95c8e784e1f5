#pragma once
// The engine's log stream. Any thread may log; subscribers are called
// synchronously on the logging thread, in subscription order.

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* ToString(LogType type);

class Log {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stackTrace,
                                       LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assert(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Returns an id for Unsubscribe. A handler never receives the lines it
    // logs itself while handling, so a handler that logs cannot recurse.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    // Console output ("[Warning] text") for the runner; off by default.
    static void SetConsoleEnabled(bool enabled);

    // The stack trace that the next lines logged on this thread carry,
    // e.g. "Component.Update" of the callback being run.
    class ScopedContext {
    public:
        // The text must outlive the scope.
        explicit ScopedContext(std::string_view context) noexcept
            : m_outer(t_innermost), m_text(context) {
            t_innermost = this;
        }
        // owner + "." + step, put together only when a line is written in
        // the scope: the engine opens one around every callback, and most
        // callbacks log nothing. Both must outlive the scope.
        ScopedContext(const std::string& owner, const char* step) noexcept
            : m_outer(t_innermost), m_owner(&owner), m_step(step) {
            t_innermost = this;
        }
        // One step for callbacks of many owners in turn (a walk over the
        // components): SetOwner names the owner of the one under way; with
        // none, the scope adds nothing to the trace.
        ScopedContext(std::nullptr_t, const char* step) noexcept
            : m_outer(t_innermost), m_step(step) {
            t_innermost = this;
        }
        void SetOwner(const std::string* owner) noexcept { m_owner = owner; }
        // A text made for the scope would be gone before the scope ends.
        template <class T>
            requires std::same_as<T, std::string>
        explicit ScopedContext(T&&) = delete;
        ScopedContext(std::string&&, const char*) = delete;
        ~ScopedContext() { t_innermost = m_outer; }
        ScopedContext(const ScopedContext&) = delete;
        ScopedContext& operator=(const ScopedContext&) = delete;

        // The trace of this thread's innermost scope ("" outside any).
        static std::string Current();

    private:
        static inline thread_local const ScopedContext* t_innermost = nullptr;

        const ScopedContext* m_outer;
        // Views only, so that opening and closing a scope writes a pointer
        // and nothing is built or freed.
        const std::string* m_owner = nullptr;
        const char* m_step = nullptr;
        std::string_view m_text;  // the whole trace, when given as one text
    };
};

// Collects every line logged while it lives; for tests.
class CapturedLog {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        LogType type;
    };

    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountOf(LogType type) const;
    void Clear();

private:
    int m_id;
    mutable std::vector<Entry> m_entries;
    std::unique_ptr<std::mutex> m_mutex;
};

}  // namespace engine
