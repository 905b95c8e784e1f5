#pragma once
// Helpers for the lists of weak handles that engine modules keep of their
// components (cameras, colliders, animations): add once, remove (dropping
// destroyed entries on the way), and the live ones of a moment.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list) {
        if (r.Get() == &item) return;
    }
    list.emplace_back(&item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& r) { return r.Get() == &item || r.IsEmpty(); });
}

// The enabled, active ones, as plain pointers valid for the current step.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (const auto& r : list) {
        T* item = r.Get();
        if (item && item->isActiveAndEnabled()) out.push_back(item);
    }
    return out;
}

}  // namespace engine
