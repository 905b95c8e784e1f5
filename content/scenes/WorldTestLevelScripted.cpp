// The scripted part of the world test level: the level root with its point
// markers, the guide bird, characters that walk off or to a marker, a fire
// spirit, and a door prop with its outline volume.
//
// Layout: all of it lies away from the player's start and from the ground
// features of the test level, so walking tests never run into it.

#include <string>
#include <vector>

#include "content/scenes/WorldTestLevel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/FireSpritFlyAway.h"
#include "game/world/HopeTalk.h"
#include "game/world/NPCMoveTo.h"
#include "game/world/ObjectMovement.h"
#include "game/world/OutlineObject.h"
#include "game/world/TriggerOutline.h"

namespace worldtest {
namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Place(std::string name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetPosition(at);
    return object;
}

GameObject* Character(std::string name, Vector3 at, const std::string& model) {
    GameObject* character = Place(std::move(name), at);
    character->AddComponent<engine::Animation>()->SetModel(model);
    return character;
}

void Volume(GameObject& object, Vector3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

void BuildMarkers() {
    GameObject* root = Place(kLevelRoot, {0, 0, 0});
    Place(std::string("_[id]") + kHopePerchID + "_perch", {0, 4, 8}, root->transform());
    Place(std::string("_[id]") + kHopeStartID + "_start", {10, 4, 0}, root->transform());
    Place(std::string("_[id]") + kWalkAwayID + "_away", {-10, 0, 8}, root->transform());
    Place(std::string("_[id]") + kSpiritGoneID + "_sky", {-6, 8, -16}, root->transform());
}

void BuildWalkersAndFliers() {
    Character(kHope, {0, 3, -4}, "Hope")->AddComponent<HopeTalk>();
    Character(kWalker, {-4, 0, 4}, "Walker")->AddComponent<CharacterWalkAway>();
    GameObject* innkeeper = Character(kInnkeeper, {4, 0, 8}, "Walker");
    innkeeper->AddComponent<NPCMoveTo>()->TargetPosition = Place(kInnkeeperSpot, {4, 0, -8});
    Character(kFireSpirit, {-6, 2, -10}, "Hope")->AddComponent<FireSpritFlyAway>();
}

// A door that slides up 3 units, outlined while something stands before it.
void BuildPropDoor() {
    GameObject* door = Place(kPropDoor, {16, 1, -10});
    door->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("DoorStone"));
    auto* mover = door->AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = {0, 3, 0};
    auto* outline = door->AddComponent<OutlineObject>();
    GameObject* volume = Place(kOutlineVolume, {16, 1, -7});
    Volume(*volume, {2, 2, 2});
    volume->AddComponent<TriggerOutline>()->outline = outline;
}

const bool s_registered = [] {
    using engine::WrapMode;
    engine::AnimationLibrary::RegisterModel(
        "Hope", {{"fly", 1.f, WrapMode::Loop}, {"idle", 2.f, WrapMode::Loop}});
    engine::AnimationLibrary::RegisterModel(
        "Walker", {{"walk", 1.f, WrapMode::Loop}, {"idle", 2.f, WrapMode::Loop},
                   {"give", 1.5f, WrapMode::Once}});
    engine::Material::Register("OutlineEffect/Outline",
                               std::make_shared<engine::Material>("Outline"));
    return true;
}();

}  // namespace

void BuildScriptedWorld() {
    BuildMarkers();
    BuildWalkersAndFliers();
    BuildPropDoor();
}

}  // namespace worldtest
