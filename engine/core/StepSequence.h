#pragma once
// Step sequences: game code that runs across frames, written as C++20
// coroutines that co_await the waits below.
//
//   StepSequence Blink() {
//       co_await WaitForSeconds(0.5f);
//       m_light->SetEnabled(false);
//   }
//   StartSequence(Blink());
//
// A sequence runs synchronously up to its first wait. Waiting sequences are
// resumed once per frame, right after the per-frame steps (Update) and before
// the after-frame steps (LateUpdate); WaitForEndOfFrame resumes after the
// interface passes instead. A wait set in one frame is first checked in the
// next frame, except WaitForEndOfFrame, which ends in the frame it was set in.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Anything a sequence can wait on until it is done: requests, background loads.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

struct WaitCondition {
    enum class Kind { None, NextFrame, ScaledTime, UnscaledTime, Until, While, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;                   // ScaledTime, UnscaledTime: the time to reach
    std::function<bool()> predicate;    // Until, While
    std::uint64_t frame = 0;            // the frame the wait was set in
};

class StepSequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitCondition wait;
        Handle parent;  // the sequence that co_awaits this one
        Handle child;   // the sequence this one co_awaits
        std::exception_ptr error;

        StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    StepSequence() = default;
    explicit StepSequence(Handle h) : m_handle(h) {}
    StepSequence(StepSequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    StepSequence& operator=(StepSequence&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    StepSequence(const StepSequence&) = delete;
    StepSequence& operator=(const StepSequence&) = delete;
    ~StepSequence() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    Handle handle() const { return m_handle; }
    // The innermost sequence of a co_await chain: the one whose wait counts.
    Handle Leaf() const;

    // co_await another sequence: it runs at once up to its first wait, and
    // the awaiting sequence goes on when it has finished.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

private:
    Handle m_handle;
};

struct StepSequence::NestedAwaiter {
    StepSequence inner;
    bool await_ready() { return inner.IsDone(); }
    std::coroutine_handle<> await_suspend(Handle outer);
    void await_resume();
};

inline StepSequence::NestedAwaiter StepSequence::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

// The awaitables. Each records what the sequence waits on; the engine's
// scheduler decides when it goes on.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(StepSequence::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter WaitForNextFrame();
// Scaled time: with a time scale of 0 the wait does not end.
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitForEndOfFrame();
WaitAwaiter WaitUntilDone(std::shared_ptr<const AsyncOperation> operation);

// A running sequence, as the component that started it knows it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : m_id(id) {}
    std::uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;

private:
    std::uint64_t m_id = 0;
};

// Waits until a sequence started elsewhere has finished or was stopped.
WaitAwaiter WaitForSequence(SequenceHandle handle);

}  // namespace engine
