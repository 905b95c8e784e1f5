// The hub island "LevelS": the level root, the hub's save on load, the
// portal's particles, the seven gem beacons (each with its particles, its
// beam of light, the gem and its lights, all dark until a level is won), the
// player's bodies, and the road through the hub (the guardian, the mentor,
// the eagle, the beacons' stands and the portal, built in road/Hub.cpp).

#include <string>

#include "content/scenes/LevelBasics.h"
#include "content/scenes/level7/Level7Events.h"
#include "content/scenes/road/Hub.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {

using engine::GameObject;

GameObject* Dark(GameObject* object) {
    object->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    return object;
}

void BuildBeacon(GameObject& root, int level) {
    const std::string n = std::to_string(level);
    auto* particles = GameObject::Create("GemActive" + n + " Particle", root.transform())
                          ->AddComponent<engine::ParticleSystem>();
    particles->emission().enabled = false;
    Dark(GameObject::Create("_[id]3004" + n + "_lightening" + n, root.transform()));
    Dark(GameObject::Create("Gem" + n, root.transform()));
    GameObject::Create("Gem" + n + " Lights", root.transform());
}

void BuildHub() {
    GameObject* root = GameObject::Create("LevelS");
    for (int level = 1; level <= 7; ++level) BuildBeacon(*root, level);
    auto* portal = GameObject::Create("Portal Transition Particle", root->transform())
                       ->AddComponent<engine::ParticleSystem>();
    portal->main().playOnAwake = false;

    MakeLevelServices(false);

    MakePlayerBodies({0, 0, 0});
    MakeHubRoad(*root);

    MakeFinalCutscene(*root);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("LevelS", BuildHub);
    return true;
}();

}  // namespace
