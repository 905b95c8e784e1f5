#pragma once
// The departure from the hub, on the hub's "Eagle": once the player has
// talked with the guardian and the mentor, a click on the eagle plays the
// departure cutscene, and part-way through it the level's splash screen
// fades in and loads the level.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class EagleInteraction : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> StartPosition;
    // Set by the scene: where in the cutscene the splash begins.
    float fadeOutTime = 0.f;
    engine::Ref<engine::GameObject> eagleCutscene;
    engine::TexturePtr EagleMouseOverTexture;
    engine::TexturePtr EagleMouseOriTexture;
    bool m_bInteracted = false;

    void OnMouseEnter() override;
    void OnMouseExit() override;

protected:
    void Start() override;
    void Update() override;

private:
    bool m_bSplashStarted = false;
};
