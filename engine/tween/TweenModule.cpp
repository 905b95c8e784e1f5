/*
 * Advances the top-level tweens once a frame and ends them on request. The module's list owns the
 * tweens; ending one only sets a flag on it, and the entry is removed at the end of the next
 * update. User code runs inside Run, which turns an exception into a log line and a killed tween,
 * so one failure does not stop the others. Loops that may call user code walk a copy of the list,
 * since a callback can add or detach tweens.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using tween_detail::TweenCore;
using tween_detail::TweenPtr;

template <class F>
bool TweenModule::Run(TweenCore& tween, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        const std::string line = std::string("<Tween>: a tween failed and was killed: ") + e.what();
        settings.useSafeMode ? Log::Warning(line) : Log::Error(line);
    } catch (...) {
        const std::string line = "<Tween>: a tween failed and was killed";
        settings.useSafeMode ? Log::Warning(line) : Log::Error(line);
    }
    tween.killed = true;
    return false;
}

void TweenModule::OnAfterUpdate() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // The copy also keeps each tween alive during the loop. A tween made by a callback is not in
    // it, so its first update comes next frame.
    const auto tweens = m_tweens;  // callbacks may make or kill tweens
    for (const TweenPtr& t : tweens) {
        if (t->inSequence) continue;
        Advance(*t, t->unscaled ? unscaled : scaled);
    }
    std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->Active() || t->inSequence; });
}

void TweenModule::Advance(TweenCore& tween, double dt) {
    if (!tween.Active()) return;
    if (!tween.initialised) {
        // The first update adds no time: with a dt of 0.1 the tween stands at 0, then 0.1, then
        // 0.2.
        tween.initialised = true;
        tween.elapsed = 0;
    } else {
        tween.elapsed += dt;
    }
    // Starts as true so that an exception in Reach, which Run has logged already, is not reported
    // again as a lost target.
    bool reached = true;
    Run(tween, [&] { reached = tween.Reach(tween.elapsed); });
    if (!reached) {
        // The target was destroyed: the tween ends without completing.
        if (!settings.useSafeMode) Log::Error("<Tween>: the target of a tween was destroyed");
        if (settings.logBehaviour == LogBehaviour::Verbose)
            Log::Info("<Tween>: target gone, tween killed");
        tween.killed = true;
    }
}

void TweenModule::Detach(const TweenCore* tween) {
    std::erase_if(m_tweens, [tween](const TweenPtr& t) { return t.get() == tween; });
}

void TweenModule::Kill(TweenCore& tween, bool complete) {
    if (!tween.Active()) return;
    // When the owner has gone there is nothing to jump to the end, so the tween is killed without
    // its completion callback.
    if (complete && !tween.OwnerGone()) {
        Run(tween, [&] {
            // A tween ended before its start has not been set up yet, and Begin must come before
            // the jump to the end.
            if (!tween.started) {
                tween.Begin();
                tween.started = true;
            }
            tween.FinishInstantly();
            tween.completed = true;
            if (tween.onComplete) tween.onComplete();
        });
    }
    tween.killed = true;
}

int TweenModule::KillTarget(const void* target, bool complete) {
    int n = 0;
    const auto tweens = m_tweens;
    for (const TweenPtr& t : tweens) {
        // Active is tested as the loop goes, so a tween ended by an earlier one's completion
        // callback is neither ended twice nor counted.
        if (t->target == target && t->Active() && !t->inSequence) {
            Kill(*t, complete);
            ++n;
        }
    }
    return n;
}

void TweenModule::KillAll(bool complete) {
    const auto tweens = m_tweens;
    for (const TweenPtr& t : tweens) {
        if (!t->inSequence) Kill(*t, complete);
    }
}

bool TweenModule::IsTweening(const void* target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [target](const TweenPtr& t) {
        return t->target == target && t->Active() && !t->inSequence;
    });
}

int TweenModule::ActiveCount() const {
    // Killed tweens can stay in the list until the next update, so its size would count too many.
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const TweenPtr& t) {
        return t->Active() && !t->inSequence;
    }));
}

}  // namespace engine
