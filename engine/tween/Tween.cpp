/*
 * Carries the calls made on a handle to the tween core behind it. Each method locks the weak
 * reference first, and has no effect or returns false or 0 when the core has gone. Setters write
 * straight into the core, while Kill goes through TweenModule, which also runs the completion.
 * Sequence calls turn a tween or callback into an item with a start time; a tween that joins
 * leaves the module's top-level list, so the module no longer advances it directly.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenModule.h"

namespace engine {

using tween_detail::SequenceCore;

namespace {
TweenModule& Module() {
    return Engine::Current().GetModule<TweenModule>();
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto c = core()) c->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A delay is fixed once the tween has started, because Elapsed subtracts it and would jump if
    // it changed.
    if (auto c = core(); c && !c->started) c->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto c = core()) c->unscaled = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (auto c = core()) {
        c->target = target;
        // An empty weak_ptr looks the same as an expired one, so hasOwner records whether there
        // was an object to lose. A null target clears both.
        c->hasOwner = target != nullptr;
        c->owner = target ? target->weak_from_this() : std::weak_ptr<const Object>();
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto c = core()) c->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto c = core()) c->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto c = core()) Module().Kill(*c, complete);
}

bool TweenHandle::IsActive() const {
    auto c = core();
    return c && c->Active();
}

float TweenHandle::Duration() const {
    auto c = core();
    return c ? c->duration : 0.f;
}

float TweenHandle::Elapsed() const {
    auto c = core();
    if (!c || !c->started) return 0.f;
    // elapsed includes the delay: with delay 1, duration 2 and elapsed 2.5 this gives 1.5, and
    // from elapsed 3 on it stays at 2.
    return static_cast<float>(std::min<double>(c->elapsed - c->delay, c->duration));
}

namespace {

SequenceCore* AsSequence(const TweenHandle& h) {
    // Null for an empty handle, a core that has gone or a plain tween; the sequence calls then
    // change nothing.
    return dynamic_cast<SequenceCore*>(h.core().get());
}

// A tween may join one sequence, before it has started.
bool Adoptable(const std::shared_ptr<tween_detail::TweenCore>& child,
               const SequenceCore* sequence) {
    if (!child || !sequence) return false;
    // initialised is set by the first update, even while a delay is still running, so a tween can
    // join only before that update.
    if (child.get() == sequence || child->inSequence || child->initialised || !child->Active()) {
        Log::Warning("<Tween>: only a new tween can join a sequence; this one is left out");
        return false;
    }
    return true;
}

void Adopt(SequenceCore* sequence, const TweenHandle& tween, double at) {
    auto child = tween.core();
    if (!Adoptable(child, sequence)) return;
    // child keeps the tween alive across Detach, which drops the module's reference. The flag is
    // needed as well because an update in progress walks a copy of the list, where only inSequence
    // makes it skip this tween.
    child->inSequence = true;
    Module().Detach(child.get());
    sequence->Add({at, child, nullptr, false});
}

}  // namespace

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    if (SequenceCore* s = AsSequence(*this)) Adopt(s, tween, s->duration);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    if (SequenceCore* s = AsSequence(*this)) Adopt(s, tween, s->lastStart);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const TweenHandle& tween) {
    if (SequenceCore* s = AsSequence(*this)) Adopt(s, tween, atTime < 0 ? 0 : atTime);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceCore* s = AsSequence(*this)) {
        // With a duration of 2, an interval of 3 sets lastStart to 2 and duration to 5: a Join
        // then starts at 2, beside the interval, and an Append at 5, after it.
        s->lastStart = s->duration;
        s->duration += seconds < 0 ? 0 : seconds;
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = AsSequence(*this))
        s->Add({s->duration, nullptr, std::move(callback), false});
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceCore* s = AsSequence(*this)) {
        s->Add({atTime < 0 ? 0 : atTime, nullptr, std::move(callback), false});
    }
    return *this;
}

}  // namespace engine
