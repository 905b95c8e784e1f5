/*
 * Builds the road's basic objects, with Point creating and placing the object that Character and
 * Volume then fit with colliders and components.
 */
#include "content/scenes/road/RoadParts.h"

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/world/CharacterInteraction.h"

namespace road {

engine::GameObject* Point(const std::string& name, engine::Vector3 at, float yaw,
                          engine::GameObject* parent) {
    engine::GameObject* point =
        engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    // Position and yaw are set after parenting and in world terms, so a parent's own place and
    // turn are not added.
    point->transform()->SetPosition(at);
    point->transform()->SetRotation(engine::math::Euler(0, yaw, 0));
    return point;
}

engine::GameObject* Character(const std::string& name, engine::Vector3 at, float yaw,
                              float talkRadius, std::initializer_list<const char*> clips) {
    std::vector<engine::AnimationClip> model;
    for (const char* clip : clips) {
        // Compared as std::string because comparing the raw pointers would not compare the text.
        // Idle and fly loop; others, such as talk or wave, play once.
        const bool once = std::string(clip) != "idle" && std::string(clip) != "fly";
        model.push_back({clip, 1.5f, once ? engine::WrapMode::Once : engine::WrapMode::Loop});
    }
    // The object's name doubles as the model's key, so characters sharing a name, like the hub's
    // and the levels' Eagle, should list the same clips.
    engine::AnimationLibrary::RegisterModel(name, model);
    engine::GameObject* character = Point(name, at, yaw);
    character->AddComponent<engine::Animation>()->SetModel(name);
    // A trigger: the pointer finds the character, the player never sticks to it.
    auto* body = character->AddComponent<engine::CapsuleCollider>();
    body->SetCenter({0, 1, 0});
    body->SetRadius(0.5f);
    body->SetTrigger(true);
    engine::GameObject::Create(name + " Body", character->transform())
        ->AddComponent<engine::MeshRenderer>();
    // With 0, as for the eagle, no talk component is added.
    if (talkRadius > 0.f) character->AddComponent<CharacterInteraction>()->InteractionRadius = talkRadius;
    return character;
}

engine::GameObject* Volume(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* volume = Point(name, at);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return volume;
}

}  // namespace road
