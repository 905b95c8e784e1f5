/*
 * Builds tweens and hands them to TweenModule, which owns them; callers get weak handles. The To
 * overloads and most shortcuts wrap a getter and a setter in a ValueTween, while ShakeAnchor uses
 * its own core that walks a prepared path. Register sets the duration and adds the tween to the
 * module, and then Owned ties a shortcut's tween to the object it animates. The remaining calls
 * forward to the module, whose settings and list are the only state shared here.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using tween_detail::TweenCore;
using tween_detail::TweenPtr;
using tween_detail::ValueTween;

namespace {

TweenModule& Module() {
    return Engine::Current().GetModule<TweenModule>();
}

// The module's reference is what keeps the tween alive, as the returned handle is weak. A negative
// duration becomes 0.
TweenHandle Register(TweenPtr tween, float duration) {
    tween->duration = duration < 0 ? 0 : duration;
    Module().Add(tween);
    return TweenHandle(tween);
}

// T is named by the callers because it cannot be deduced from a lambda passed as a std::function.
// The start value is not taken here: get is only stored.
template <class T>
TweenHandle MakeTo(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Register(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end), duration);
}

// Shortcut tweens stop with the object they animate.
TweenHandle Owned(TweenHandle h, const void* target, const Object& owner) {
    if (auto c = h.core()) {
        // target is just an address for Tweens::Kill and IsTweening to compare, while owner tracks
        // the lifetime. They may differ: a transform tween has the transform as target and its
        // game object as owner.
        c->target = target;
        c->hasOwner = true;
        c->owner = owner.weak_from_this();
    }
    return h;
}

// The empty handle lets a chain such as Fade(...).SetEase(...) go on without effect, so callers
// need no null check of their own.
TweenHandle Missing(const char* what) {
    Log::Error(std::string("<Tween>: no ") + what + " to animate");
    return {};
}

template <class G>
TweenHandle FadeGraphic(G* graphic, float alpha, float duration) {
    if (!graphic) return Missing("element");
    Ref<G> ref(graphic);
    return Owned(MakeTo<float>([ref] { return ref ? ref->color().a : 0.f; },
                               [ref](float a) {
                                   if (G* g = ref.Get()) {
                                       // The colour is read afresh at each step and only its alpha
                                       // replaced, so a change made to red, green or blue while
                                       // the fade runs is kept.
                                       Color c = g->color();
                                       c.a = a;
                                       g->SetColor(c);
                                   }
                               },
                               alpha, duration),
                 graphic, *graphic);
}

// Shakes: a path of points around the start, walked at even speed.
class ShakeTween : public TweenCore {
public:
    ShakeTween(Ref<RectTransform> rect, float strength, int vibrato, float randomness,
               bool snapping, bool fadeOut)
        : m_rect(std::move(rect)),
          m_strength(strength),
          m_vibrato(vibrato),
          m_randomness(randomness),
          m_snapping(snapping),
          m_fadeOut(fadeOut) {}

    // Builds the path when the tween starts, so the shake is centred on where the rect is then,
    // not where it was when the tween was made. It needs duration, which Register has set by that
    // time. If the rect has gone the path stays empty and GoTo does nothing.
    void Begin() override {
        RectTransform* r = m_rect.Get();
        if (!r) return;
        m_origin = r->anchoredPosition();
        // The product is cut to a whole number: vibrato 10 over 0.5 seconds gives 5 segments,
        // hence 6 points with the origin at both ends. The minimum of 2 leaves at least one point
        // away from the origin even for a very short shake.
        const int segments =
            std::max(2, static_cast<int>(static_cast<float>(m_vibrato) * duration));
        m_points.assign(1, m_origin);
        float angle = Random::Range(0.f, 360.f);
        for (int i = 1; i < segments; ++i) {
            // The first point keeps the random starting angle. Each later one turns back by 180
            // degrees give or take m_randomness, so a value of 90 allows a turn of 90 to 270
            // degrees, and 0 shakes along one line.
            if (i > 1) angle += 180 + Random::Range(-m_randomness, m_randomness);
            // With strength 100 and 5 segments the fading distances are 80, 60, 40 and 20, and the
            // closing point at the origin completes the series.
            const float strength = m_fadeOut ? m_strength * static_cast<float>(segments - i) /
                                                   static_cast<float>(segments)
                                             : m_strength;
            const float rad = glm::radians(angle);
            Vector2 p = m_origin + Vector2(std::cos(rad), std::sin(rad)) * strength;
            if (m_snapping) p = {std::round(p.x), std::round(p.y)};
            m_points.push_back(p);
        }
        m_points.push_back(m_origin);
    }

    void GoTo(double t) override {
        RectTransform* r = m_rect.Get();
        if (!r || m_points.size() < 2) return;
        const double segments = static_cast<double>(m_points.size() - 1);
        // Converts time to a position along the path, counted in segments. With duration 0.5 and 5
        // segments, t = 0.25 gives 2.5, halfway between points 2 and 3. A zero duration goes
        // straight to the end, which also avoids dividing by it.
        const double at = duration > 0 ? std::clamp(t / duration, 0.0, 1.0) * segments : segments;
        // At the very end at equals the segment count, which has no following point. Capping the
        // index at the last segment makes f equal 1 there, so the last point is reached exactly.
        const auto i = std::min(static_cast<std::size_t>(at), m_points.size() - 2);
        const float f = static_cast<float>(at - static_cast<double>(i));
        Vector2 p = m_points[i] + (m_points[i + 1] - m_points[i]) * f;
        // Rounding the points in Begin is not enough, as the positions between two whole points
        // are fractional.
        if (m_snapping) p = {std::round(p.x), std::round(p.y)};
        r->SetAnchoredPosition(p);
    }

private:
    Ref<RectTransform> m_rect;
    float m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_snapping, m_fadeOut;
    Vector2 m_origin{0, 0};
    std::vector<Vector2> m_points;
};

}  // namespace

// Writes into the running module's settings, so a later call replaces them for tweens that already
// exist as well.
void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
    Tweens::Settings& s = Module().settings;
    s.recycleAllByDefault = recycleAllByDefault;
    s.useSafeMode = useSafeMode;
    s.logBehaviour = logBehaviour;
    if (logBehaviour == LogBehaviour::Verbose) {
        Log::Info(std::string("<Tween>: initialised, safe mode ") + (useSafeMode ? "on" : "off"));
    }
}

const Tweens::Settings& Tweens::settings() {
    return Module().settings;
}

// These general tweens have no target or owner. Until SetTarget is called, Tweens::Kill cannot
// find them by object and no object's destruction ends them, so whatever the two functions capture
// must stay valid while the tween runs.
TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    return MakeTo<float>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       float duration) {
    return MakeTo<Vector2>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                       float duration) {
    return MakeTo<Vector3>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration) {
    return MakeTo<Color>(std::move(get), std::move(set), end, duration);
}

// Added to the module directly rather than through Register, because its duration is not given but
// grows as items are added.
TweenSequence Tweens::Sequence() {
    auto s = std::make_shared<tween_detail::SequenceCore>();
    Module().Add(s);
    return TweenSequence(s);
}

TweenHandle Tweens::Fade(Image* image, float alpha, float duration) {
    return FadeGraphic(image, alpha, duration);
}
TweenHandle Tweens::Fade(Text* text, float alpha, float duration) {
    return FadeGraphic(text, alpha, duration);
}

TweenHandle Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return Missing("canvas group");
    Ref<CanvasGroup> ref(group);
    return Owned(MakeTo<float>([ref] { return ref ? ref->alpha() : 0.f; },
                               [ref](float a) {
                                   if (CanvasGroup* g = ref.Get()) g->SetAlpha(a);
                               },
                               alpha, duration),
                 group, *group);
}

namespace {

template <class Get, class Set>
TweenHandle TransformTween(Transform* t, Vector3 end, float duration, Get get, Set set) {
    if (!t) return Missing("transform");
    // The reference is held on the game object, and the transform is fetched through it on each
    // call, so no transform pointer is kept for reading or writing. The raw pointer given to Owned
    // serves only for comparison.
    Ref<GameObject> object(t->gameObject());
    return Owned(MakeTo<Vector3>(
                     [object, get] {
                         return object ? get(*object->transform()) : Vector3{0, 0, 0};
                     },
                     [object, set](Vector3 v) {
                         if (object) set(*object->transform(), v);
                     },
                     end, duration),
                 t, *t->gameObject());
}

}  // namespace

// Making a tween does not stop an earlier one on the same transform: both go on writing the scale
// until they end, so call Tweens::Kill(transform) first to replace one.
TweenHandle Tweens::Scale(Transform* transform, Vector3 scale, float duration) {
    return TransformTween(
        transform, scale, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

TweenHandle Tweens::Scale(Transform* transform, float scale, float duration) {
    return Scale(transform, Vector3(scale, scale, scale), duration);
}

TweenHandle Tweens::Move(Transform* transform, Vector3 position, float duration) {
    return TransformTween(
        transform, position, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

TweenHandle Tweens::LocalMove(Transform* transform, Vector3 position, float duration) {
    return TransformTween(
        transform, position, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

TweenHandle Tweens::AnchorMove(RectTransform* rect, Vector2 anchoredPosition, float duration) {
    if (!rect) return Missing("rect transform");
    Ref<RectTransform> ref(rect);
    return Owned(MakeTo<Vector2>(
                     [ref] {
                         return ref ? ref->anchoredPosition() : Vector2{0, 0};
                     },
                     [ref](Vector2 v) {
                         if (RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
                     },
                     anchoredPosition, duration),
                 rect, *rect);
}

// The shake moves the rect by setting its anchored position outright, so another tween or script
// that moves the same rect meanwhile is overwritten at each step.
TweenHandle Tweens::ShakeAnchor(RectTransform* rect, float duration, float strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut) {
    if (!rect) return Missing("rect transform");
    auto shake = std::make_shared<ShakeTween>(Ref<RectTransform>(rect), strength, vibrato,
                                              randomness, snapping, fadeOut);
    return Owned(Register(shake, duration), rect, *rect);
}

// The address must be the one stored as the target: for Scale, Move and LocalMove that is the
// transform, not its game object.
int Tweens::Kill(const void* target, bool complete) {
    return Module().KillTarget(target, complete);
}
void Tweens::KillAll(bool complete) {
    Module().KillAll(complete);
}
bool Tweens::IsTweening(const void* target) {
    return Module().IsTweening(target);
}
// A running sequence counts as one, however many tweens it holds.
int Tweens::TotalActiveTweens() {
    return Module().ActiveCount();
}

}  // namespace engine
