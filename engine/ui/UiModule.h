#pragma once
// The retained UI toolkit's frame hook.
//   OnBeforeUpdate: root canvases follow the screen's size; the mouse (once
//     it has been used) or, while any finger is down, each touch becomes
//     pointer events (EventSystem.h); then the focused input field takes the
//     frame's typed text.
//   OnAfterLateUpdate: grid layouts place their children, outer grids first.
// It also answers Input::IsPointerOverUiElement.

#include <map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;
class GridLayoutGroup;

class UiModule : public EngineModule {
public:
    UiModule();
    void OnBeforeUpdate() override;
    void OnAfterLateUpdate() override;
    void OnObjectDeactivated(GameObject& object) override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddGrid(GridLayoutGroup* grid);
    void RemoveGrid(GridLayoutGroup* grid);
    // Places the children of every live grid now.
    void LayoutGrids();

    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    bool PointerOver(int pointerId);
    GameObject* selected() const { return m_selected.Get(); }
    void SetSelected(GameObject* object);
    int dragThreshold = 10;

private:
    void FitCanvases();
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool touch);
    void EnterAndExit(PointerEventData& data, GameObject* newEnter);
    void Drag(PointerEventData& data);
    void Typing();

    std::vector<Ref<Canvas>> m_canvases;  // in the order they were enabled
    std::vector<Ref<GridLayoutGroup>> m_grids;
    std::map<int, PointerEventData> m_pointers;
    Ref<GameObject> m_selected;
};

}  // namespace engine
