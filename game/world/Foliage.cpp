/*
 * Hides all sets, then shows as many as the level number: at level 3, indexes 0 to 2. Empty
 * references are skipped.
 */
#include "game/world/Foliage.h"

#include <cstddef>

#include "engine/core/ComponentRegistry.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(Foliage);

void Foliage::Start() {
    for (const auto& set : foliageLevels) {
        if (set) set->SetActive(false);
    }
    const int level = Global::CurrentLevelNumber();
    for (std::size_t i = 0; i < foliageLevels.size() && static_cast<int>(i) < level; ++i) {
        if (foliageLevels[i]) foliageLevels[i]->SetActive(true);
    }
}
