#pragma once
// A level 2 cave fire. Tapped from close by, the player shoots it with the
// staff: its light fades up, the matching lantern's flame starts and, once
// the shot is over, the level counts one more lit fire toward melting the
// ice. A fire is lit once.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class CaveFireInteraction : public engine::Component, public engine::PointerHandler {
public:
    bool StartToLight = false;
    bool Lighted = false;
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;

    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseExit() override;

protected:
    void Update() override;
};
