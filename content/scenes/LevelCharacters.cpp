#include "content/scenes/LevelCharacters.h"

#include <string>
#include <tuple>
#include <utility>

#include "content/scenes/level4/Cliff.h"
#include "content/scenes/level5/SwampLayout.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/world/CharacterInteraction.h"
#include "game/levels/levelscript/LevelSevenScript.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/NPCMoveTo.h"

namespace level_characters {

namespace {

using engine::GameObject;
using engine::Vector3;

void Marker(GameObject& root, const std::string& id, const std::string& what, const Vector3& at) {
    GameObject* marker = GameObject::Create("_[id]" + id + "_" + what, root.transform());
    marker->transform()->SetPosition(at);
}

const bool s_registered = [] {
    using engine::WrapMode;
    engine::AnimationLibrary::RegisterModel(
        "Character", {{"idle", 2.f, WrapMode::Loop},
                      {"talk", 2.f, WrapMode::Loop},
                      {"walk", 1.f, WrapMode::Loop},
                      {"wave", 1.5f, WrapMode::Once},
                      {"give", 1.5f, WrapMode::Once},
                      {"take", 1.2f, WrapMode::Once}});
    return true;
}();

}  // namespace

GameObject* Character(std::string name, const Vector3& at, float radius, bool automatic) {
    GameObject* character = GameObject::Create(std::move(name));
    // The walk-up of an automatic character sets the player a unit below it.
    character->transform()->SetPosition(automatic ? at + Vector3(0, 1, 0) : at);
    character->AddComponent<engine::Animation>()->SetModel("Character");
    auto* approach = character->AddComponent<CharacterInteraction>();
    approach->InteractionRadius = radius;
    approach->IsAutomatic = automatic;
    return character;
}

GameObject* Walker(std::string name, const Vector3& at, float radius) {
    GameObject* character = Character(std::move(name), at, radius);
    character->AddComponent<CharacterWalkAway>();
    return character;
}

// The cave: the ranger near the start and the traveller resting further in.
void MakeLevelOneCharacters(GameObject&) {
    Character("1npc", {4, 0, 8});
    Character("Traveller", {-6, 0, 20});
}

// The ice cave: Cass, who takes the player to the fire person for an ember,
// the fire person by the hearth, and the fire person by the cave's end who
// holds the gem.
void MakeLevelTwoCharacters(GameObject&) {
    Walker("Cass", {-3, 0, 22});
    Character("Fireperson", {-8, 0, 30});
    Character("Fireperson2", {3, 0, 66});
}

// The lava fields: the keeper by the arrival, the keeper of the rock slide
// and Cass, who goes on ahead after her talk.
void MakeLevelThreeCharacters(GameObject& root) {
    Character("npclava", {5, 0, 6});
    Character("npclava2", {-4, 0, 40});
    Walker("Cass", {4, 0, 34});
    Marker(root, "24334", "cassahead", {4, 0, 120});
}

// The cliff: Darro at the foot, Cass at the foot and again at the top,
// a few steps from the last ladder.
void MakeLevelFourCharacters(GameObject& root) {
    Walker("Darro", {6, 0, 10});
    Marker(root, "34014", "darroaway", {14, 0, 18});
    Walker("Cass", {-4, 0, 12});
    Character("Cass_Top", level4::kClifftop + Vector3(4, 0, 12));
    Marker(root, "24334", "cassahead", {-4, 0, 24});
}

// The swamp: the guard who lets the player at the barrels.
void MakeLevelFiveCharacters(GameObject&) { Character("Swampguy", level5::kGuard); }

// The bridge land: Cass by the landing place, who goes on ahead after her
// talk; the bridge woman at the bridge's head and the temple guardian at its
// far end, both facing the player coming along the bridge.
void MakeLevelSixCharacters(GameObject& root) {
    Walker("Cass", {-3, 0, 8});
    Marker(root, "24334", "cassahead", {-8, 0, 14});
    for (const auto& [name, at] : {std::pair{"Gatekeeper_female", Vector3(0, 0, 17.5f)},
                                   std::pair{"6_npc2", Vector3(0, 0, 74)}})
        Character(name, at)->transform()->SetRotation(engine::math::Euler({0, 180, 0}));
}

// The canyon: the guard between the first and the second door, the
// traveller past the second, Cass and Darro, who wait out of sight by the
// fire until the player asks for help, and the canyon dweller by their own
// fire at the foot of the cliff's ladder, within a word of the climb's end.
// A resume past the second door's save finds the guard and the traveller
// talked to and the dweller still to come, as the level's saves have it.
void MakeLevelSevenCharacters(GameObject& root) {
    Walker("Swampguy", {3, 0, 35});
    Character("Traveller", {3, 0, 41});
    auto* script = root.GetComponent<LevelSevenScript>();
    for (auto [name, from, to] : {std::tuple{"Cass", Vector3(-8, 0, 62), Vector3(-2, 0, 54)},
                                  std::tuple{"Darro", Vector3(8, 0, 62), Vector3(2, 0, 54)}}) {
        GameObject* helper = GameObject::Create(name);
        helper->transform()->SetPosition(from);
        helper->AddComponent<engine::Animation>()->SetModel("Character");
        GameObject* spot = GameObject::Create(std::string(name) + "ByThePlayer", root.transform());
        spot->transform()->SetPosition(to);
        helper->AddComponent<NPCMoveTo>()->TargetPosition = spot;
        if (script) script->NPCs.emplace_back(helper);
    }
    Character("Fireperson", {-2, -12, 73.5f});
    GameObject::Create("Fireperson_seated0")->transform()->SetPosition({-4, -12, 76});
}

}  // namespace level_characters
