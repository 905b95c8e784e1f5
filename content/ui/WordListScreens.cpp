// The shared word-list screen "UI/ListScreen" with its word element
// "UI/DragAndDrop", and the text-entry screens "UI/EnterText" and
// "UI/EnterTextWithHeadings" with their field "UI/EnterTextField". Laid out
// in the 1024 x 768 design space, everything anchored at the screen's centre.

#include <string>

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

RectTransform* Element(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at) {
    RectTransform* rect = RectTransform::CreateElement(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

engine::Text* Label(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at,
                    const std::string& text = "") {
    auto* label = Element(name, parent, size, at)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetRaycastTarget(false);
    return label;
}

// The screen's Next button, raising the flag of the NextScreen on the root.
engine::GameObject* NextButton(engine::GameObject& root, Vector2 at) {
    auto* next = root.GetComponent<NextScreen>();
    if (!next) next = root.AddComponent<NextScreen>();
    RectTransform* rect = Element("NextButton", RectTransform::Of(&root), {120, 50}, at);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label("Text", rect, {110, 40}, {0, 0}, "Next");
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
    list->title = Label("Title", rect, {900, 60}, {0, 330}, "Glisse et dépose :");
    list->description = Label("Description", rect, {420, 160}, {260, -250},
                              "Glisse un mot dans une case pour le choisir.");
    list->leftWordsSpawner = Element("LeftWords", rect, {150, 40}, {-400, 240});
    list->rightWordsSpawner = Element("RightWords", rect, {150, 40}, {-230, 240});
    list->ySpacing = 52;
    for (int i = 0; i < kSlots; ++i) {
        RectTransform* slot =
            Element("Slot" + std::to_string(i + 1), rect, {160, 44}, {200, 230.f - 60.f * i});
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
    Label("Text", rect, {140, 36}, {0, 0});
}

void BuildEntryField(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({600, 34});
    root.AddComponent<engine::Image>();
    auto* field = root.AddComponent<engine::InputField>();
    field->SetTextComponent(Label("Text", rect, {590, 30}, {0, 0}));
    field->SetPlaceholder(Label("Placeholder", rect, {590, 30}, {0, 0}, "Click here to enter text"));
    Label("Heading", rect, {300, 30}, {-460, 0});
}

void BuildEnterText(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* dialog = root.AddComponent<EnterTextDialog>();
    dialog->fieldPrefab = "UI/EnterTextField";
    dialog->title = Label("Title", rect, {900, 80}, {0, 300});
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
