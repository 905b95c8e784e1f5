/*
 * Ends service tasks, runs their continuations and tracks both for the whole process, so that
 * shutdown can cancel them or wait for them. A task enters the tracker when constructed and leaves
 * it once End has run its continuations, or when destroyed. A continuation attached while the task
 * runs is stored for End; one attached later is posted to the worker and tracked under its own
 * number. Where both locks are held, the tracker's is taken before the task's.
 */
#include "engine/services/ServiceTask.h"

#include <atomic>
#include <exception>
#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/WorkerThread.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Work under way, each item with when it began: running tasks (until their
// continuations have run) and continuations posted to a worker.
struct InFlight {
    std::mutex mutex;
    // Plain pointers that own nothing: the destructor must remove the entry before the task is
    // gone.
    std::map<ServiceTask*, SteadyClock::time_point> tasks;
    std::map<std::uint64_t, SteadyClock::time_point> posted;
    std::uint64_t nextPosted = 1;
};

InFlight& Tracker() {
    // Never destroyed: a worker may still end a task while the process exits.
    static InFlight* tracker = new InFlight;
    return *tracker;
}

// Bumped by a quiet cancel: continuations posted before it never run.
std::atomic<std::uint64_t> s_generation{0};

}  // namespace

ServiceTask::ServiceTask(std::weak_ptr<WorkerThread> worker) : m_worker(std::move(worker)) {
    InFlight& t = Tracker();
    std::lock_guard lock(t.mutex);
    t.tasks.emplace(this, SteadyClock::now());
}

ServiceTask::~ServiceTask() {
    InFlight& t = Tracker();
    std::lock_guard lock(t.mutex);
    t.tasks.erase(this);
}

TaskStatus ServiceTask::status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

std::vector<std::string> ServiceTask::errors() const {
    std::lock_guard lock(m_mutex);
    return m_errors;
}

void ServiceTask::ContinueWith(Continuation continuation) {
    {
        // The status test and the store happen under the lock that End takes, so a continuation is
        // either picked up by End or goes on to the posting below.
        std::lock_guard lock(m_mutex);
        if (m_status == TaskStatus::Running) {
            m_continuations.push_back(std::move(continuation));
            return;
        }
    }
    auto worker = m_worker.lock();
    if (!worker) return;
    InFlight& t = Tracker();
    std::uint64_t id = 0;
    {
        std::lock_guard lock(t.mutex);
        id = t.nextPosted++;
        t.posted.emplace(id, SteadyClock::now());
    }
    worker->Post([self = shared_from_this(), continuation = std::move(continuation), id,
                  generation = s_generation.load()] {
        // After a quiet cancel the continuation is skipped, but its entry is still erased;
        // otherwise CancelAllQuietly would wait out its full time.
        if (generation == s_generation.load()) self->RunContinuation(continuation);
        InFlight& tracker = Tracker();
        std::lock_guard lock(tracker.mutex);
        tracker.posted.erase(id);
    });
}

void ServiceTask::End(TaskStatus status, std::vector<std::string> errors) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(m_mutex);
        // A later end is ignored, including one that arrives after a quiet cancel.
        if (m_status != TaskStatus::Running) return;
        m_status = status;
        m_errors = std::move(errors);
        continuations.swap(m_continuations);
    }
    // Run without the lock, since a continuation may call status() or errors() on this task and
    // the mutex is not recursive.
    for (const Continuation& c : continuations) RunContinuation(c);
    // Only now is its result handed on: a lock-step frame waits until here.
    InFlight& t = Tracker();
    std::lock_guard lock(t.mutex);
    t.tasks.erase(this);
}

void ServiceTask::RunContinuation(const Continuation& continuation) const {
    // An exception stops here so that the remaining continuations run and End still removes the
    // task from the tracker.
    try {
        continuation(shared_from_this());
    } catch (const std::exception& e) {
        Log::Exception(std::string("<ServiceTask>: a continuation failed: ") + e.what());
    } catch (...) {
        Log::Exception("<ServiceTask>: a continuation failed");
    }
}

bool ServiceTask::AnyInFlight(std::chrono::steady_clock::duration bound) {
    InFlight& t = Tracker();
    const auto now = SteadyClock::now();
    std::lock_guard lock(t.mutex);
    for (const auto& [task, began] : t.tasks) {
        // With a bound of 100 ms, work begun 30 ms ago counts and work begun 150 ms ago does not,
        // so a stuck task stops counting.
        if (now - began < bound) return true;
    }
    for (const auto& [id, began] : t.posted) {
        if (now - began < bound) return true;
    }
    return false;
}

void ServiceTask::CancelAllQuietly() {
    ++s_generation;
    InFlight& t = Tracker();
    {
        std::lock_guard lock(t.mutex);
        // Holding the tracker's lock keeps each pointer valid here, because the destructor needs
        // the same lock to remove its entry.
        for (auto it = t.tasks.begin(); it != t.tasks.end();) {
            ServiceTask* task = it->first;
            std::lock_guard taskLock(task->m_mutex);
            if (task->m_status == TaskStatus::Running) {
                task->m_status = TaskStatus::Cancelled;
                task->m_continuations.clear();
                it = t.tasks.erase(it);
            } else {
                ++it;  // running its continuations: waited for below
            }
        }
    }
    const auto until = SteadyClock::now() + std::chrono::seconds(2);
    while (SteadyClock::now() < until) {
        {
            std::lock_guard lock(t.mutex);
            if (t.tasks.empty() && t.posted.empty()) return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace engine
