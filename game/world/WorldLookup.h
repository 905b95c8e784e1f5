#pragma once
// Scene lookups the player, camera and touch-control components share:
// objects that may be inactive, objects by path, components of later parts
// found by class name below an object, and numbers as the log shows them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/core/Types.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class PlayerMovement;

namespace world {

// The position of a point ID in the current level, or none with the miss
// logged under the caller's tag: a scripted move then stays where it is
// rather than heading for the world origin.
std::optional<engine::Vector3> PointPositionOrLog(std::string_view id, std::string_view tag);

// The first object of that name, active or not (an active one first).
engine::GameObject* FindObjectAnyState(std::string_view name);
// "Root/Child/Grandchild": the active root of that name, then the path below
// it (inactive children count). A name without "/" is a plain find.
engine::GameObject* FindByPath(std::string_view path);
// Every component of that class name on the object and below it, inactive
// children included.
std::vector<engine::Component*> ComponentsInChildrenByName(engine::GameObject& root,
                                                           std::string_view className);
// Plays the clip on the object's clip player; nothing without one.
void PlayClip(engine::GameObject* object, std::string_view clip);
// The player's controller, or none without a player body.
PlayerMovement* PlayerController();
// Frees (true) or freezes the player, with the caller's tag.
void SetPlayerMovement(bool free, const std::string& tag);
// Turns the object to face the point taken at the object's own height.
void FaceLevel(engine::GameObject& object, engine::Vector3 point);

// The pointer image over a clickable object: written into the pointer
// component on "GUI" and applied; nothing when "GUI" has none.
void SetPointerImage(const engine::TexturePtr& image);

// The shortest text that reads back as the same float ("0.5", "-1", "0").
std::string FormatFloat(float value);

}  // namespace world
