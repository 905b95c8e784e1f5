#pragma once
// A weak handle to a scene object or component. It reads as empty once the
// engine has destroyed its target, so a reference kept across frames can
// never dangle.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: handles are made from plain pointers everywhere
        if (target) {
            std::shared_ptr<const Object> owner = static_cast<const Object*>(target)->shared_from_this();
            m_ptr = std::shared_ptr<T>(std::const_pointer_cast<Object>(owner), target);
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        auto locked = m_ptr.lock();
        return locked ? locked.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { m_ptr.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::weak_ptr<T> m_ptr;
};

}  // namespace engine
