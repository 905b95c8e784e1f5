/*
 * Runs every icicle through its own cycle of fall, burst and pause, with its state spread over
 * lists that share the index of IceParts. Start sizes the lists and records where the icicles
 * hang, which Update and Reset rely on. Nothing moves until m_bIsDropping is set.
 */
#include "game/levels/IceDropLv2.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/SoundPlayer.h"

ENGINE_REGISTER_COMPONENT(IceDropLv2);

void IceDropLv2::Start() {
    const std::size_t count = IceParts.size();
    FallSpeeds.assign(count, 0.f);
    Intervals.assign(count, 0.f);
    // All start as dropping, so the first fall comes without a pause; the intervals picked below
    // are replaced at the first landing, before they are counted down.
    Dropping.assign(count, true);
    OriginalPos.assign(count, engine::Vector3(0, 0, 0));
    for (std::size_t i = 0; i < count; ++i) {
        // An empty reference still takes up an entry, which keeps the lists in step.
        if (IceParts[i]) OriginalPos[i] = IceParts[i]->transform()->position();
        FallSpeeds[i] = engine::Random::Range(FallSpeedMin, FallSpeedMax);
        Intervals[i] = engine::Random::Range(IntervalMin, IntervalMax);
    }
}

void IceDropLv2::Update() {
    if (!m_bIsDropping) return;
    const float dt = engine::Time::deltaTime();
    // Icicles added after the start have no entries and stay where they hang.
    const std::size_t count = std::min(IceParts.size(), OriginalPos.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* icicle = IceParts[i].Get();
        if (!icicle) continue;
        engine::Transform* at = icicle->transform();
        if (!Dropping[i]) {
            Intervals[i] -= dt;
            if (Intervals[i] <= 0.f) {
                Dropping[i] = true;
                FallSpeeds[i] = engine::Random::Range(FallSpeedMin, FallSpeedMax);
            }
            continue;
        }
        // At 3 units per second a frame of 0.02 s lowers the icicle by 0.06, so a drop of 6 units
        // takes about 2 s.
        at->SetPosition(at->position() - engine::Vector3(0, FallSpeeds[i] * dt, 0));
        // Height 0 counts as the ground. The burst is made at the landing place, so it has to come
        // before the icicle is put back.
        if (at->position().y > 0.f) continue;
        Dropping[i] = false;
        if (!snowPuff.empty())
            engine::Resources::Instantiate(snowPuff, at->position(), engine::Quaternion(1, 0, 0, 0));
        at->SetPosition(OriginalPos[i]);
        Intervals[i] = engine::Random::Range(IntervalMin, IntervalMax);
        SoundPlayer::PlaySound("sfx-icecrash", 0.35f);
    }
}

// An icicle reset in mid-fall goes on falling from the top at its old speed. Before Start has run,
// OriginalPos is empty and nothing is moved.
void IceDropLv2::Reset() {
    const std::size_t count = std::min(IceParts.size(), OriginalPos.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (IceParts[i]) IceParts[i]->transform()->SetPosition(OriginalPos[i]);
    }
}
