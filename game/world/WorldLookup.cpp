#include "game/world/WorldLookup.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"

namespace world {

engine::GameObject* FindObjectAnyState(std::string_view name) {
    return engine::FindObjectAnyState(name);
}

engine::GameObject* FindByPath(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return engine::GameObject::Find(path);
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root) return nullptr;
    engine::Transform* below = root->transform()->Find(path.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

namespace {
void Collect(engine::GameObject& object, std::string_view className,
             std::vector<engine::Component*>& out) {
    for (const auto& c : object.components()) {
        if (c->ClassName() == className && !c->IsDestroyRequested()) out.push_back(c.get());
    }
    for (engine::Transform* child : object.transform()->children()) {
        Collect(*child->gameObject(), className, out);
    }
}
}  // namespace

std::vector<engine::Component*> ComponentsInChildrenByName(engine::GameObject& root,
                                                           std::string_view className) {
    std::vector<engine::Component*> out;
    Collect(root, className, out);
    return out;
}

std::string FormatFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace world
