/*
 * Each frame measures the player's distance to this object and, within Distance, calls Play on the
 * Animation beside it; without a player or an Animation nothing happens.
 */
#include "game/levels/level7/Lv7BridgeBreak.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(Lv7BridgeBreak);

void Lv7BridgeBreak::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    if (glm::distance(transform()->position(), player->transform()->position()) > Distance) return;
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play();
}
