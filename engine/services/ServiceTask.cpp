#include "engine/services/ServiceTask.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/WorkerThread.h"

namespace engine {

ServiceTask::ServiceTask(std::weak_ptr<WorkerThread> worker) : m_worker(std::move(worker)) {}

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
        std::lock_guard lock(m_mutex);
        if (m_status == TaskStatus::Running) {
            m_continuations.push_back(std::move(continuation));
            return;
        }
    }
    if (auto worker = m_worker.lock()) {
        worker->Post([self = shared_from_this(), continuation = std::move(continuation)] {
            self->RunContinuation(continuation);
        });
    }
}

void ServiceTask::End(TaskStatus status, std::vector<std::string> errors) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(m_mutex);
        if (m_status != TaskStatus::Running) return;
        m_status = status;
        m_errors = std::move(errors);
        continuations.swap(m_continuations);
    }
    for (const Continuation& c : continuations) RunContinuation(c);
}

void ServiceTask::RunContinuation(const Continuation& continuation) const {
    try {
        continuation(shared_from_this());
    } catch (const std::exception& e) {
        Log::Exception(std::string("<ServiceTask>: a continuation failed: ") + e.what());
    } catch (...) {
        Log::Exception("<ServiceTask>: a continuation failed");
    }
}

}  // namespace engine
