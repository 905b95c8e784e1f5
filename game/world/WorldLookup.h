#pragma once
// Scene lookups the player, camera and touch-control components share:
// objects that may be inactive, objects by path, components of later parts
// found by class name below an object, and numbers as the log shows them.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace world {

// The first object of that name, active or not (an active one first).
engine::GameObject* FindObjectAnyState(std::string_view name);
// "Root/Child/Grandchild": the active root of that name, then the path below
// it (inactive children count). A name without "/" is a plain find.
engine::GameObject* FindByPath(std::string_view path);
// Every component of that class name on the object and below it, inactive
// children included.
std::vector<engine::Component*> ComponentsInChildrenByName(engine::GameObject& root,
                                                           std::string_view className);
// The shortest text that reads back as the same float ("0.5", "-1", "0").
std::string FormatFloat(float value);

}  // namespace world
