/*
 * Lets names be dragged onto the places of their descriptions and locks each one that lands right.
 * Start wires every name's drop callback to SnapThing and mixes the names' positions; SnapThing
 * clears dragable on a correct drop, and Update finishes the screen when no name is dragable any
 * more. List indices carry the pairing, so the lists themselves are never reordered.
 */
#include "game/exercises/matching/MatchGnatsScreen.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/matching/MatchingShortcut.h"
#include "game/screens/DragObject.h"

ENGINE_REGISTER_COMPONENT(MatchGnatsScreen);

namespace {

float SquaredDistance(const engine::Transform& a, const engine::Transform& b) {
    // Left squared because snapDistance is squared too; a difference in z counts as well.
    const engine::Vector3 d = a.position() - b.position();
    return glm::dot(d, d);
}

engine::Text* OwnText(DragObject& item) {
    return item.gameObject()->GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void MatchGnatsScreen::Start() {
    engine::Ref<MatchGnatsScreen> self(this);
    for (const auto& item : dragAndDrops) {
        if (!item) continue;
        item->callback = [self](engine::Transform& dropped) {
            // The reference is tested at the time of the drop, so a callback that outlives the
            // screen does nothing.
            if (self) self->SnapThing(dropped);
        };
    }
    if (nextButton) nextButton->SetActive(false);

    // The names start in a random order among the template's places for
    // them; each carries its text along.
    const int count = static_cast<int>(dragAndDrops.size());
    // Swapping positions pairwise keeps the same set of places in use, with no two names sharing
    // one. Drawing the same index twice changes nothing, and count > 0 keeps an empty list from
    // being drawn from.
    for (int swap = 0; swap < 40 && count > 0; ++swap) {
        const int a = engine::Random::Range(0, count);
        const int b = engine::Random::Range(0, count);
        if (!dragAndDrops[a] || !dragAndDrops[b]) continue;
        engine::Transform* first = dragAndDrops[a]->transform();
        engine::Transform* second = dragAndDrops[b]->transform();
        const engine::Vector3 at = first->position();
        first->SetPosition(second->position());
        second->SetPosition(at);
    }
}

void MatchGnatsScreen::Update() {
    if (matching::ShortcutPressed()) overrideFinished = true;
    // Once true, isFinished is not computed again.
    if (!isFinished) {
        bool anyLoose = false;
        // Empty entries do not count as loose, so they cannot hold the screen open.
        for (const auto& item : dragAndDrops) anyLoose |= item && item->dragable;
        isFinished = !anyLoose || overrideFinished;
    }
    if (nextButton) nextButton->SetActive(isFinished);
}

void MatchGnatsScreen::SetText(const std::vector<std::string>& fixedTexts,
                               const std::vector<std::string>& names) {
    // The shorter list sets the limit: surplus texts are dropped, and surplus fields keep the text
    // they had.
    for (std::size_t i = 0; i < descriptions.size() && i < fixedTexts.size(); ++i) {
        if (descriptions[i]) descriptions[i]->SetText(fixedTexts[i]);
    }
    for (std::size_t i = 0; i < dragAndDrops.size() && i < names.size(); ++i) {
        if (!dragAndDrops[i]) continue;
        if (engine::Text* text = OwnText(*dragAndDrops[i])) text->SetText(names[i]);
    }
}

int MatchGnatsScreen::IndexOf(const engine::Transform& item) const {
    for (std::size_t i = 0; i < dragAndDrops.size(); ++i) {
        if (dragAndDrops[i] && dragAndDrops[i]->transform() == &item) return static_cast<int>(i);
    }
    return -1;
}

void MatchGnatsScreen::SnapThing(engine::Transform& dropped) {
    int nearest = -1;
    // Starting at the limit rules out places too far away: an offset of (20, 20) gives 800 and
    // qualifies, (30, 0) gives 900 and does not.
    float best = snapDistance;
    for (std::size_t i = 0; i < snapPoints.size(); ++i) {
        if (!snapPoints[i]) continue;
        const float d = SquaredDistance(*snapPoints[i]->transform(), dropped);
        // Strictly nearer only: on a tie the earlier place stays.
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    // Only its own place takes a name, and only when that place is the
    // nearest within reach; anywhere else it stays where it fell.
    if (nearest < 0 || nearest != IndexOf(dropped)) return;
    dropped.SetPosition(snapPoints[nearest]->transform()->position());
    // This both stops further dragging and is what Update counts as matched.
    if (auto* drag = dropped.gameObject()->GetComponent<DragObject>()) drag->dragable = false;
}
