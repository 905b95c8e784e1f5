/*
 * Connects a button's click to a callback that takes text. The callback and its parameter are read
 * at the click, so they may be set before or after Start.
 */
#include "game/screens/ButtonCallback.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER_COMPONENT(ButtonCallback);

void ButtonCallback::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonCallback> self(this);
    button->onClick.AddListener(*this, [self] {
        // The Ref test drops a click that arrives once this component is gone.
        if (self) self->DefaultClick();
    });
}

void ButtonCallback::DefaultClick() {
    if (callback) {
        callback(param);
    } else {
        engine::Log::Error("Please set the callback for this button");
    }
}
