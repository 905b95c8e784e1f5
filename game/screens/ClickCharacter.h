#pragma once
// A tap on a standing boy model that opens the boy's dressing screen, the
// same way the body choice does (panel and body name included).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"

class CharacterSelection;

class ClickCharacter : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<CharacterSelection> characterSelection;

    void OnMouseDown() override;

protected:
    void Start() override;
};
