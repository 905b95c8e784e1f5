#pragma once
// A canvas element that the player picks up with a finger or the mouse and
// drops. Only one element in the whole game moves at a time (`dragOne`); on
// release the element reports itself to its owner through `callback`.
//
// The element must itself be a raycast target of the UI toolkit: a hit on
// one of its children does not pick it up.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

class DragObject : public engine::Component {
public:
    using DropCallback = std::function<void(engine::Transform& dropped)>;

    // Called once when a drag of this element ends; may be empty.
    DropCallback callback;
    bool dragging = false;
    // Cleared by owners that lock an element in place.
    bool dragable = true;
    // Set by the list screen while the element sits on a slot.
    bool snapped = false;

    // Some element of the game is being dragged.
    static inline bool dragOne = false;

    bool IsDragging() const { return dragging; }

protected:
    void Update() override;
    // An element that goes away mid-drag gives the drag up, so that the
    // elements of later screens can still be picked up.
    void OnDisable() override;

private:
    bool HitAt(engine::Vector2 screenPoint) const;
};
