#pragma once
// The pointer over a level 5 gnat: the hover image while the gnat may be
// clicked, the plain one once the gem release has made it unclickable and
// after the pointer leaves.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class L5GnatClick : public engine::Component, public engine::PointerHandler {
public:
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;
    bool ClickAble = true;

    void CantClick() { ClickAble = false; }

    void OnMouseOver() override;
    void OnMouseExit() override;
};
