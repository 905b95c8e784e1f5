#pragma once
// The asynchronous result of a hosted-service call: running, then completed,
// faulted (with error messages) or cancelled. Its continuations run on a
// worker thread: on the thread that ends the task, or, when attached to a
// task that has already ended, on the service's worker. A continuation must
// not touch the scene; it hands its result to the main thread by posting.
// A step sequence can also wait on it (co_await WaitUntilDone(task)).

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/StepSequence.h"

namespace engine {

class WorkerThread;

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

class ServiceTask : public AsyncOperation, public std::enable_shared_from_this<ServiceTask> {
public:
    using Continuation = std::function<void(std::shared_ptr<const ServiceTask>)>;

    // The worker runs continuations attached after the end; it may be gone
    // by then (the service shut down), and such continuations are dropped.
    explicit ServiceTask(std::weak_ptr<WorkerThread> worker);
    ~ServiceTask() override;
    ServiceTask(const ServiceTask&) = delete;
    ServiceTask& operator=(const ServiceTask&) = delete;

    TaskStatus status() const;
    bool IsDone() const override { return status() != TaskStatus::Running; }
    bool isCompleted() const { return status() == TaskStatus::Completed; }
    bool isFaulted() const { return status() == TaskStatus::Faulted; }
    bool isCanceled() const { return status() == TaskStatus::Cancelled; }
    std::vector<std::string> errors() const;

    void ContinueWith(Continuation continuation);

    // For the services: end the task, on a worker thread. Only the first end counts.
    void Complete() { End(TaskStatus::Completed, {}); }
    void Fault(std::vector<std::string> errors) { End(TaskStatus::Faulted, std::move(errors)); }
    void Cancel() { End(TaskStatus::Cancelled, {}); }

    // Whether a task is still running, or its continuations have not all
    // run yet, that began less than `bound` ago. Any thread.
    static bool AnyInFlight(std::chrono::steady_clock::duration bound);
    // Ends every running task as cancelled without running its
    // continuations, and drops continuations not yet run; waits (briefly)
    // for continuations already running. For the engine's shutdown.
    static void CancelAllQuietly();

private:
    void End(TaskStatus status, std::vector<std::string> errors);
    void RunContinuation(const Continuation& continuation) const;

    mutable std::mutex m_mutex;
    TaskStatus m_status = TaskStatus::Running;
    std::vector<std::string> m_errors;
    std::vector<Continuation> m_continuations;
    std::weak_ptr<WorkerThread> m_worker;
};

}  // namespace engine
