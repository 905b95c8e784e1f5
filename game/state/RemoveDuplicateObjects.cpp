/*
 * Counts the active root objects by name, then walks the same list in the same order and marks all
 * but the last of each name.
 */
#include "game/state/RemoveDuplicateObjects.h"

#include <map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(RemoveDuplicateObjects);

void RemoveDuplicateObjects::Update() {
    // The keep-first copies wake in the first frames; by the sixth they stand.
    if (frameCount == 5) removeTheObjects();
    ++frameCount;
}

void RemoveDuplicateObjects::removeTheObjects() {
    std::vector<engine::GameObject*> roots;
    std::map<std::string, int> count;
    for (engine::GameObject* object : engine::Engine::Current().AllObjects()) {
        if (object->transform()->parent() || !object->activeInHierarchy() ||
            object->IsDestroyRequested())
            continue;
        roots.push_back(object);
        ++count[object->name()];
    }
    std::vector<engine::GameObject*> marked;
    for (engine::GameObject* object : roots) {
        // With three roots of one name, the count goes 3, 2, 1: the first two are marked and the
        // third stays.
        int& left = count[object->name()];
        if (left > 1) {
            marked.push_back(object);
            --left;
        }
    }
    // Destroyed only after both walks, so no list is changed while it is being read.
    for (engine::GameObject* object : marked) engine::Destroy(object);
}
