#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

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

template <class T>
void AdvanceAll(const std::vector<Ref<T>>& list, float dt) {
    std::vector<T*> live;
    for (const auto& r : list) {
        if (T* item = r.Get(); item && item->isActiveAndEnabled()) live.push_back(item);
    }
    for (T* item : live) item->Advance(dt);
}

}  // namespace

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current().GetModule<AnimationSystem>();
}

void AnimationSystem::Add(Animation& a) {
    AddOnce(m_animations, a);
}
void AnimationSystem::Remove(Animation& a) {
    RemoveItem(m_animations, a);
}
void AnimationSystem::Add(Animator& a) {
    AddOnce(m_animators, a);
}
void AnimationSystem::Remove(Animator& a) {
    RemoveItem(m_animators, a);
}

void AnimationSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime();
    AdvanceAll(m_animations, dt);
    AdvanceAll(m_animators, dt);
}

}  // namespace engine
