/*
 * Keeps one list per component type and advances both once a frame, clip animations before
 * animators, with one shared delta.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/RefList.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Serves both lists, since Animation and Animator each have an Advance(float); Live(list) turns
// the stored Refs into the pointers to call.
template <class T>
void AdvanceAll(const std::vector<Ref<T>>& list, float dt) {
    for (T* item : Live(list)) item->Advance(dt);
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
