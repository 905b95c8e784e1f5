#include "game/exercises/L3DragAndDropBlinc_DragHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/exercises/BlincTips.h"

ENGINE_REGISTER_COMPONENT(L3DragAndDropBlinc_DragHandler);

void L3DragAndDropBlinc_DragHandler::LetPointerThrough(bool through) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(!through);
}

void L3DragAndDropBlinc_DragHandler::OnBeginDrag(engine::PointerEventData& /*data*/) {
    itemBeingDregged = gameObject();
    startPosittion = transform()->position();
    if (engine::Text* tip = oText.Get()) tip->SetText(BlincTip(gameObject()->name()));
    LetPointerThrough(true);
}

// The canvas renders in screen space, so the pointer's pixels are the
// letter's world x and y.
void L3DragAndDropBlinc_DragHandler::OnDrag(engine::PointerEventData& data) {
    transform()->SetPosition({data.position.x, data.position.y, transform()->position().z});
}

// Comes after the drop, which has parented the letter to its place if it
// fitted there.
void L3DragAndDropBlinc_DragHandler::OnEndDrag(engine::PointerEventData& /*data*/) {
    itemBeingDregged.Reset();
    engine::Transform* parent = transform()->parent();
    if (!parent || parent->gameObject()->name() != gameObject()->name())
        transform()->SetPosition(startPosittion);
    if (engine::Text* tip = oText.Get()) tip->SetText("");
    LetPointerThrough(false);
}
