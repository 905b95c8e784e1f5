/*
 * Finds scene objects and components by name, path or class, and applies small actions to what it
 * finds. A miss comes back as null, an empty optional or an empty list; the actions on the player,
 * the pointer and an object's clip then do nothing. No result is kept between calls, so each call
 * searches the scene again.
 */
#include "game/world/WorldLookup.h"

#include <charconv>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/screens/MouseCursorChange.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

namespace world {

std::optional<engine::Vector3> PointPositionOrLog(std::string_view id, std::string_view tag) {
    std::optional<engine::Vector3> at = Global::FindObjectPositionByID(id);
    if (!at) {
        engine::Log::Error("<" + std::string(tag) + "_Error>: no point " + std::string(id) +
                           " in this level; the move is skipped");
    }
    return at;
}

engine::GameObject* FindObjectAnyState(std::string_view name) {
    return engine::FindObjectAnyState(name);
}

engine::GameObject* FindByPath(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return engine::GameObject::Find(path);
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root) return nullptr;
    // Only the first slash splits the path: "A/B/C" finds the root "A" and then asks its transform
    // for "B/C".
    engine::Transform* below = root->transform()->Find(path.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

namespace {
// Depth first: an object's own components come before those of its children. Components already
// marked for destruction are left out. The pointers stay owned by their objects.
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

void PlayClip(engine::GameObject* object, std::string_view clip) {
    if (!object) return;
    if (auto* animation = object->GetComponent<engine::Animation>()) animation->Play(clip);
}

PlayerMovement* PlayerController() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

void SetPlayerMovement(bool free, const std::string& tag) {
    if (PlayerMovement* movement = PlayerController()) movement->SetMovement(free, tag);
}

void FaceLevel(engine::GameObject& object, engine::Vector3 point) {
    // Taking the object's own height keeps the line of sight level, so the turn does not tilt it
    // up or down.
    point.y = object.transform()->position().y;
    object.transform()->LookAt(point);
}

void SetPointerImage(const engine::TexturePtr& image) {
    if (auto* cursor = engine::FindOnObject<MouseCursorChange>("GUI")) {
        cursor->cursorTexture = image;
        cursor->SetCustomCursor();
    }
}

std::string FormatFloat(float value) {
    // The shortest form of a float fits well within 32 characters, so the error code is not read.
    // No terminator is written, hence the end taken from the result.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace world
