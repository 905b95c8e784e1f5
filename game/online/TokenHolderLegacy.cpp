#include "game/online/TokenHolderLegacy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

ENGINE_REGISTER_COMPONENT(TokenHolderLegacy);

void TokenHolderLegacy::Awake() {
    if (instanceRef && instanceRef.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instanceRef = this;
    engine::DontDestroyOnLoad(gameObject());
}
