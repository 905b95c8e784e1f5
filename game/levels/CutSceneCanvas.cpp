/*
 * Shows a numbered picture in an overlay whose opening and closing follow the object's activation.
 * Show sets the sprite and activates the object, OnEnable plays the opening, and Close hands the
 * object to the closing overlay. OnDisable then tells the subscribers, such as CutSceneStart.
 */
#include "game/levels/CutSceneCanvas.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/levels/PlayerControl.h"
#include "game/screens/AnimatedOverlay.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(CutSceneCanvas);

// OnClose is static, so its subscribers have to be dropped when the statics are reset.
ENGINE_STATICS_RESET(CutSceneCanvas) { CutSceneCanvas::OnClose.Clear(); }

void CutSceneCanvas::Show(int num) {
    // With four pictures, 0 to 3 pass; 4 and -1 are logged and leave the panel as it was.
    if (num < 0 || num >= static_cast<int>(scenes.size())) {
        engine::Log::Error("<CutSceneCanvas_Error>: no picture " + std::to_string(num) + " of " +
                           std::to_string(scenes.size()));
        return;
    }
    currentImage = scenes[static_cast<std::size_t>(num)];
    if (image) image->SetSprite(currentImage);
    // Activated last, so that the overlay opens with the new sprite already in place.
    gameObject()->SetActive(true);
}

void CutSceneCanvas::OnEnable() {
    screens::OpenOverlay({background.Get(), panel ? panel->transform() : nullptr, animDuration, animEase});
}

// Whatever else orders, the player stays put while a picture shows.
void CutSceneCanvas::Update() {
    if (Global::GetPlayer()) levels::SetPlayerMovement(false, "HelpTavik_Update");
}

void CutSceneCanvas::Close() {
    screens::CloseOverlay({background.Get(), panel ? panel->transform() : nullptr, animDuration, animEase},
                          *gameObject());
}

void CutSceneCanvas::OnDisable() { OnClose.Invoke(); }
