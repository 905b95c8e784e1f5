// The shared word-list screen "UI/ListScreen" with its word element
// "UI/DragAndDrop", and the text-entry screens "UI/EnterText" and
// "UI/EnterTextWithHeadings" with their field "UI/EnterTextField". Laid out
// in the 1024 x 768 design space, everything anchored at the screen's centre.

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/DragObject.h"
#include "game/screens/EnterTextDialog.h"
#include "game/screens/ListScreen.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Six slots: the notebook blocks that take a choice hold six entries.
constexpr int kSlots = 6;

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
    list->nextButton = ui::NextButton(root, {420, -330});
    list->nextButton->SetActive(false);
}

void BuildWord(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({150, 40});
    root.AddComponent<engine::Image>();
    root.AddComponent<DragObject>();
    ui::Label(ui::Panel("Text", rect, {140, 36}));
}

constexpr const char* kPrompt = "Click here to enter text.";

// An entry field with a heading to its left. The plain field starts out with
// the prompt as its text, which the level 5 page reads back as "nothing
// typed"; the headed one shows the prompt only while it is empty.
engine::InputField* EntryField(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({600, 34});
    root.AddComponent<engine::Image>();
    auto* field = root.AddComponent<engine::InputField>();
    field->SetTextComponent(ui::Label(ui::Panel("Text", rect, {590, 30})));
    field->SetPlaceholder(ui::Label(ui::Panel("Placeholder", rect, {590, 30}), {.text = kPrompt}));
    ui::Label(ui::Panel("Heading", rect, {300, 30}, {-460, 0}));
    return field;
}

void BuildEnterText(engine::GameObject& root, const char* fieldTemplate) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* dialog = root.AddComponent<EnterTextDialog>();
    dialog->fieldPrefab = fieldTemplate;
    dialog->title = ui::Label(ui::Panel("Title", rect, {900, 80}, {0, 300}), {.fontSize = 22});
    ui::NextButton(root, {420, -330});
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/ListScreen", BuildListScreen);
    engine::Resources::RegisterTemplate("UI/DragAndDrop", BuildWord);
    engine::Resources::RegisterTemplate(
        "UI/EnterTextField", [](engine::GameObject& root) { EntryField(root)->SetText(kPrompt); });
    engine::Resources::RegisterTemplate("UI/EnterTextHeadingField",
                                        [](engine::GameObject& root) { EntryField(root); });
    engine::Resources::RegisterTemplate("UI/EnterText", [](engine::GameObject& root) {
        BuildEnterText(root, "UI/EnterTextField");
    });
    engine::Resources::RegisterTemplate("UI/EnterTextWithHeadings", [](engine::GameObject& root) {
        BuildEnterText(root, "UI/EnterTextHeadingField");
    });
    return true;
}();

}  // namespace
