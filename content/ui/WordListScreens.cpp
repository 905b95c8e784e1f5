// The shared word-list screen "UI/ListScreen" with its word element
// "UI/DragAndDrop", and the text-entry screens "UI/EnterText" and
// "UI/EnterTextWithHeadings" with their field "UI/EnterTextField". Laid out
// in the 1024 x 768 design space, everything anchored at the screen's centre.

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/DragObject.h"
#include "game/screens/EnterTextDialog.h"
#include "game/screens/ListScreen.h"
#include "game/screens/NextScreen.h"

namespace {

using engine::RectTransform;
using engine::Vector2;


// Six slots: the notebook blocks that take a choice hold six entries.
constexpr int kSlots = 6;

// The screen's Next button, raising the flag of the NextScreen on the root.
engine::GameObject* NextButton(engine::GameObject& root, Vector2 at) {
    auto* next = root.GetComponent<NextScreen>();
    if (!next) next = root.AddComponent<NextScreen>();
    RectTransform* rect = ui::Panel("NextButton", RectTransform::Of(&root), {120, 50}, at);
    engine::Button* button = ui::Button(rect);
    ui::Label(ui::Panel("Text", rect, {110, 40}), {.text = "Next"});
    engine::Ref<NextScreen> flag(next);
    button->onClick.AddListener(*next, [flag] {
        if (flag) flag->OnNextClicked();
    });
    return rect->gameObject();
}

void BuildListScreen(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* list = root.AddComponent<ListScreen>();
    list->title = ui::Label(ui::Panel("Title", rect, {900, 60}, {0, 330}),
                            {.text = "Glisse et dépose :", .fontSize = 24});
    list->description = ui::Label(ui::Panel("Description", rect, {420, 160}, {260, -250}),
                                  {.text = "Glisse un mot dans une case pour le choisir."});
    list->leftWordsSpawner = ui::Panel("LeftWords", rect, {150, 40}, {-400, 240});
    list->rightWordsSpawner = ui::Panel("RightWords", rect, {150, 40}, {-230, 240});
    list->ySpacing = 52;
    for (int i = 0; i < kSlots; ++i) {
        RectTransform* slot =
            ui::Panel("Slot" + std::to_string(i + 1), rect, {160, 44}, {200, 230.f - 60.f * i});
        slot->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        list->snapPoints.emplace_back(slot);
    }
    list->nextButton = NextButton(root, {420, -330});
    list->nextButton->SetActive(false);
}

void BuildWord(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({150, 40});
    root.AddComponent<engine::Image>();
    root.AddComponent<DragObject>();
    ui::Label(ui::Panel("Text", rect, {140, 36}));
}

void BuildEntryField(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({600, 34});
    root.AddComponent<engine::Image>();
    auto* field = root.AddComponent<engine::InputField>();
    field->SetTextComponent(ui::Label(ui::Panel("Text", rect, {590, 30})));
    field->SetPlaceholder(
        ui::Label(ui::Panel("Placeholder", rect, {590, 30}), {.text = "Click here to enter text"}));
    ui::Label(ui::Panel("Heading", rect, {300, 30}, {-460, 0}));
}

void BuildEnterText(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* dialog = root.AddComponent<EnterTextDialog>();
    dialog->fieldPrefab = "UI/EnterTextField";
    dialog->title = ui::Label(ui::Panel("Title", rect, {900, 80}, {0, 300}), {.fontSize = 22});
    NextButton(root, {420, -330});
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/ListScreen", BuildListScreen);
    engine::Resources::RegisterTemplate("UI/DragAndDrop", BuildWord);
    engine::Resources::RegisterTemplate("UI/EnterTextField", BuildEntryField);
    engine::Resources::RegisterTemplate("UI/EnterText", BuildEnterText);
    engine::Resources::RegisterTemplate("UI/EnterTextWithHeadings", BuildEnterText);
    return true;
}();

}  // namespace
