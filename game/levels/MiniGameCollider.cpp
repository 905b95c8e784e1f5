/*
 * Brings up one of the level's door games from inside a trigger zone. The key's held state is read
 * while the player stays there, so it may go down before or after entering; bTriggered then makes
 * later contacts return at once.
 */
#include "game/levels/MiniGameCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/levels/levelscript/LevelSixScript.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(MiniGameCollider);

void MiniGameCollider::OnTriggerStay(engine::Collider& other) {
    if (bTriggered) return;
    engine::GameObject* player = Global::GetPlayer();
    if (!player || other.gameObject()->name() != player->name()) return;
    if (!engine::Input::GetKey(engine::KeyCode::Space)) return;
    if (auto* level = engine::RequireOnObject<LevelSixScript>(Global::GetCurrentLevelID(), "MiniGameCollider_Error"))
        level->MiniGameEnable(index);
    bTriggered = true;
}
