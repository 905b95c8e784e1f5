// The choice screens of the exercises: "UI/PickAThing" with its item button
// "UI/PickAThingItem", and the six take-home pictures of "UI/TakeHome".
// Laid out in the 1024 x 768 design space around the screen's centre.

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/PickAThingDialog.h"
#include "game/exercises/TakeHomeDialog.h"
#include "game/screens/ButtonCallback.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Places just the title and tells the dialog which template its item buttons come from; no items
// are made here.
void BuildPickAThing(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    auto* dialog = root.AddComponent<PickAThingDialog>();
    // This path must stay equal to the name BuildItem is registered under at the end.
    dialog->button = "UI/PickAThingItem";
    ui::Label(ui::Panel("Title", rect, {900, 60}, {0, 250}),
              {.text = "Choisis une pensée négative à examiner :", .fontSize = 22});
}

// The button and its callback sit on the root itself, so an instance of the template is the
// clickable item. Its caption is a child named "Text", left without words.
void BuildItem(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({520, 34});
    ui::Button(rect);
    root.AddComponent<ButtonCallback>();
    ui::Label(ui::Panel("Text", rect, {500, 30}));
}

void BuildTakeHome(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    auto* dialog = root.AddComponent<TakeHomeDialog>();
    ui::Label(ui::Panel("Title", rect, {900, 60}, {0, 320}),
              {.text = "Ce que j’aimerais retenir d’aujourd’hui :", .fontSize = 22});
    for (int i = 0; i < 6; ++i) {
        // Three pictures to a row: the remainder gives the column, the whole-number division the
        // row. For i = 4 that is column 1 and row 1, so (0, -70). A fractional i / 3 would make
        // the pictures step down like stairs.
        const Vector2 at{-300.f + 300.f * static_cast<float>(i % 3), 150.f - 220.f * (i / 3)};
        RectTransform* picture =
            ui::Panel("TakeHome" + std::to_string(i + 1), rect, {180, 180}, at);
        ui::Button(picture);
        // The list follows the picture numbers, one behind them: index 0 holds "TakeHome1".
        dialog->takeHomeObjects.emplace_back(picture->gameObject()->AddComponent<ButtonCallback>());
    }
    dialog->description = ui::Label(ui::Panel("Description", rect, {800, 60}, {0, -300}));
    engine::GameObject* next = ui::NextButton(root, {420, -330});
    // The dialog keeps the Button component, while hiding works on the object that carries it.
    dialog->nextButton = next->GetComponent<engine::Button>();
    next->SetActive(false);
}

// Three separate templates: the item has its own name because the picking dialog refers to it by
// path.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/PickAThing", BuildPickAThing);
    engine::Resources::RegisterTemplate("UI/PickAThingItem", BuildItem);
    engine::Resources::RegisterTemplate("UI/TakeHome", BuildTakeHome);
    return true;
}();

}  // namespace
