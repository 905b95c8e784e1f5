/*
 * Runs the hand-over between nested coroutines and builds the wait conditions that a scheduler
 * reads. Awaiting a sequence links the two promises as parent and child and starts the inner one
 * at once; when it ends, control goes straight back to the parent, which unlinks it and rethrows
 * its error. The waits themselves resume nothing: they store a WaitCondition in the promise, and
 * Leaf finds the promise whose condition counts.
 */
#include "engine/core/StepSequence.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> StepSequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Hand control straight back to the awaiting sequence, if any.
    if (Handle parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

StepSequence::Handle StepSequence::Leaf() const {
    Handle h = m_handle;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

// The outer wait is cleared because the inner sequence now decides when the chain goes on.
std::coroutine_handle<> StepSequence::NestedAwaiter::await_suspend(Handle outer) {
    Handle innerHandle = inner.handle();
    innerHandle.promise().parent = outer;
    outer.promise().child = innerHandle;
    outer.promise().wait = {};
    return innerHandle;  // run the inner sequence up to its first wait
}

void StepSequence::NestedAwaiter::await_resume() {
    if (inner.IsValid()) {
        Handle parent = inner.handle().promise().parent;
        // A stale child link would make Leaf follow a destroyed frame.
        if (parent) parent.promise().child = {};
        // The error lives in the inner frame, so it is copied out before Reset destroys that
        // frame.
        std::exception_ptr error = inner.handle().promise().error;
        inner.Reset();
        if (error) std::rethrow_exception(error);
    }
}

namespace {
WaitAwaiter Make(WaitCondition::Kind kind) {
    WaitCondition c;
    c.kind = kind;
    return {std::move(c)};
}
}  // namespace

void WaitAwaiter::await_suspend(StepSequence::Handle h) {
    condition.frame = Engine::HasCurrent() ? Time::frameCount() : 0;
    h.promise().wait = std::move(condition);
}

WaitAwaiter WaitForNextFrame() { return Make(WaitCondition::Kind::NextFrame); }

WaitAwaiter WaitForSeconds(float seconds) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::ScaledTime;
    // The deadline is fixed when the wait is created: at time 10 a wait of 0.5 ends at 10.5.
    c.until = Time::timeAsDouble() + seconds;
    return {std::move(c)};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::UnscaledTime;
    c.until = Time::unscaledTimeAsDouble() + seconds;
    return {std::move(c)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Until;
    c.predicate = std::move(predicate);
    return {std::move(c)};
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::While;
    c.predicate = std::move(predicate);
    return {std::move(c)};
}

WaitAwaiter WaitForEndOfFrame() { return Make(WaitCondition::Kind::EndOfFrame); }

WaitAwaiter WaitUntilDone(std::shared_ptr<const AsyncOperation> operation) {
    return WaitUntil([op = std::move(operation)] { return !op || op->IsDone(); });
}

WaitAwaiter WaitForSequence(SequenceHandle handle) {
    return WaitWhile([handle] { return Engine::Current().IsSequenceRunning(handle); });
}

}  // namespace engine
