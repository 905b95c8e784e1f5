// The dialog canvas "DynamicUI/DialogManagerCanvas" with its loading
// overlay, and the modal dialog "DynamicUI/DialogPanel" that every dialog is
// made from.

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/AutoRotate.h"
#include "game/screens/DialogManager.h"
#include "game/screens/DialogPanel.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Gives back two things: the button as its result and the caption label through the reference. The
// caption gets no text here.
engine::Button* DialogButton(const std::string& name, RectTransform* parent, Vector2 at,
                             engine::Text*& caption) {
    RectTransform* rect = ui::Panel(name, parent, {220, 60}, at);
    engine::Button* button = ui::Button(rect, engine::Color(0.18f, 0.55f, 0.34f, 1));
    caption = ui::Label(ui::Panel("Text", rect, {200, 50}),
                        {.fontSize = 24, .colour = engine::Color::White()});
    return button;
}

// Builds one dialog and stores the parts that change from dialog to dialog in its DialogPanel.
// Title, message and both captions are created without text, so a new instance says nothing until
// they are filled.
void BuildDialogPanel(engine::GameObject& root) {
    RectTransform* rootRect = ui::Stretch(RectTransform::Of(&root));
    auto* dialog = root.AddComponent<DialogPanel>();

    // Stretched over the whole root rather than the 640 by 420 panel, so that the dimming reaches
    // beyond the dialog's edges.
    auto* backdrop = ui::Stretch(RectTransform::CreateElement("InputBlockerBG", rootRect))
                         ->gameObject()
                         ->AddComponent<engine::Image>();
    backdrop->SetColor(engine::Color(0, 0, 0, 0.6f));
    dialog->inputBlockerBG = backdrop;

    RectTransform* panel = ui::Panel("Panel", rootRect, {640, 420});
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(
        engine::Color(0.96f, 0.94f, 0.88f, 1));
    dialog->panel = panel;
    dialog->titleTxt = ui::Label(ui::Panel("Title", panel, {600, 60}, {0, 160}), {.fontSize = 32});

    // The message sits three levels down: scroll view, viewport, content, label. The scroll
    // component is told which element is the window and which one moves; both are stretched at
    // first, so they start at the view's size.
    RectTransform* scrollRect = ui::Panel("MessageScrollView", panel, {600, 220}, {0, 20});
    auto* scroll = scrollRect->gameObject()->AddComponent<engine::ScrollRect>();
    RectTransform* viewport = ui::Stretch(RectTransform::CreateElement("Viewport", scrollRect));
    RectTransform* content = ui::Stretch(RectTransform::CreateElement("Content", viewport));
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    dialog->messageScrollView = scroll;
    // As high as the scroll view, 220, and 20 narrower.
    engine::Text* message = ui::Label(ui::Panel("Message", content, {580, 220}), {.fontSize = 24});
    dialog->messageTxt = message;

    engine::Text* cancelCaption = nullptr;
    // The two buttons stand 260 apart and are 220 wide, which leaves 40 between them. The local
    // variable takes the caption first, as DialogButton writes through a reference to a plain
    // pointer.
    dialog->cancelButton = DialogButton("CancelButton", panel, {-130, -150}, cancelCaption);
    dialog->cancelButtonTitleTxt = cancelCaption;
    engine::Text* confirmCaption = nullptr;
    engine::Button* confirm = DialogButton("ConfirmButton", panel, {130, -150}, confirmCaption);
    dialog->confirmButton = confirm;
    dialog->confirmButtonTitleTxt = confirmCaption;
    // A one-button dialog shows only its cancel button.
    confirm->gameObject()->SetActive(false);
}

// Sets up the manager with the two things it works with: the path of the dialog template and the
// loading overlay. No dialog is created here.
void BuildDialogManagerCanvas(engine::GameObject& root) {
    RectTransform::Of(&root);
    // Dialogs and the overlay lie over every screen of the game.
    root.AddComponent<engine::Canvas>()->SetSortingOrder(100);
    auto* manager = root.AddComponent<DialogManager>();
    // Has to match the name BuildDialogPanel is registered under below.
    manager->templatePath = "DynamicUI/DialogPanel";

    RectTransform* overlay =
        ui::Stretch(RectTransform::CreateElement("LoadingPanel", RectTransform::Of(&root)));
    overlay->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.7f));
    RectTransform* spinner = ui::Panel("Spinner", overlay, {96, 96});
    // The spinner takes no pointer hits, so it does not get in the way of the overlay it lies on.
    spinner->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* rotate = spinner->gameObject()->AddComponent<AutoRotate>();
    rotate->step = true;
    rotate->angle = -30;
    rotate->speed = 0.1f;
    manager->loadingPanel = overlay->gameObject();
    // Hidden through the overlay's object, which takes the spinner inside it along.
    overlay->gameObject()->SetActive(false);
}

// The canvas is registered under the manager's own constant, so the path is written in one place;
// the dialog's path is a literal that appears here and in templatePath.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("DynamicUI/DialogPanel", BuildDialogPanel);
    engine::Resources::RegisterTemplate(DialogManager::kCanvasPath, BuildDialogManagerCanvas);
    return true;
}();

}  // namespace
