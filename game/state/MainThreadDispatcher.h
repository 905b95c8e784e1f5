#pragma once
// Runs work on the main thread: the hosted-service clients finish on worker
// threads and hand their results over here, and screens use it to run a step
// a little later. Queued actions run in the dispatcher's per-frame step once
// their delay has passed, once or repeatedly by key.
//
// The dispatcher is made on first use, on the main thread, on its own object
// "MainThreadDispather" that survives scene loads. After that, Invoke,
// InvokeRepeat and StopRepeat may be called from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MainThreadDispatcher : public engine::Component {
public:
    struct TimerTask {
        float delay = 0;
        std::function<void()> action;
        // Empty for a one-shot task.
        std::string key;
        bool repeat = false;
        float interval = 9999;
        std::uint64_t id = 0;
    };

    // The live dispatcher, made first when there is none (main thread only).
    static MainThreadDispatcher* inst();
    static void Init();

    static void Invoke(std::function<void()> action, float delay);
    static void InvokeRepeat(const std::string& key, std::function<void()> action, float interval,
                             float delay);
    // Removes every task with that key; the empty key removes every one-shot task.
    static void StopRepeat(const std::string& key);

    // The number of queued tasks.
    std::size_t TaskCount() const;

    static inline engine::Ref<MainThreadDispatcher> _inst;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The task list lives apart from the component, so a worker thread that
    // posts while the dispatcher goes away never touches a dead object.
    struct TaskList {
        std::mutex lock;
        std::vector<TimerTask> tasks;
        std::uint64_t nextId = 1;
    };
    static std::shared_ptr<TaskList> PostingList();
    static void Post(TimerTask task);

    std::shared_ptr<TaskList> taskList = std::make_shared<TaskList>();
};
