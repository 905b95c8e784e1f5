/*
 * On each entry asks the level 6 script whether the guard is passed and, if so, starts the door's
 * mover.
 */
#include "game/world/SideDoorTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/world/Links.h"
#include "game/world/ObjectMovement.h"

ENGINE_REGISTER_COMPONENT(SideDoorTrigger);

void SideDoorTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    auto* level = engine::FindOnObject<LevelSixGuardLink>("Level6", "LevelSixScript");
    if (!level || !level->GuardPassed()) return;
    // The mover is looked for on the direct parent only, so keep this volume immediately below it.
    engine::Transform* door = transform()->parent();
    if (ObjectMovement* mover = door ? door->gameObject()->GetComponent<ObjectMovement>() : nullptr)
        mover->m_bStartMoving = true;
}
