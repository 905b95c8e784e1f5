#include "game/world/ShowGem.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(ShowGem);

namespace {
// Into the give, the moment the gem leaves the character's hand.
constexpr float kRevealSeconds = 1.2f;
}  // namespace

void ShowGem::Start() {
    if (engine::GameObject* g = gem.Get()) g->SetActive(false);
    SetEnabled(false);
}

void ShowGem::Update() {
    // Once shown the gem is the player's to take: taking it destroys it, and
    // nothing here may bring it back.
    if (m_bRevealed) return;
    auto* animation = GetComponent<engine::Animation>();
    if (!animation || !animation->IsPlaying("give")) return;
    fTimer += engine::Time::deltaTime();
    if (fTimer < kRevealSeconds) return;
    engine::GameObject* g = gem.Get();
    if (!g) return;
    g->SetActive(true);
    if (engine::Component* getGem = g->GetComponent("GetGem")) getGem->SetEnabled(true);
    m_bRevealed = true;
}
