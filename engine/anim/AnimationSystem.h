#pragma once
// The animation area's module: advances clip animations and animators with
// the scaled frame time after Update (before LateUpdate, so late steps see
// this frame's times).

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public EngineModule {
public:
    static AnimationSystem& Get();

    void OnAfterUpdate() override;

    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Ref<Animation>> m_animations;
    std::vector<Ref<Animator>> m_animators;
};

}  // namespace engine
