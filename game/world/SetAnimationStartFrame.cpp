/*
 * Moves the named clip to fTime once at start; if no Animation or clip state is found, nothing
 * happens.
 */
#include "game/world/SetAnimationStartFrame.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SetAnimationStartFrame);
ENGINE_REGISTER_COMPONENT(SetAnimationStartFrame1);

void AnimationStartOffset::Start() {
    auto* animation = GetComponent<engine::Animation>();
    if (engine::AnimationState* state = animation ? animation->GetState(m_clip) : nullptr)
        state->SetTime(fTime);
}
