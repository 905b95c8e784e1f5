/*
 * Polls the touches and the mouse each frame, picks the element up when a raycast finds it under
 * the pointer, moves it while the press lasts, then runs the drop callback. The static dragOne is
 * a lock shared by all elements: while one holds it, no other can start a drag, so every way a
 * drag ends has to clear it.
 */
#include "game/screens/DragObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_COMPONENT(DragObject);

void DragObject::Update() {
    using engine::Input;
    const bool held = Input::touchCount() > 0 || Input::GetMouseButton(0);

    if (held && dragable) {
        // Touches are tested on every held frame, so a finger that slides onto the element picks
        // it up too; the mouse counts only in the frame its button goes down.
        if (!dragging && !dragOne) {
            bool hit = false;
            for (const engine::Touch& touch : Input::touches()) {
                if (HitAt(touch.position)) {
                    hit = true;
                    break;
                }
            }
            // A mouse press that starts this frame decides alone.
            if (Input::GetMouseButtonDown(0)) {
                const engine::Vector3 mouse = Input::mousePosition();
                hit = HitAt({mouse.x, mouse.y});
            }
            dragging = hit;
            dragOne = dragging;
        }
        if (dragging) {
            // The pivot follows the pointer itself: no grab offset is kept.
            engine::Vector2 at;
            if (Input::touchCount() > 0) {
                at = Input::GetTouch(0).position;
            } else {
                const engine::Vector3 mouse = Input::mousePosition();
                at = {mouse.x, mouse.y};
            }
            const engine::Vector3 position = transform()->position();
            transform()->SetPosition({at.x, at.y, position.z});
        }
        return;
    }

    if (dragging) {
        // Clearing dragable in mid-drag also ends here, as a drop. The callback runs while
        // dragging and dragOne are still true.
        if (callback) callback(*transform());
        dragOne = false;
    }
    dragging = false;
}

void DragObject::OnDisable() {
    // Only the element being dragged may free dragOne; an idle one being disabled must not release
    // another's drag. The callback is not run.
    if (!dragging) return;
    dragging = false;
    dragOne = false;
}

bool DragObject::HitAt(engine::Vector2 screenPoint) const {
    for (const engine::RaycastResult& result : engine::EventSystem::RaycastAll(screenPoint)) {
        if (result.gameObject.Get() == gameObject()) return true;
    }
    return false;
}

ENGINE_STATICS_RESET(DragObject) { DragObject::dragOne = false; }
