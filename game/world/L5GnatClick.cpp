/*
 * Chooses the image at each hover call from the current ClickAble; while the component is disabled
 * neither handler touches the pointer.
 */
#include "game/world/L5GnatClick.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L5GnatClick);

void L5GnatClick::OnMouseOver() {
    if (!isActiveAndEnabled()) return;
    world::SetPointerImage(ClickAble ? MouseOverTexture : MouseOriTexture);
}

void L5GnatClick::OnMouseExit() {
    if (!isActiveAndEnabled()) return;
    world::SetPointerImage(MouseOriTexture);
}
