/*
 * Requests destruction of the whole object behind any collider that enters, whatever it belongs
 * to.
 */
#include "game/world/CharacterTalkTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(CharacterTalkTrigger);

void CharacterTalkTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Destroy(other.gameObject());
}
