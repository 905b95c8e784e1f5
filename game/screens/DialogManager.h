#pragma once
// The modal dialogs and the full-screen loading overlay. The dialog canvas
// is made on first use from "DynamicUI/DialogManagerCanvas" and kept across
// scene loads for the rest of the program; every dialog is a new copy of the
// dialog template, placed on top of the others.
//
// ShowLoading and HideLoading may be called from any thread once the
// main-thread dispatcher exists: they only post the change, which happens at
// the dispatcher's next step. Everything else runs on the main thread.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/DialogPanel.h"

class DialogManager : public engine::Component {
public:
    static constexpr const char* kCanvasPath = "DynamicUI/DialogManagerCanvas";

    static inline engine::Ref<DialogManager> _inst;

    // The dialog template by its resource path: every dialog is a new
    // instance of it (set in the canvas template).
    std::string templatePath;
    engine::Ref<engine::GameObject> loadingPanel;

    // The dialog canvas; made first when there is none. Null, with an error
    // logged, when the canvas template is missing.
    static DialogManager* instance();

    static DialogPanel* Show(std::string_view title, std::string_view message,
                             std::string_view cancelButtonTitle,
                             DialogPanel::Callback onCancelCallback = nullptr);
    static DialogPanel* ShowConfirmDialog(std::string_view title, std::string_view message,
                                          std::string_view confirmButtonTitle,
                                          std::string_view cancelButtonTitle,
                                          DialogPanel::Callback onConfirmCallback = nullptr,
                                          DialogPanel::Callback onCancelCallback = nullptr);
    static void ShowLoading();
    static void HideLoading();
    static void ShowCustomDialog(engine::RectTransform* dialog,
                                 engine::Vector3 scale = engine::Vector3(1, 1, 1));
    static bool HasDialog(const engine::RectTransform* dialogRectTransform);

private:
    static DialogPanel* NewDialog();
};
