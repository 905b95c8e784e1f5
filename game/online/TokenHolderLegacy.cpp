/*
 * Registers the credential keeper and, on waking, puts it forward as the kept instance.
 */
#include "game/online/TokenHolderLegacy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"

ENGINE_REGISTER_COMPONENT(TokenHolderLegacy);

void TokenHolderLegacy::Awake() { engine::KeepFirst(instanceRef, *this); }
