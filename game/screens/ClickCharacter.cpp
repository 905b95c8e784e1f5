/*
 * Opens the boy's dressing screen on a tap, through the scene's body choice when Start found one
 * and directly otherwise.
 */
#include "game/screens/ClickCharacter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/screens/CharacterSelection.h"

ENGINE_REGISTER_COMPONENT(ClickCharacter);

void ClickCharacter::Start() {
    // The choice sits on "L1GUI" below "GUI".
    if (engine::GameObject* gui = engine::GameObject::Find("GUI"))
        characterSelection = gui->GetComponentInChildren<CharacterSelection>(true);
}

void ClickCharacter::OnMouseDown() {
    // The direct call needs no choice object because OpenCustomisation is static.
    if (CharacterSelection* choice = characterSelection.Get()) {
        choice->Choose("Boy");
    } else {
        CharacterSelection::OpenCustomisation("Boy");
    }
}
