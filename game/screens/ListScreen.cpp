/*
 * Lays the words out as draggable elements, snaps a dropped word to a free slot, and derives the
 * screen's state from positions every frame. SetupListItems fills dragAndDrops and hooks each
 * word's drop to snapTransform, which sets the snapped flag that GetChosenStrings reads. Update
 * does not use that flag: it looks at distances alone to decide whether Next may show.
 * Descriptions pair with words by index.
 */
#include "game/screens/ListScreen.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/DragObject.h"

ENGINE_REGISTER_COMPONENT(ListScreen);

namespace {

// Compared with snapDistance without taking a root: offsets of 12 and 16 give 144 + 256 = 400,
// exactly the default limit.
float SquaredDistance(const engine::RectTransform& a, const engine::RectTransform& b) {
    const engine::Vector2 d = a.anchoredPosition() - b.anchoredPosition();
    return glm::dot(d, d);
}

engine::Text* WordText(const engine::RectTransform& word) {
    return word.gameObject()->GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void ListScreen::SetupListItems(const std::vector<std::string>& words) {
    dragAndDrops.clear();
    m_itemsSetUp = true;
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    auto* own = engine::RectTransform::Of(gameObject());
    // Each drop callback holds this reference and tests it before use, so a drop that comes after
    // the screen has gone does nothing.
    engine::Ref<ListScreen> self(this);
    for (std::size_t i = 0; i < words.size(); ++i) {
        engine::GameObject* element = canvas ? canvas->ShowPrefab("DragAndDrop") : nullptr;
        // A word without an element leaves a gap in its column, as i still advances, and makes
        // dragAndDrops shorter than words. Descriptions given for all the words then no longer
        // match.
        if (!element) continue;
        element->transform()->SetParent(own->transform(), false);
        auto* rect = engine::RectTransform::Of(element);
        dragAndDrops.emplace_back(rect);

        // Even words go left, odd words right, and i / 2 is the row: word 3 lands in the right
        // column, one ySpacing below the first row.
        const engine::Ref<engine::RectTransform>& spawner =
            i % 2 == 0 ? leftWordsSpawner : rightWordsSpawner;
        const float row = static_cast<float>(i / 2);
        const engine::Vector2 first = spawner ? spawner->anchoredPosition() : engine::Vector2(0, 0);
        rect->SetAnchoredPosition(first - engine::Vector2(0, ySpacing * row));

        if (engine::Text* text = WordText(*rect)) text->SetText(words[i]);
        if (auto* drag = element->GetComponent<DragObject>()) {
            drag->callback = [self](engine::Transform& dropped) {
                if (self) self->snapTransform(dropped);
            };
        }
    }
}

void ListScreen::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}

void ListScreen::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
}

void ListScreen::SetupDescriptions(std::vector<std::string> texts) {
    descriptions = std::move(texts);
}

std::vector<std::string> ListScreen::GetChosenStrings() const {
    std::vector<std::string> chosen;
    for (const auto& word : dragAndDrops) {
        if (!word) continue;
        auto* drag = word->GetComponent<DragObject>();
        if (!drag || !drag->snapped) continue;
        engine::Text* text = WordText(*word);
        chosen.push_back(text ? text->text() : std::string());
    }
    return chosen;
}

void ListScreen::snapTransform(engine::Transform& dropped) {
    auto* rect = engine::RectTransform::Of(dropped.gameObject());
    auto* drag = dropped.gameObject()->GetComponent<DragObject>();

    const engine::RectTransform* nearest = nullptr;
    // Starting at the limit with a strict comparison means a word at exactly snapDistance does not
    // snap, though NoOneOccupiesThis counts it as taking the slot.
    float best = snapDistance;
    for (const auto& slot : snapPoints) {
        if (!slot) continue;
        const float d = SquaredDistance(*slot, *rect);
        // Strictly nearer only: on a tie the earlier slot stays.
        if (d < best) {
            best = d;
            nearest = slot.Get();
        }
    }

    // Cleared first, so a word pulled off its slot, or dropped on a taken one, stays where it was
    // let go and is not among the chosen.
    if (drag) drag->snapped = false;
    // Only the nearest slot is tried; if it is taken, no other is. The dropped word is left out of
    // the check, since it lies within range itself and would block its own slot.
    if (nearest && NoOneOccupiesThis(*nearest, rect)) {
        if (drag) drag->snapped = true;
        rect->SetAnchoredPosition(nearest->anchoredPosition());
    }
}

bool ListScreen::NoOneOccupiesThis(const engine::RectTransform& slot,
                                   const engine::RectTransform* leaveOut) const {
    if (!m_itemsSetUp) {
        engine::Log::Info("List items have not been set up correctly.");
        return true;
    }
    for (const auto& word : dragAndDrops) {
        if (!word || word.Get() == leaveOut) continue;
        if (SquaredDistance(slot, *word) <= snapDistance) return false;
    }
    return true;
}

void ListScreen::Update() {
    bReadyToContinue = false;
    for (const auto& slot : snapPoints) {
        // With null no word is left out, so a word merely being dragged across a slot counts as
        // well.
        if (slot && !NoOneOccupiesThis(*slot, nullptr)) {
            bReadyToContinue = true;
            break;
        }
    }

    // Descriptions that do not pair up with the words are not shown at all,
    // and the Next button is then left as the template has it.
    if (!DescriptionsMatchWords()) return;
    for (std::size_t i = 0; i < dragAndDrops.size(); ++i) {
        const auto& word = dragAndDrops[i];
        auto* drag = word ? word->GetComponent<DragObject>() : nullptr;
        // Nothing clears the text on release, so the last dragged word's description stays on
        // show.
        if (drag && drag->IsDragging()) SetDescription((*descriptions)[i]);
    }
    if (nextButton) nextButton->SetActive(bReadyToContinue);
}

bool ListScreen::DescriptionsMatchWords() const {
    // An empty list matches a screen with no words, but a list never handed over matches nothing.
    return descriptions && descriptions->size() == dragAndDrops.size();
}
