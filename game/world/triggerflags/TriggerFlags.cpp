/*
 * Both handlers treat any collider alike: the derived class's Flag() picks the bool they write,
 * and the choice given at construction decides whether leaving lowers it.
 */
#include "game/world/triggerflags/TriggerFlags.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LeftDoorTriggerEnter);
ENGINE_REGISTER_COMPONENT(RightDoorTriggerEnter);
ENGINE_REGISTER_COMPONENT(DoorTriggerEnter);
ENGINE_REGISTER_COMPONENT(DoorHelpTriger);
ENGINE_REGISTER_COMPONENT(RockHelpTriger);
ENGINE_REGISTER_COMPONENT(L4LadderHelpTrigerLeft);
ENGINE_REGISTER_COMPONENT(L4LadderHelpTrigerRight);

void TriggerFlag::OnTriggerEnter(engine::Collider& /*other*/) {
    Flag() = true;
}

void TriggerFlag::OnTriggerExit(engine::Collider& /*other*/) {
    if (m_onExit == OnExit::Clear) Flag() = false;
}
