#pragma once
// A multicast event: handlers subscribe and unsubscribe by id; Invoke calls
// every handler subscribed when it starts, in subscription order. A handler
// may unsubscribe itself or others while the event runs.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        const int id = m_nextId++;
        m_handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    void Unsubscribe(int id) {
        for (auto& e : m_handlers) {
            if (e->id == id) e->alive = false;
        }
        std::erase_if(m_handlers, [id](const auto& e) { return e->id == id; });
    }

    void Invoke(Args... args) {
        auto snapshot = m_handlers;
        for (const auto& e : snapshot) {
            if (e->alive) e->handler(args...);
        }
    }

    void Clear() {
        for (auto& e : m_handlers) e->alive = false;
        m_handlers.clear();
    }
    int Count() const { return static_cast<int>(m_handlers.size()); }

private:
    struct Entry {
        int id;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> m_handlers;
    int m_nextId = 1;
};

}  // namespace engine
