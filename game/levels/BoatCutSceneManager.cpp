/*
 * Keeps the boat's two mooring objects and the player's visibility in step with the crossing.
 * Start shows the first mooring; after that BoatTrigger drives the changes, and reads the flag set
 * here to refuse a second crossing while one runs.
 */
#include "game/levels/BoatCutSceneManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "game/screens/BodyPartHelper.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(BoatCutSceneManager);

void BoatCutSceneManager::Start() { SetUpPlaceholders(true, false); }

void BoatCutSceneManager::SetUpPlaceholders(bool p1, bool p2) {
    const bool wanted[2] = {p1, p2};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* boat = boatsPlaceHolder[static_cast<std::size_t>(i)].Get();
        // Objects already in the wanted state are not switched again.
        if (boat && boat->activeSelf() != wanted[i]) boat->SetActive(wanted[i]);
    }
}

void BoatCutSceneManager::CinematicTrigger(bool crossing) {
    cinematicTrigger = crossing;
    MeshRenderersActivation(!crossing);
    if (fireball) fireball->SetActive(!crossing);
}

void BoatCutSceneManager::MeshRenderersActivation(bool activation) {
    engine::GameObject* player = Global::GetPlayer();
    // Without a player the flag and the fireball still change, as CinematicTrigger handles those
    // itself.
    if (!player) return;
    for (engine::Renderer* renderer : player->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(activation);
    // Switching every part on shows every hair style: only the chosen one again.
    if (activation) {
        if (auto* body = player->GetComponent<BodyPartHelper>()) body->SetHairStyle(-1);
    }
}
