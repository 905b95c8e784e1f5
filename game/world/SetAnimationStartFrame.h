#pragma once
// Puts a looping clip at a chosen time when the object starts, so that a
// flock or a crowd of the same model does not move in step. One name per
// clip: SetAnimationStartFrame for "flapping", SetAnimationStartFrame1 for
// "idle".

#include "engine/core/Component.h"

class AnimationStartOffset : public engine::Component {
public:
    // Seconds into the clip.
    float fTime = 0.f;

protected:
    explicit AnimationStartOffset(const char* clip) : m_clip(clip) {}
    void Start() override;

private:
    const char* m_clip;
};

class SetAnimationStartFrame final : public AnimationStartOffset {
public:
    SetAnimationStartFrame() : AnimationStartOffset("flapping") {}
};

class SetAnimationStartFrame1 final : public AnimationStartOffset {
public:
    SetAnimationStartFrame1() : AnimationStartOffset("idle") {}
};
