#pragma once
// The shared word-list screen: one draggable word per entry in two columns,
// slots to drop them on, the description of the word being dragged, and the
// words the player placed. There is no right answer: the placed words are
// the player's own choice.
//
// All distances are squared and taken between anchored positions, so the
// words and the slots sit under the same parent with the same anchoring.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ListScreen : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::RectTransform> leftWordsSpawner;
    engine::Ref<engine::RectTransform> rightWordsSpawner;
    float snapDistance = 400;  // squared: 20 canvas units
    std::vector<engine::Ref<engine::RectTransform>> snapPoints;
    float ySpacing = 0;
    engine::Ref<engine::GameObject> nextButton;

    // Recomputed every frame: some slot is taken.
    bool bReadyToContinue = false;
    // One per word, in word order; none until handed over.
    std::optional<std::vector<std::string>> descriptions;
    // The word elements, in word order.
    std::vector<engine::Ref<engine::RectTransform>> dragAndDrops;

    void SetupListItems(const std::vector<std::string>& words);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetupDescriptions(std::vector<std::string> texts);
    // The placed words in word order (not slot order).
    std::vector<std::string> GetChosenStrings() const;

    // The drop callback of every word.
    void snapTransform(engine::Transform& dropped);
    // No word but `leaveOut` lies within snapDistance (inclusive) of the slot.
    bool NoOneOccupiesThis(const engine::RectTransform& slot,
                           const engine::RectTransform* leaveOut) const;

protected:
    void Update() override;

private:
    bool DescriptionsMatchWords() const;

    bool m_itemsSetUp = false;
};
