#pragma once
// The events of the UI elements (a button's click, a toggle's value...):
// several listeners, called in the order they were added; a listener is
// removed by the id AddListener returned. A listener bound to a component
// is skipped once that component is destroyed, so a screen that dies
// without removing its listeners leaves nothing dangling.

#include <functional>
#include <memory>

#include "engine/core/MulticastEvent.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) { return m_event.Subscribe(std::move(listener)); }
    int AddListener(const Object& owner, Listener listener) {
        std::weak_ptr<const Object> alive = owner.weak_from_this();
        return m_event.Subscribe([alive, listener = std::move(listener)](Args... args) {
            if (auto o = alive.lock(); o && !o->IsDestroyRequested()) listener(args...);
        });
    }
    void RemoveListener(int id) { m_event.Unsubscribe(id); }
    void RemoveAllListeners() { m_event.Clear(); }
    void Invoke(Args... args) { m_event.Invoke(args...); }
    int listenerCount() const { return m_event.Count(); }

private:
    MulticastEvent<Args...> m_event;
};

}  // namespace engine
