/*
 * Keeps the list of enabled players and advances them once per frame with the same delta time.
 * Players add themselves when enabled and remove themselves when disabled.
 */
#include "engine/sequence/SequenceSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/sequence/SequencePlayer.h"

namespace engine {

SequenceSystem& SequenceSystem::Get() {
    return Engine::Current().GetModule<SequenceSystem>();
}

void SequenceSystem::Add(SequencePlayer& player) {
    // A second Add of the same player is ignored, or it would advance twice per frame.
    for (const auto& r : m_players) {
        if (r.Get() == &player) return;
    }
    m_players.emplace_back(&player);
}

void SequenceSystem::Remove(SequencePlayer& player) {
    std::erase_if(m_players, [&player](const Ref<SequencePlayer>& r) {
        return r.Get() == &player || r.IsEmpty();
    });
}

void SequenceSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime();
    // Copy: a mixer may start or stop other players.
    const std::vector<Ref<SequencePlayer>> players = m_players;
    for (const auto& r : players) {
        SequencePlayer* p = r.Get();
        // The copy can still list players disabled or destroyed earlier in this pass; one added
        // during it waits for the next frame.
        if (!p || !p->isActiveAndEnabled()) continue;
        // Held: a mixer may destroy the player's object outright.
        const auto hold = p->shared_from_this();
        p->Advance(dt);
    }
}

}  // namespace engine
