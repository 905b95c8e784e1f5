#pragma once
// The value animation's frame hook: after Update and the step sequences
// (OnAfterUpdate), every top-level tween and sequence advances, in the
// order they were made. See Tween.h for the timing rules.

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

class TweenModule : public EngineModule {
public:
    void OnAfterUpdate() override;

    void Add(const tween_detail::TweenPtr& tween) { m_tweens.push_back(tween); }
    // Takes a tween out of the top level (it now lives in a sequence).
    void Detach(const tween_detail::TweenCore* tween);
    // Ends a tween, with or without jumping to its end first.
    void Kill(tween_detail::TweenCore& tween, bool complete);
    int KillTarget(const void* target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;

    Tweens::Settings settings;

private:
    // Runs a tween's callbacks or setter; a failure is logged and kills it.
    template <class F>
    bool Run(tween_detail::TweenCore& tween, F&& fn);
    void Advance(tween_detail::TweenCore& tween, double dt);
    std::vector<tween_detail::TweenPtr> m_tweens;
};

}  // namespace engine
