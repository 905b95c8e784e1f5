/*
 * Moves tweens and timelines to a given time and fires their callbacks. Reach deals with the
 * delay, the start values and completion, and leaves showing a moment to the virtual GoTo. A
 * sequence's GoTo calls Reach on its own items in turn, so one sequence can hold another.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>

#include "engine/core/Types.h"

namespace engine::tween_detail {

bool TweenCore::Reach(double local) {
    if (!Active()) return true;
    if (OwnerGone()) return false;
    if (!started) {
        // With a delay of 0.5, a local time of 0.3 stops here, so Begin reads the start values
        // only once the delay has passed.
        if (local + kTimeEpsilon < delay) return true;
        Begin();
        started = true;
    }
    const double t = local - delay;
    if (t + kTimeEpsilon >= duration) {
        GoTo(duration);
        // Set before the callbacks run, so they already find the tween inactive.
        completed = true;
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
    } else {
        // The epsilon lets a tween start a hair before its delay ends, which would make t slightly
        // negative.
        GoTo(std::max(0.0, t));
        if (onUpdate) onUpdate();
    }
    return true;
}

template <>
float ValueTween<float>::Lerp(const float& a, const float& b, float p) {
    return a + (b - a) * p;
}
template <>
Vector2 ValueTween<Vector2>::Lerp(const Vector2& a, const Vector2& b, float p) {
    return a + (b - a) * p;
}
template <>
Vector3 ValueTween<Vector3>::Lerp(const Vector3& a, const Vector3& b, float p) {
    return a + (b - a) * p;
}
template <>
Color ValueTween<Color>::Lerp(const Color& a, const Color& b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p,
            a.a + (b.a - a.a) * p};
}

void SequenceCore::Add(Item item) {
    // A tween at 1 with delay 0.5 and duration 2 stretches the sequence to 3.5; a callback adds no
    // length.
    const double end = item.at + (item.tween ? item.tween->total() : 0.0);
    duration = std::max(duration, static_cast<float>(end));
    lastStart = item.at;
    // Keep time order; an item joins the end of those at its time.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), item.at,
                               [](double t, const Item& i) { return t < i.at; });
    m_items.insert(at, std::move(item));
}

void SequenceCore::GoTo(double t) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!Active()) return;  // a callback killed the sequence
        Item& item = m_items[i];
        if (t + kTimeEpsilon < item.at) break;
        if (item.callback) {
            if (!item.fired) {
                // Marked first, so a callback that moves this sequence again does not set itself
                // off twice.
                item.fired = true;
                item.callback();
            }
        } else if (item.tween->Active() && !item.tween->Reach(t - item.at)) {
            item.tween->killed = true;  // its target is gone: it alone stops
        }
    }
}

void SequenceCore::FinishInstantly() {
    GoTo(duration);
}

}  // namespace engine::tween_detail
