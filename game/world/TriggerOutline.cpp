/*
 * Switches the assigned outline on at entry and off at exit.
 */
#include "game/world/TriggerOutline.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(TriggerOutline);

void TriggerOutline::Start() {
    // Only reports the gap; the handlers test the reference again and do nothing without an
    // outline.
    if (!outline) engine::Log::Error("No outline assigned to this object: " + gameObject()->name());
}

void TriggerOutline::OnTriggerEnter(engine::Collider& /*other*/) {
    if (OutlineObject* o = outline.Get()) o->TurnOnOutline();
}

void TriggerOutline::OnTriggerExit(engine::Collider& /*other*/) {
    if (OutlineObject* o = outline.Get()) o->TurnOffOutline();
}
