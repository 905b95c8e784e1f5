/*
 * Opens the door in two stages once bOpen is set: the leaves are started only when the bar's mover
 * is done. Update goes through both stages again every frame, and the left leaf alone decides when
 * the component disables itself.
 */
#include "game/levels/LvSixDoor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/levels/ScriptedEvents.h"
#include "game/world/ObjectMovement.h"

ENGINE_REGISTER_COMPONENT(LvSixDoor);

void LvSixDoor::Update() {
    if (!bOpen || !LeftDoor) return;
    engine::Transform* bar = LeftDoor->transform()->Find("wood");
    ObjectMovement* barMove = levels::MoverOf(bar ? bar->gameObject() : nullptr);
    if (!levels::StartMover(barMove) || !levels::MoverDone(barMove)) return;
    ObjectMovement* left = levels::MoverOf(LeftDoor.Get());
    levels::StartMover(left);
    levels::StartMover(levels::MoverOf(RightDoor.Get()));
    if (levels::MoverDone(left)) SetEnabled(false);
}
