#pragma once
// Pointer events of the retained UI toolkit. Every frame (before the
// components' Update) the UI module turns the mouse and each touch into
// events on the elements under them:
//
//   - A pointer ray at a screen point hits every live raycast-target graphic
//     whose rectangle holds the point and whose canvas groups do not let
//     raycasts through; hits come top first (higher canvas sorting order
//     first, then later in the hierarchy's drawing order: a later sibling
//     lies over an earlier one, a child over its parent).
//   - Enter and exit go to the objects that start or stop being under the
//     pointer (the topmost hit and its parents).
//   - A press goes to the first object, from the topmost hit up through its
//     parents, with a pointer-down handler; a release goes back to that
//     object; a click follows when the release happens over the object that
//     would take a click there.
//   - A drag begins once the pressed pointer has moved pixelDragThreshold
//     pixels (10) from where it went down; drag events follow every move. On
//     release the drop goes to the first drop handler from the topmost hit
//     up, and only then the end of the drag to the dragged object. An
//     element being dragged hides the drop target unless it lets raycasts
//     through (a canvas group with blocksRaycasts off, or raycastTarget off).
//
// A component takes events by deriving from the handler interfaces below;
// a failure inside a handler is logged and the frame goes on.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;  // drawing order within its canvas; higher lies on top
    Vector2 screenPosition{0, 0};
};

class PointerEventData {
public:
    int pointerId = -1;  // -1 the mouse, else the touch's finger id
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
// The selected object (the last pressed selectable: a focused input field)
// hears when it is selected and deselected.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class EventSystem {
public:
    // Every element under a screen point (bottom-left origin), top first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the mouse (-1) or the touch with that finger id is over an
    // element now.
    static bool IsPointerOverGameObject(int pointerId = -1);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // The live components of an object that take an event of kind H.
    template <class H>
    static std::vector<H*> HandlersOn(GameObject* object);
    // The object, from `start` up through its parents, with a handler H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start);
    // Calls `call(handler, component)` on every handler H of the object;
    // returns whether there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call);
    // Execute on the first object from `start` up with a handler H; returns
    // that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& call);

private:
    static void Guarded(Component& component, const char* step, const std::function<void()>& fn);
};

template <class H>
std::vector<H*> EventSystem::HandlersOn(GameObject* object) {
    std::vector<H*> out;
    if (!object || object->IsDestroyRequested() || !object->activeInHierarchy()) return out;
    const auto components = object->components();  // a handler may add components
    for (const auto& c : components) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    }
    return out;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* target, F&& call) {
    const auto handlers = HandlersOn<H>(target);
    std::vector<Ref<Component>> alive;
    for (H* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        Component* c = alive[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        H* h = handlers[i];
        Guarded(*c, "pointer event", [&] { call(*h); });
    }
    return !handlers.empty();
}

template <class H, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine
