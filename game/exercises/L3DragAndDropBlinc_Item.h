#pragma once
// A place of the BLINC minigame, named like the letter that belongs on it.
// It takes that letter only, and only while it is empty.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

class L3DragAndDropBlinc_Item : public engine::Component, public engine::DropHandler {
public:
    // The object that carries the minigame's L3DragAndDropBlinc_Inventory.
    engine::Ref<engine::GameObject> oMinigameManager;

    // The letter on the place, or none: a place is full when it has a child.
    engine::GameObject* item() const;

    void OnDrop(engine::PointerEventData& data) override;
};
