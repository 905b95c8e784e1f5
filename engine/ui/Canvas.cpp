/*
 * Fits root canvases to the screen, keeps the UI module told which canvases are enabled, and works
 * out the combined effect of canvas groups. A canvas is fitted on waking and again on each
 * enabling, before the module receives it. Group effects are not cached: GroupsAbove walks up the
 * hierarchy on every call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::FitScreen() {
    if (!isRootCanvas()) return;
    RectTransform* r = RectTransform::Of(gameObject());
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (r->anchorMin() != Vector2{0, 0} || r->anchorMax() != Vector2{0, 0})
        r->SetAnchors({0, 0}, {0, 0});
    if (r->pivot() != Vector2{0.5f, 0.5f}) r->SetPivot({0.5f, 0.5f});
    if (r->sizeDelta() != screen) r->SetSizeDelta(screen);
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetRotation(Quaternion(1, 0, 0, 0));
    // The pivot is central, so on a 1920 by 1080 screen the position (960, 540) puts the
    // lower-left corner at the world origin.
    transform()->SetPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::Awake() {
    FitScreen();
}

void Canvas::OnEnable() {
    FitScreen();
    Engine::Current().GetModule<UiModule>().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* m = Engine::Current().FindModule<UiModule>()) m->RemoveCanvas(this);
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.f, 1.f);
}

// Alphas multiply on the way up: 0.5 inside 0.5 gives 0.25. A disabled group is skipped together
// with its ignoreParentGroups, while an enabled one that ignores its parents still applies its own
// settings before the walk stops. A null object gets the defaults.
CanvasGroupEffect GroupsAbove(const GameObject* object) {
    CanvasGroupEffect e;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->IsEnabled()) continue;
        e.alpha *= g->alpha();
        e.interactable = e.interactable && g->interactable();
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts();
        if (g->ignoreParentGroups()) break;
    }
    return e;
}

}  // namespace engine
