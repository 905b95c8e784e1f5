#pragma once
// A letter of the BLINC minigame: the player drags it onto its place. While
// it is held its tip shows; dropped anywhere but its own place, it goes back
// to where the drag began.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Text;
}

class L3DragAndDropBlinc_DragHandler : public engine::Component,
                                       public engine::BeginDragHandler,
                                       public engine::DragHandler,
                                       public engine::EndDragHandler {
public:
    // The tip text of the minigame.
    engine::Ref<engine::Text> oText;
    engine::Vector3 startPosittion{0, 0, 0};
    // The letter being dragged, one for all letters.
    static inline engine::Ref<engine::GameObject> itemBeingDregged;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    // The place under the pointer must get the drop, so the held letter lets
    // the pointer through.
    void LetPointerThrough(bool through);
};
