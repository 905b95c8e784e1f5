/*
 * Owns the one dialog canvas and puts dialogs and the loading overlay on it. The static calls go
 * through instance(), which finds or builds the canvas; NewDialog then copies the template beneath
 * it and DialogPanel does the showing. The loading calls differ: they post a prepared function to
 * the dispatcher, and the canvas is touched only when that function runs.
 */
#include "game/screens/DialogManager.h"

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/state/MainThreadDispatcher.h"

ENGINE_REGISTER_COMPONENT(DialogManager);

namespace {

// Calls instance(), which may build the canvas, so this belongs in the posted functions and not in
// ShowLoading itself.
void SetLoadingActive(bool active) {
    DialogManager* manager = DialogManager::instance();
    if (!manager) return;
    if (engine::GameObject* overlay = manager->loadingPanel.Get()) overlay->SetActive(active);
}

// Made once and posted for every call.
const std::function<void()> s_showLoading = [] { SetLoadingActive(true); };
const std::function<void()> s_hideLoading = [] { SetLoadingActive(false); };

}  // namespace

DialogManager* DialogManager::instance() {
    // A canvas already marked for destruction counts as gone, and a new one is made in its place.
    if (DialogManager* live = _inst.Get(); live && !live->IsDestroyRequested()) return live;
    engine::GameObject* canvas = engine::Resources::Instantiate(kCanvasPath);
    DialogManager* manager = canvas ? canvas->GetComponent<DialogManager>() : nullptr;
    if (!manager) {
        engine::Log::Error(std::string("<DialogManager_Error>: no dialog canvas at ") +
                           kCanvasPath);
        // Reached with a canvas when the template loaded but has no DialogManager on it; that copy
        // would otherwise stay in the scene.
        if (canvas) engine::Destroy(canvas);
        return nullptr;
    }
    _inst = manager;
    engine::DontDestroyOnLoad(canvas);
    return manager;
}

// Returns null, with an error logged, when the canvas or the template can't be made. Show and
// ShowConfirmDialog pass that null on, so their callers must check before chaining calls.
DialogPanel* DialogManager::NewDialog() {
    DialogManager* manager = instance();
    if (!manager) return nullptr;
    engine::GameObject* dialog =
        engine::Resources::Instantiate(manager->templatePath, manager->transform());
    DialogPanel* panel = dialog ? dialog->GetComponent<DialogPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error("<DialogManager_Error>: no dialog template at " + manager->templatePath);
        if (dialog) engine::Destroy(dialog);
    }
    return panel;
}

DialogPanel* DialogManager::Show(std::string_view title, std::string_view message,
                                 std::string_view cancelButtonTitle,
                                 DialogPanel::Callback onCancelCallback) {
    DialogPanel* panel = NewDialog();
    return panel ? panel->Show(title, message, cancelButtonTitle, std::move(onCancelCallback))
                 : nullptr;
}

DialogPanel* DialogManager::ShowConfirmDialog(std::string_view title, std::string_view message,
                                              std::string_view confirmButtonTitle,
                                              std::string_view cancelButtonTitle,
                                              DialogPanel::Callback onConfirmCallback,
                                              DialogPanel::Callback onCancelCallback) {
    DialogPanel* panel = NewDialog();
    return panel ? panel->ShowWithConfirmButton(title, message, confirmButtonTitle,
                                                cancelButtonTitle, std::move(onConfirmCallback),
                                                std::move(onCancelCallback))
                 : nullptr;
}

void DialogManager::ShowLoading() {
    MainThreadDispatcher::Invoke(s_showLoading, 0.f);
}

void DialogManager::HideLoading() {
    MainThreadDispatcher::Invoke(s_hideLoading, 0.f);
}

// Adopts a dialog made elsewhere and stretches it over the canvas: anchors in opposite corners
// with zero offsets make its edges follow the parent's.
void DialogManager::ShowCustomDialog(engine::RectTransform* dialog, engine::Vector3 scale) {
    if (!dialog) return;
    DialogManager* manager = instance();
    if (!manager) return;
    engine::Transform* t = dialog->transform();
    // False keeps the local values instead of preserving the world placement; the layout is set
    // afresh below.
    t->SetParent(manager->transform(), false);
    t->SetLocalScale(scale);
    dialog->SetAnchoredPosition({0, 0});
    dialog->SetAnchors({0, 0}, {1, 1});
    dialog->SetOffsetMin({0, 0});
    dialog->SetOffsetMax({0, 0});
    t->SetAsLastSibling();
    dialog->gameObject()->SetActive(true);
}

// True for the canvas's own transform or one beneath it. Asking can itself build the canvas,
// because it goes through instance().
bool DialogManager::HasDialog(const engine::RectTransform* dialogRectTransform) {
    if (!dialogRectTransform) return false;
    DialogManager* manager = instance();
    if (!manager) return false;
    const engine::Transform* t = dialogRectTransform->transform();
    return t == manager->transform() || t->IsChildOf(manager->transform());
}
