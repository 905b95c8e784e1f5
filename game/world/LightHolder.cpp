/*
 * Activates each listed object that its reference still finds and passes over the rest.
 */
#include "game/world/LightHolder.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LightHolder);

void LightHolder::EnableLights() {
    for (const engine::Ref<engine::GameObject>& light : lights) {
        if (engine::GameObject* object = light.Get()) object->SetActive(true);
    }
}
