/*
 * Turns the frame's mouse and touch state into hover, press, click, drag and selection events on
 * UI objects. A pointer's PointerEventData stays in m_pointers between frames, so that
 * ProcessPointer can compare this frame's position and hit with the last ones. RaycastAll supplies
 * the object under the pointer, and EnterAndExit and Drag work on the same data. Typing runs after
 * the pointers, and grid layout waits until after the late update. The EventSystem functions at
 * the end forward to the current engine's module.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/RefList.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

// Counts the steps up to the root: a root gives 0, its grandchild 2. The transform must not be
// null.
int HierarchyDepth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

}  // namespace

UiModule::UiModule() {
    // The query captures this module, so it may be called only while the module lives. The current
    // engine must already be able to supply InputModule here.
    Engine::Current().GetModule<InputModule>().SetPointerOverUiQuery(
        [this](int pointerId) { return PointerOver(pointerId); });
}

// List position matters: RaycastAll uses the index to decide between root canvases of equal
// sorting order.
void UiModule::AddCanvas(Canvas* canvas) {
    AddOnce(m_canvases, *canvas);
}
void UiModule::RemoveCanvas(Canvas* canvas) {
    RemoveItem(m_canvases, *canvas);
}
void UiModule::AddGrid(GridLayoutGroup* grid) {
    AddOnce(m_grids, *grid);
}
void UiModule::RemoveGrid(GridLayoutGroup* grid) {
    RemoveItem(m_grids, *grid);
}

void UiModule::FitCanvases() {
    for (const auto& c : m_canvases) {
        // A Ref may come back null, so it is tested before the canvas is asked anything.
        if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled()) canvas->FitScreen();
    }
}

// Hits come back topmost first, so callers take front() as the object under the pointer. Canvases
// are fitted first because the hit tests depend on their current size.
std::vector<RaycastResult> UiModule::RaycastAll(Vector2 screenPoint) {
    FitCanvases();
    struct Root {
        Canvas* canvas;
        int order;
    };
    std::vector<Root> roots;
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas* c = m_canvases[i].Get();
        // A nested canvas is no root here. Its graphics are met in the walk down from the root and
        // carry the root's sorting order.
        if (c && c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back({c, static_cast<int>(i)});
    }
    // Higher sorting order first; among equals the later enabled one.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) {
            return a.canvas->sortingOrder() > b.canvas->sortingOrder();
        }
        // With sorting orders 0, 5, 5 in list order, the result is the third, the second, then the
        // first.
        return a.order > b.order;
    });

    std::vector<RaycastResult> out;
    for (const Root& root : roots) {
        std::vector<RaycastResult> hits;
        int depth = 0;
        // Drawing order: a parent before its children, siblings in order.
        std::vector<Transform*> pending{root.canvas->transform()};
        // The vector serves as a stack, so a deep hierarchy costs no recursion.
        while (!pending.empty()) {
            Transform* t = pending.back();
            pending.pop_back();
            GameObject* o = t->gameObject();
            // Skipping here also drops the whole subtree, since its children are not pushed.
            if (!o->activeInHierarchy()) continue;
            for (Graphic* g : o->GetComponents<Graphic>()) {
                // Graphics that are not hit take a number too, so depth is the place in the
                // canvas's drawing order. It starts again at 0 for the next root, which is why
                // hits are sorted per canvas.
                const int d = depth++;
                if (g->HitBy(screenPoint)) {
                    hits.push_back({o, g, root.canvas->sortingOrder(), d, screenPoint});
                }
            }
            // Pushed in reverse so that the first child is popped first: for A, B, C the stack
            // yields A and all below it before B.
            for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
                pending.push_back(*it);
        }
        // What is drawn later covers what was drawn earlier, so depths 0, 3, 7 become 7, 3, 0.
        std::stable_sort(
            hits.begin(), hits.end(),
            [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

bool UiModule::PointerOver(int pointerId) {
    const InputModule& input = Engine::Current().GetModule<InputModule>();
    // A negative id means the mouse, matching the -1 that OnBeforeUpdate passes. A finger id that
    // FindTouch does not know gives false.
    if (pointerId < 0) return input.mousePresent() && !RaycastAll(input.mousePosition()).empty();
    const Touch* t = input.FindTouch(pointerId);
    return t && !RaycastAll(t->position).empty();
}

void UiModule::SetSelected(GameObject* object) {
    GameObject* old = m_selected.Get();
    if (old == object) return;
    // Stored before the handlers run, so a handler that asks for the selection already sees the
    // new one. Null clears the selection.
    m_selected = object;
    EventSystem::Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    EventSystem::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void UiModule::OnBeforeUpdate() {
    // RaycastAll fits the canvases as well, but a frame without a pointer does not reach it.
    FitCanvases();
    const InputModule& input = Engine::Current().GetModule<InputModule>();
    if (!input.touches().empty()) {
        const auto touches = input.touches();
        for (const Touch& t : touches) {
            // A cancelled touch takes the release path as well, so its pointer entry is erased
            // like that of a lifted finger.
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, ended, true);
        }
    } else if (input.mousePresent()) {
        ProcessPointer(-1, input.mousePosition(), input.MouseDown(0), input.MouseUp(0), false);
    }
    // Comes after the pointers, so a press that moves the selection in this frame decides which
    // field gets the text.
    Typing();
}

void UiModule::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                              bool touch) {
    auto [it, added] = m_pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    data.pointerId = pointerId;
    // A new pointer has no earlier position, so its delta is zero. A known one moving from (10,
    // 10) to (13, 14) gets (3, 4).
    data.delta = added ? Vector2{0, 0} : position - data.position;
    data.position = position;
    const auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    if (pressed) {
        data.eligibleForClick = true;
        // With a zero delta, the Drag call at the end of this frame returns at once, so the press
        // itself does not start a drag.
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Pressing outside the selected element deselects it (an input field
        // ends its edit); a selectable takes the selection when pressed.
        if (EventSystem::GetEventHandler<SelectHandler>(current) != m_selected.Get())
            SetSelected(nullptr);
        // Hover is brought up to date before the press, so a finger's target hears its enter
        // before its pointer down.
        EnterAndExit(data, current);
        GameObject* press = EventSystem::ExecuteHierarchy<PointerDownHandler>(
            current, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        // Without this fallback, an object that handles clicks but not pointer down could not be
        // clicked.
        if (!press) press = EventSystem::GetEventHandler<PointerClickHandler>(current);
        data.pointerPress = press;
        data.rawPointerPress = current;
        // The drag target is fixed at the press and stays the same wherever the pointer moves
        // later.
        data.pointerDrag = EventSystem::GetEventHandler<DragHandler>(current);
    }

    if (released) {
        // The order on release is pointer up, click or drop, then end of drag. The press and drag
        // references are cleared only after the handlers that read them.
        EventSystem::Execute<PointerUpHandler>(data.pointerPress.Get(),
                                               [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = EventSystem::GetEventHandler<PointerClickHandler>(current);
        GameObject* press = data.pointerPress.Get();
        // Handlers are compared, not the graphics that were hit, so press and release may land on
        // different parts of one clickable object.
        if (press && press == clickTarget && data.eligibleForClick) {
            EventSystem::Execute<PointerClickHandler>(
                press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging) {
            // Drop is sent before OnEndDrag, while pointerDrag is still set, so the receiver can
            // see what is being dropped.
            EventSystem::ExecuteHierarchy<DropHandler>(current,
                                                       [&](DropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        if (data.pointerDrag && data.dragging) {
            EventSystem::Execute<EndDragHandler>(data.pointerDrag.Get(),
                                                 [&](EndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag.Reset();
        if (touch) {
            // A lifted finger leaves whatever it was over.
            EnterAndExit(data, nullptr);
            // data refers into this map entry, so nothing may touch it after the erase; hence the
            // return. The same finger id later starts with a new entry.
            m_pointers.erase(pointerId);
            return;
        }
        // Leaving everything first makes the call below enter the whole chain anew, shared parents
        // included.
        if (current != data.pointerEnter.Get()) EnterAndExit(data, nullptr);
    }

    EnterAndExit(data, current);
    // A release frame sends no OnDrag, even if the pointer moved in it.
    if (!released) Drag(data);
}

void UiModule::Drag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.Get();
    if (!dragged || data.delta == Vector2{0, 0}) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(dragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag. The distance runs from the press
        // position, so slow movement adds up.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        EventSystem::Execute<BeginDragHandler>(dragged,
                                               [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after OnBeginDrag, which therefore still sees dragging as false. OnDrag follows in
        // the same frame.
        data.dragging = true;
    }
    // Dragging is not clicking: the pressed object hears its release now.
    if (data.pointerPress.Get() != dragged) {
        EventSystem::Execute<PointerUpHandler>(data.pointerPress.Get(),
                                               [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        // Otherwise the release would send a second pointer up, and perhaps a click. An object
        // that is both pressed and dragged does not come here and keeps its press.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again instead of using dragged, because the handlers above may have changed it.
    EventSystem::Execute<DragHandler>(data.pointerDrag.Get(),
                                      [&](DragHandler& h) { h.OnDrag(data); });
}

// Keeps data.hovered equal to the objects that were entered and not yet left: the one under the
// pointer and its parents. A null newEnter leaves them all.
void UiModule::EnterAndExit(PointerEventData& data, GameObject* newEnter) {
    std::erase_if(data.hovered, [](const Ref<GameObject>& r) { return r.IsEmpty(); });
    if (!newEnter || !data.pointerEnter) {
        // The loop runs over a copy, so a handler that changes data.hovered does not disturb it.
        const auto hovered = data.hovered;
        for (const auto& h : hovered) {
            EventSystem::Execute<PointerExitHandler>(
                h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;

    // The nearest object that both lie under: it and its parents stay.
    GameObject* common = nullptr;
    // Moving from A/B/C to A/D finds A: C and B hear the exit, D the enter, and A hears nothing.
    // With no old object, common stays null and the chain is entered up to the root.
    for (Transform* a = old ? old->transform() : nullptr; a && !common; a = a->parent()) {
        for (Transform* b = newEnter->transform(); b; b = b->parent()) {
            if (a == b) {
                common = a->gameObject();
                break;
            }
        }
    }
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != common;
         t = t->parent()) {
        GameObject* o = t->gameObject();
        EventSystem::Execute<PointerExitHandler>(
            o, [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o; });
    }
    // Set before the enter handlers, so they see the new object in the data. Enters go from the
    // innermost object outwards, as the exits do.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        GameObject* o = t->gameObject();
        EventSystem::Execute<PointerEnterHandler>(
            o, [&](PointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

void UiModule::Typing() {
    GameObject* selected = m_selected.Get();
    if (!selected) return;
    auto* field = selected->GetComponent<InputField>();
    if (!field || !field->isFocused()) return;
    const InputModule& input = Engine::Current().GetModule<InputModule>();
    const bool submit = input.KeyDown(KeyCode::Return) || input.KeyDown(KeyCode::KeypadEnter);
    // Return with no text still goes through, since it ends the edit by itself.
    if (input.inputString().empty() && !submit) return;
    field->TakeTyping(input.inputString(), submit);
}

void UiModule::OnAfterLateUpdate() {
    LayoutGrids();
}

void UiModule::LayoutGrids() {
    std::vector<GridLayoutGroup*> grids;
    for (const auto& g : m_grids) {
        if (GridLayoutGroup* grid = g.Get(); grid && grid->isActiveAndEnabled())
            grids.push_back(grid);
    }
    // Outer grids first: an inner grid's cells follow from its own size.
    std::stable_sort(grids.begin(), grids.end(),
                     [](const GridLayoutGroup* a, const GridLayoutGroup* b) {
                         // A grid at depth 2 is laid out before one at depth 5. The stable sort
                         // keeps list order among equal depths.
                         return HierarchyDepth(a->transform()) < HierarchyDepth(b->transform());
                     });
    for (GridLayoutGroup* g : grids) g->SetLayout();
}

void UiModule::OnObjectDeactivated(GameObject& object) {
    // A deactivated selection is no longer selected.
    if (GameObject* s = m_selected.Get()) {
        // Walking up from the selection catches a deactivated parent too: switching off a panel
        // deselects a field inside it.
        for (Transform* t = s->transform(); t; t = t->parent()) {
            if (t->gameObject() == &object) {
                SetSelected(nullptr);
                break;
            }
        }
    }
}

// --- EventSystem ---

namespace {
// Looked up at each call, so the answer follows whichever engine is current.
UiModule& Module() {
    return Engine::Current().GetModule<UiModule>();
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    return Module().RaycastAll(screenPoint);
}
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return Module().PointerOver(pointerId);
}
GameObject* EventSystem::currentSelectedGameObject() {
    return Module().selected();
}
void EventSystem::SetSelectedGameObject(GameObject* object) {
    Module().SetSelected(object);
}
int EventSystem::pixelDragThreshold() {
    return Module().dragThreshold;
}
void EventSystem::SetPixelDragThreshold(int pixels) {
    // Drag reads the value each time, so a change also applies to a press that has not yet become
    // a drag.
    Module().dragThreshold = pixels;
}

void EventSystem::Guarded(Component& component, const char* step, const std::function<void()>& fn) {
    Engine::Current().Guard(component, step, fn);
}

}  // namespace engine
