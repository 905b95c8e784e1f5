/*
 * Passes posted jobs to a single thread through a queue guarded by one mutex. Post adds a job and
 * signals wake; Run takes it off, calls it unlocked, and signals idle once the queue is empty,
 * which is what Drain waits for. The thread holds its own reference to State, so the mutex and
 * queue stay valid after the WorkerThread is gone.
 */
#include "engine/services/WorkerThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct WorkerThread::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) break;  // stopping, and everything has run
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                Log::Exception(std::string("<Worker>: a background job failed: ") + e.what());
            } catch (...) {
                Log::Exception("<Worker>: a background job failed");
            }
            // The captures are destroyed while the mutex is free, since releasing them may call
            // Post or drop the last owner of the WorkerThread, whose destructor locks it.
            job = nullptr;
            lock.lock();
            busy = false;
            if (jobs.empty()) idle.notify_all();
        }
    }
};

WorkerThread::WorkerThread() : m_state(std::make_shared<State>()) {
    m_thread = std::thread([state = m_state] { state->Run(); });
    m_id = m_thread.get_id();
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    // A thread cannot join itself, so when a job drops the last owner the thread is detached and
    // finishes the queue alone.
    if (std::this_thread::get_id() == m_id)
        m_thread.detach();
    else
        m_thread.join();
}

void WorkerThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back(std::move(job));
    }
    m_state->wake.notify_one();
}

void WorkerThread::Drain() {
    std::unique_lock lock(m_state->mutex);
    // busy covers the job already taken off the queue; without it Drain could return while that
    // job still runs.
    m_state->idle.wait(lock, [this] { return m_state->jobs.empty() && !m_state->busy; });
}

}  // namespace engine
