/*
 * Keeps the state of the shield screen: which word slots still hold a phrase, which one is held,
 * what the description box says and whether Next shows. Awake empties the slots, AddWord fills
 * them and DestroyDragged removes a placed phrase; with no active slot left the screen is
 * finished. With wordsClickable set, Update leaves Next and the description alone and clicks on
 * coloured words go to `callback`. The flag must be set before Start, which reads it once for the
 * buttons.
 */
#include "game/exercises/shield/ShieldMenu.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonCallback.h"
#include "game/screens/DragObject.h"

ENGINE_REGISTER_COMPONENT(ShieldMenu);

namespace {

// A slot that is there: not destroyed, not on its way out.
engine::GameObject* Present(const engine::Ref<engine::GameObject>& slot) {
    // A phrase whose destruction is requested may still be reachable through its Ref; counting it
    // would hold back IsFinished and let it pass as dragged.
    engine::GameObject* o = slot.Get();
    return o && !o->IsDestroyRequested() ? o : nullptr;
}

bool Dragged(const engine::Ref<engine::GameObject>& slot) {
    engine::GameObject* o = Present(slot);
    auto* drag = o ? o->GetComponent<DragObject>() : nullptr;
    return drag && drag->dragging;
}

}  // namespace

void ShieldMenu::Awake() {
    if (descriptionBox) descriptionBox->SetActive(false);
    // An inactive slot means a free one to AddWord, so all are switched off before phrases arrive.
    for (const auto& slot : words) {
        if (engine::GameObject* o = Present(slot)) o->SetActive(false);
    }
}

void ShieldMenu::Start() {
    for (std::size_t i = 0; i < colouredWords.size(); ++i) {
        engine::GameObject* word = Present(colouredWords[i]);
        if (!word) continue;
        if (auto* button = word->GetComponent<engine::Button>()) {
            button->SetInteractable(wordsClickable);
        }
        if (auto* click = word->GetComponent<ButtonCallback>()) {
            // The button callback carries a string, so the index travels as text and OnWordClicked
            // turns it back into a number.
            click->param = std::to_string(i);
            click->callback = [menu = engine::Ref<ShieldMenu>(this)](const std::string& p) {
                if (menu) menu->OnWordClicked(p);
            };
        }
    }
}

void ShieldMenu::Update() {
    if (wordsClickable) return;
    if (nextButton) nextButton->SetActive(IsFinished());
    const int dragged = GetDraggingIndex();
    // There may be more slots than descriptions, hence the upper bound.
    if (dragged >= 0 && dragged < static_cast<int>(descriptions.size())) {
        SetDescription(descriptions[dragged]);
    }
}

// Takes the first inactive slot; with none free the phrase is not added. Descriptions are
// appended, so they match their slots only if filling starts at slot 0 and skips none.
void ShieldMenu::AddWord(const std::string& word, const std::string& description) {
    for (const auto& slot : words) {
        engine::GameObject* o = Present(slot);
        if (!o || o->activeSelf()) continue;
        o->SetActive(true);
        if (auto* text = o->GetComponentInChildren<engine::Text>()) text->SetText(word);
        descriptions.push_back(description);
        return;
    }
}

// Needs one flag per name text; on a mismatch it logs an error and changes no name.
void ShieldMenu::SetNames(const std::vector<bool>& shown) {
    if (shown.size() != shieldText.size()) {
        engine::Log::Error("Two arrays are a different size");
        return;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shieldText[i]) shieldText[i]->gameObject()->SetActive(shown[i]);
    }
}

void ShieldMenu::SetDescription(const std::string& text) {
    if (!descriptionBox) return;
    descriptionBox->SetActive(true);
    if (auto* label = descriptionBox->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
    }
}

int ShieldMenu::GetDraggingIndex() const {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (Dragged(words[i])) return static_cast<int>(i);
    }
    return -1;
}

void ShieldMenu::DestroyDragged() {
    const int i = GetDraggingIndex();
    if (i < 0) return;
    engine::Destroy(words[i].Get());
    // The flag is shared by the drag objects, and the held phrase is going away, so it is cleared
    // here.
    DragObject::dragOne = false;
}

// Slots that were not filled stay inactive and do not count: with two phrases added, two
// placements finish the screen. With none added it is finished at once.
bool ShieldMenu::IsFinished() const {
    for (const auto& slot : words) {
        engine::GameObject* o = Present(slot);
        if (o && o->activeSelf()) return false;
    }
    return true;
}

// Reading clears the click, so one click is reported once.
bool ShieldMenu::WasNextClicked() {
    const bool clicked = nextClicked;
    nextClicked = false;
    return clicked;
}

void ShieldMenu::OnWordClicked(const std::string& param) {
    if (!callback) return;
    int index = 0;
    const auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), index);
    // The whole text must be a number: "3" passes as 3, while "3x" stops before the end and is
    // dropped, as is an empty text.
    if (error != std::errc{} || end != param.data() + param.size()) return;
    callback(index);
}
