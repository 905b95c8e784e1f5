/*
 * Writes one fixed line to the log at each switch on and each switch off.
 */
#include "game/state/TESTENABLE.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(TESTENABLE);

void TESTENABLE::OnEnable() {
    engine::Log::Info("Someone enabled me");
}

void TESTENABLE::OnDisable() {
    engine::Log::Info("Someone disabled me.");
}
