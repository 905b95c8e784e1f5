/*
 * Takes a dropped letter in by making it the place's child. That fills the place and also tells
 * the letter's OnEndDrag, which compares the parent's name, to leave it there.
 */
#include "game/exercises/L3DragAndDropBlinc_Item.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/exercises/L3DragAndDropBlinc_DragHandler.h"
#include "game/exercises/L3DragAndDropBlinc_Inventory.h"

ENGINE_REGISTER_COMPONENT(L3DragAndDropBlinc_Item);

engine::GameObject* L3DragAndDropBlinc_Item::item() const {
    const auto& children = transform()->children();
    return children.empty() ? nullptr : children.front()->gameObject();
}

void L3DragAndDropBlinc_Item::OnDrop(engine::PointerEventData& /*data*/) {
    engine::GameObject* letter = L3DragAndDropBlinc_DragHandler::itemBeingDregged.Get();
    if (!letter || item() || letter->name() != gameObject()->name()) return;
    letter->transform()->SetParent(transform());
    letter->transform()->SetPosition(transform()->position());
    auto* manager = oMinigameManager ? oMinigameManager->GetComponent<L3DragAndDropBlinc_Inventory>() : nullptr;
    // A full place has already returned above, so dropping its letter on it again is not counted
    // twice.
    if (manager) ++manager->nItems;
}
