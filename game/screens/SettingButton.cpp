/*
 * Switches the button's picture on or off each frame from two static flags, using the object's own
 * Image when no picture is set.
 */
#include "game/screens/SettingButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(SettingButton);

ENGINE_STATICS_RESET(SettingButton) {
    SettingButton::showSettingsButton = false;
    SettingButton::onPuzzleGUI = false;
}

void SettingButton::Update() {
    engine::Image* image = picture ? picture.Get() : GetComponent<engine::Image>();
    if (image) image->SetEnabled(showSettingsButton && !onPuzzleGUI);
}
