#pragma once
// Value animation. A tween moves a value from where it is when the tween
// starts to an end value over a duration, along an ease, through a getter
// and a setter; a sequence places tweens, intervals and callbacks on one
// timeline.
//
// Timing: tweens advance once per frame after Update and the step sequences
// (TweenModule), by the frame's scaled time, or by its unscaled time when
// SetUpdate(true) was asked (such a tween plays while the time scale is 0).
// A tween starts at the first of those updates after it was made: it reads
// its start value there and stands at time 0; every later update adds the
// frame's time. So a tween made in Update of frame F with frame time dt is
// at time k * dt after frame F + k, and a callback placed at time T fires in
// the first update at which the tween's time reaches T. A delay holds the
// start (and the reading of the start value) back by that long.
//
// The ease is OutQuad unless set.
//
// Handles are weak: a finished or killed tween reads as inactive and every
// call on it does nothing. A tween whose target was destroyed is killed
// without its completion callback (quietly in safe mode, see Tweens::Init).

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace tween_detail {
class TweenCore;
}

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<tween_detail::TweenCore> core) : m_core(std::move(core)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // true: driven by unscaled time.
    TweenHandle& SetUpdate(bool unscaledTime);
    // What Tweens::Kill(target) finds the tween by; also ends the tween when
    // that object is destroyed.
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Ends the tween; with `complete`, first jumps to its end (completion
    // callback included).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    float Duration() const;  // without the delay
    float Elapsed() const;   // time since it started, delay excluded

    std::shared_ptr<tween_detail::TweenCore> core() const { return m_core.lock(); }

protected:
    std::weak_ptr<tween_detail::TweenCore> m_core;
};

class TweenSequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // At the sequence's current end.
    TweenSequence& Append(const TweenHandle& tween);
    // At the start of the item added last.
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& Insert(float atTime, const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atTime, std::function<void()> callback);
};

}  // namespace engine
