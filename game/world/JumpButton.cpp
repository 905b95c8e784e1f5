/*
 * Passes a press to the player's Jump on pointer down, without waiting for the release; the player
 * is looked up on each press, and without one only the log line is written.
 */
#include "game/world/JumpButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(JumpButton);

void JumpButton::Start() {
    m_rect = GetComponent<engine::RectTransform>();
}

void JumpButton::OnPointerDown(engine::PointerEventData& /*data*/) {
    engine::Log::Info("Jumping");
    engine::GameObject* player = Global::GetPlayer();
    if (PlayerMovement* movement = player ? player->GetComponent<PlayerMovement>() : nullptr)
        movement->Jump();
}
