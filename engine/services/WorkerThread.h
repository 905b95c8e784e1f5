#pragma once
// One background thread that runs jobs in the order they were posted. The
// hosted-service clients do their slow work (files, network) and end their
// tasks here, never on the main thread and never touching the scene.

#include <functional>
#include <memory>
#include <thread>

namespace engine {

class WorkerThread {
public:
    WorkerThread();
    // Runs the jobs already posted, then stops the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);
    // Waits until every job posted before the call has run. Not from a job.
    void Drain();
    std::thread::id id() const { return m_id; }

private:
    struct State;
    // Shared with the thread, which may outlive this object when its last
    // owner lets go from inside a job.
    std::shared_ptr<State> m_state;
    std::thread m_thread;
    std::thread::id m_id;
};

}  // namespace engine
