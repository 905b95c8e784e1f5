/*
 * Runs once at the start and makes one fog copy per attach point, parented to the character; a
 * null character is logged and skipped, so the others still get theirs.
 */
#include "game/world/HappyLittleFogMachine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(HappyLittleFogMachine);

void HappyLittleFogMachine::Start() {
    if (characterAttachPoint.empty()) engine::Log::Error("No characters to attach fog to.");
    for (const EffectAttachPoint& point : characterAttachPoint) {
        engine::GameObject* character = point.obj.Get();
        if (!character) {
            engine::Log::Error("Character is null!");
            continue;
        }
        engine::GameObject* fog = engine::Resources::Instantiate(fogPrefab, character->transform());
        // The offset is along the world axes, so the character's rotation does not turn it.
        if (fog) fog->transform()->Translate(point.offset, engine::Space::World);
    }
}
