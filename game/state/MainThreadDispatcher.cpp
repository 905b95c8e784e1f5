#include "game/state/MainThreadDispatcher.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(MainThreadDispatcher);

namespace {

// Guards the hand-over of the live task list to posting threads.
std::mutex s_postingLock;
std::weak_ptr<void> s_posting;
// The thread that made the dispatcher: the only one that may make it again.
std::thread::id s_mainThread;

}  // namespace

MainThreadDispatcher* MainThreadDispatcher::inst() {
    if (MainThreadDispatcher* live = _inst.Get(); live && !live->IsDestroyRequested()) return live;
    engine::GameObject* holder = engine::GameObject::Create("MainThreadDispather");
    auto* dispatcher = holder->AddComponent<MainThreadDispatcher>();
    _inst = dispatcher;
    engine::DontDestroyOnLoad(holder);
    {
        std::lock_guard guard(s_postingLock);
        s_posting = dispatcher->taskList;
        s_mainThread = std::this_thread::get_id();
    }
    return dispatcher;
}

void MainThreadDispatcher::Init() {
    inst();
}

std::shared_ptr<MainThreadDispatcher::TaskList> MainThreadDispatcher::PostingList() {
    {
        std::lock_guard guard(s_postingLock);
        if (auto list = std::static_pointer_cast<TaskList>(s_posting.lock())) return list;
        // A worker thread must never build scene objects: with the
        // dispatcher gone (the engine shutting down) its post is dropped.
        if (s_mainThread != std::thread::id() && s_mainThread != std::this_thread::get_id())
            return nullptr;
    }
    // No dispatcher yet: this is the main thread's first use.
    return inst()->taskList;
}

void MainThreadDispatcher::Post(TimerTask task) {
    const auto list = PostingList();
    if (!list) {
        engine::Log::Error(
            "<MainThreadDispatcher_Error>: no dispatcher to take a post from a worker thread");
        return;
    }
    std::lock_guard guard(list->lock);
    task.id = list->nextId++;
    list->tasks.push_back(std::move(task));
}

void MainThreadDispatcher::Invoke(std::function<void()> action, float delay) {
    if (!action) return;
    TimerTask task;
    task.delay = delay;
    task.action = std::move(action);
    Post(std::move(task));
}

void MainThreadDispatcher::InvokeRepeat(const std::string& key, std::function<void()> action,
                                        float interval, float delay) {
    if (!action) return;
    TimerTask task;
    task.delay = delay;
    task.action = std::move(action);
    task.key = key;
    task.repeat = true;
    task.interval = interval;
    Post(std::move(task));
}

void MainThreadDispatcher::StopRepeat(const std::string& key) {
    const auto list = PostingList();
    if (!list) return;
    std::lock_guard guard(list->lock);
    std::erase_if(list->tasks, [&](const TimerTask& t) { return t.key == key; });
}

std::size_t MainThreadDispatcher::TaskCount() const {
    std::lock_guard guard(taskList->lock);
    return taskList->tasks.size();
}

void MainThreadDispatcher::Update() {
    const float dt = engine::Time::deltaTime();
    std::vector<TimerTask> due;
    {
        std::lock_guard guard(taskList->lock);
        for (TimerTask& task : taskList->tasks) {
            task.delay -= dt;
            if (task.delay <= 0) due.push_back(task);
        }
    }
    // The actions run outside the lock, so a worker thread that posts never
    // waits for a whole frame of work; what they post is first counted down
    // in the next step.
    for (TimerTask& task : due) {
        try {
            task.action();
        } catch (const std::exception& e) {
            engine::Log::Error(
                std::string("<MainThreadDispatcher_Error>: a queued action failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("<MainThreadDispatcher_Error>: a queued action failed");
        }
        std::lock_guard guard(taskList->lock);
        auto it = std::find_if(taskList->tasks.begin(), taskList->tasks.end(),
                               [&](const TimerTask& t) { return t.id == task.id; });
        if (it == taskList->tasks.end()) continue;
        if (it->repeat)
            it->delay = it->interval;
        else
            taskList->tasks.erase(it);
    }
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard guard(s_postingLock);
    if (std::static_pointer_cast<TaskList>(s_posting.lock()) == taskList) s_posting.reset();
}
