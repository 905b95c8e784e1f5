/*
 * Works out afresh at each call whether the gem hint applies, testing the global gem flags first,
 * then the volume and the player's movement. A missing volume, player or movement component counts
 * as no.
 */
#include "game/levels/GemHelp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/levels/GemHelpTriger.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(GemHelp);

bool GemHelp::Holds() const {
    if (!Global::m_bGotCurrentLevelGem || Global::m_bGemIsFullyReleased) return false;
    auto* volume = engine::FindOnObject<GemHelpTriger>("TriggerGemHelp");
    if (!volume || !volume->m_EagleTriggerEntered) return false;
    engine::GameObject* player = Global::GetPlayer();
    auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
    return movement && movement->GetMovement();
}
