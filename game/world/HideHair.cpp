/*
 * Goes through the children once on waking, counts the names containing "hair" in lower case, and
 * disables the skinned mesh of each match after the first.
 */
#include "game/world/HideHair.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(HideHair);

void HideHair::Awake() {
    numHairStyles = 0;
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name().find("hair") == std::string::npos) continue;
        if (++numHairStyles == 1) continue;
        if (auto* mesh = child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>())
            mesh->SetEnabled(false);
    }
}
