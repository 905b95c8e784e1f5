#pragma once
// The running state of a tween or a sequence, owned by the tween module (or
// by the sequence it was placed in); handles keep weak pointers to it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween_detail {

// Times within this of an end or a callback's place count as reached, so a
// run of float frame times lands on round numbers.
constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<void()> onUpdate, onComplete;
    const void* target = nullptr;
    std::weak_ptr<const Object> owner;  // set: the tween dies with it
    bool hasOwner = false;

    bool initialised = false;  // had its first update
    bool started = false;      // past its delay: start values read
    bool completed = false;
    bool killed = false;
    bool inSequence = false;
    double elapsed = 0;  // since its first update, delay included

    float total() const { return delay + duration; }
    bool OwnerGone() const { return hasOwner && owner.expired(); }
    bool Active() const { return !killed && !completed; }

    // Reads the start values.
    virtual void Begin() {}
    // Shows the state at `t` seconds after the start (0..duration).
    virtual void GoTo(double t) = 0;
    // Jumps to the end from wherever it is (callbacks on the way included).
    virtual void FinishInstantly() { GoTo(duration); }
    // Time `local` since its place in a timeline (or since its first update
    // for a top-level tween), delay included; fires its callbacks. Returns
    // false when its target is gone.
    bool Reach(double local);
};

using TweenPtr = std::shared_ptr<TweenCore>;

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : m_get(std::move(get)), m_set(std::move(set)), m_to(end) {}
    void Begin() override { m_from = m_get(); }
    void GoTo(double t) override {
        const float p = duration > 0 ? Evaluate(ease, static_cast<float>(t / duration)) : 1.f;
        m_set(Lerp(m_from, m_to, p));
    }

private:
    static T Lerp(const T& a, const T& b, float p);
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_from{}, m_to;
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        double at = 0;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // a callback at `at`
        bool fired = false;
    };

    void Add(Item item);
    double lastStart = 0;
    void GoTo(double t) override;
    void FinishInstantly() override;
    bool ItemsAlive() const;

private:
    std::vector<Item> m_items;  // by time, insertion order within a time
    bool m_ownerGone = false;
};

}  // namespace engine::tween_detail
