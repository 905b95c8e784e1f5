/*
 * Measures the player once, offers that height and the climb speed through WorldHooks, and watches
 * for one object to vanish. Both values are static, so a hook can be read without an instance of
 * the script.
 */
#include "game/levels/levelscript/LevelFourScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "game/state/Global.h"
#include "game/world/Links.h"

ENGINE_REGISTER_COMPONENT(LevelFourScript);

ENGINE_STATICS_RESET(LevelFourScript) {
    LevelFourScript::m_fClimbSpeed = 3.f;
    LevelFourScript::PlayerHeight = 0.f;
}

namespace {

// The bool exists to run this during static initialisation. The lambdas read the statics at each
// call, so a height that Start measures later is seen.
const bool s_linksProvided = [] {
    WorldHooks::levelFourClimbSpeed.Provide([] { return LevelFourScript::m_fClimbSpeed; });
    WorldHooks::levelFourPlayerHeight.Provide([] { return LevelFourScript::PlayerHeight; });
    return true;
}();

}  // namespace

void LevelFourScript::Start() {
    engine::GameObject* player = Global::GetPlayer();
    const auto* collider = player ? player->GetComponent<engine::Collider>() : nullptr;
    // Extents are half sizes: 0.9 gives a height of 1.8. Without a player or collider the previous
    // value stays.
    if (collider) PlayerHeight = 2.f * collider->bounds().extents.y;
}

void LevelFourScript::Update() {
    if (m_bGnatsDefeated) return;
    // The first swarm's object goes once the swarm is beaten.
    if (engine::FindObjectAnyState("FightGnats")) return;
    // Set before the lookup, so the clip is tried once even if "Darro" is missing.
    m_bGnatsDefeated = true;
    if (auto* darro = engine::FindOnObject<engine::Animation>("Darro")) darro->Play("idle");
}
