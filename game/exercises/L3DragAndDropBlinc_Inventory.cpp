#include "game/exercises/L3DragAndDropBlinc_Inventory.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/conversation/HandBack.h"

ENGINE_REGISTER_COMPONENT(L3DragAndDropBlinc_Inventory);

namespace {
constexpr int kLetters = 5;
}  // namespace

void L3DragAndDropBlinc_Inventory::Update() {
    if (nItems == kLetters && oNextButton) oNextButton->SetActive(true);
}

// The instance is only deactivated: the conversation's next request finds
// no active object of its name and makes a fresh one.
void L3DragAndDropBlinc_Inventory::NextButton() {
    if (engine::GameObject* game = engine::GameObject::Find("L3DragAndDropBlinc")) game->SetActive(false);
    game::HandBackToConversation(*this, {.next = "L3GuideScene36"});
}
