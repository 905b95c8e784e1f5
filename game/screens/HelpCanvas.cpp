/*
 * Plays the overlay's opening and closing with the same background, panel, duration and ease, and
 * renews the block on player movement every frame. OnDisable holds the clean-up, so listeners hear
 * of the closing however the overlay goes away.
 */
#include "game/screens/HelpCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "game/screens/AnimatedOverlay.h"
#include "game/screens/OverlayHold.h"

ENGINE_REGISTER_COMPONENT(HelpCanvas);

ENGINE_STATICS_RESET(HelpCanvas) { HelpCanvas::OnCloseHelp.Clear(); }

void HelpCanvas::OnEnable() {
    screens::OpenOverlay(
        {background.Get(), panel ? panel->transform() : nullptr, animDuration, animEase});
}

void HelpCanvas::Update() { screens::SetPlayerMovement(false, "HelpTavik_Update"); }

void HelpCanvas::Close() {
    screens::CloseOverlay(
        {background.Get(), panel ? panel->transform() : nullptr, animDuration, animEase},
        *gameObject());
}

void HelpCanvas::OnDisable() {
    // In GuideScene the player stays held after the help closes.
    if (engine::SceneManager::GetActiveScene().name != "GuideScene")
        screens::SetPlayerMovement(true, "HelpTavik_Update");
    OnCloseHelp.Invoke();
}
