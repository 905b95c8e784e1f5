#pragma once
// One of the four Taviks of the level 4 STEPS game. The player, standing
// near, clicks it and takes it in hand; once the take has lasted a second
// the Tavik counts as grabbed, and the STEPS game walks the player with it to
// the talking point.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class L4Tavik : public engine::Component, public engine::PointerHandler {
public:
    // How near the player must stand to point at and click the Tavik.
    float m_bTavikInteractionRadius = 1.5f;
    // Set in the scene: this Tavik cannot be grabbed.
    bool m_bTavikInteracted = false;
    bool m_bTavikIsInteracting = false;
    bool m_bGrabbed = false;
    // Its step has been talked through; set by the STEPS game.
    bool m_bCollected = false;
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;
    float m_fTime = 0.f;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

protected:
    void Update() override;

private:
    bool PlayerNear() const;
};
