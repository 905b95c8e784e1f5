/*
 * Turns press and release of the button into the player controller's run flag, which stays set
 * between the two events.
 */
#include "game/world/RunButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(RunButton);

namespace {
PlayerMovement* PlayerController() {
    // Looked up anew on each event, so no pointer is held between press and release; without a
    // player the event is only logged.
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}
}  // namespace

void RunButton::Start() {
    m_rect = GetComponent<engine::RectTransform>();
}

void RunButton::OnPointerDown(engine::PointerEventData& /*data*/) {
    engine::Log::Info("Running start");
    if (PlayerMovement* movement = PlayerController()) movement->RuningStart();
}

void RunButton::OnPointerUp(engine::PointerEventData& /*data*/) {
    engine::Log::Info("Running stop");
    if (PlayerMovement* movement = PlayerController()) movement->RuningStop();
}
