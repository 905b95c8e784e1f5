// The hub's road: the guardian and the mentor by the landing, the eagle and
// its departure cutscene, the ride back in, the seven beacons' clickable
// stands with their points and gems, the gem-placement cutscene, the portal
// home, the hints and the first-visit help.
//
// Layout: the player arrives at the origin facing +z. The guardian and the
// mentor stand ahead to the left and right, the eagle waits beyond them, the
// beacons stand in an arc behind the player and the portal lies beyond the
// mentor.

#include "content/scenes/road/Hub.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "content/scenes/road/RoadParts.h"
#include "content/scenes/road/RoadShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/levels/CMEagleDeactivateCam.h"
#include "game/levels/CMFollowGemPlacement.h"
#include "game/levels/CutsceneHolder.h"
#include "game/levels/EagleHelp.h"
#include "game/levels/EagleHelpTrigger.h"
#include "game/levels/EagleInteraction.h"
#include "game/levels/GemEffectHelper.h"
#include "game/levels/GemHelp.h"
#include "game/levels/GemHelpTriger.h"
#include "game/levels/GetAroundTavik.h"
#include "game/levels/LevelOneScript.h"
#include "game/levels/LevelSScript.h"
#include "game/levels/PortalInteraction.h"
#include "game/levels/ReleaseGem.h"
#include "game/world/L5GnatClick.h"
#include "game/world/LightHolder.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using road::Point;

constexpr std::array<const char*, 7> kGemColours{"violet", "blue", "red",   "orange",
                                                  "green",  "yellow", "pink"};
constexpr float kDepartureSeconds = 4.f;

template <class T>
T* AddDisabled(GameObject& object) {
    T* component = object.AddComponent<T>();
    component->SetEnabled(false);
    return component;
}

// The beacons stand on a half circle behind the arrival, 3.5 units from the
// spot where the ride back leaves the player, so the player can reach every
// one from there; each beacon's point stands between it and that spot,
// facing the beacon. The gem rises from the stand.
constexpr Vector3 kBeaconCircle(0, 0, -4);
constexpr float kBeaconCircleRadius = 3.5f;

void MakeBeacon(GameObject& root, int level) {
    const std::string n = std::to_string(level);
    const float angle = glm::radians(180.f + 30.f * float(level - 1));
    const Vector3 out(std::cos(angle), 0.f, std::sin(angle));
    const Vector3 at = kBeaconCircle + out * kBeaconCircleRadius;
    const float facing = glm::degrees(std::atan2(out.x, out.z));
    GameObject* beacon = Point("_[id]3001" + n + "_[aabb]_beacon" + n, at, 0.f, &root);
    beacon->AddComponent<engine::MeshRenderer>();
    auto* stand = beacon->AddComponent<engine::BoxCollider>();
    stand->SetSize({1.2f, 2.f, 1.2f});
    stand->SetCenter({0, 1, 0});
    beacon->AddComponent<L5GnatClick>();
    GameObject* outline = Point("Beacon" + n + " Outline", at, 0.f, beacon);
    outline->SetActive(false);
    auto* effect = Point("Beacon" + n + " Release", at, 0.f, beacon)->AddComponent<engine::ParticleSystem>();
    effect->main().playOnAwake = false;
    auto* release = beacon->AddComponent<ReleaseGem>();
    release->outlineTrigger = outline;
    release->releaseGemEffect = effect;
    Point("_[id]3002" + n + "_beaconpoint" + n, at - out * 2.2f, facing, &root);

    auto* colour = Point("GemParticlesV2-" + std::string(kGemColours[std::size_t(level - 1)]), at, 0.f, &root)
                       ->AddComponent<engine::ParticleSystem>();
    colour->emission().enabled = false;
    // The scene's gem and its lights rise and light up once placed.
    if (GameObject* gem = GameObject::Find("Gem" + n)) {
        gem->transform()->SetPosition(at + Vector3(0, 1.f, 0));
        gem->AddComponent<ObjectMovement>()->m_vMovement = {0, 1.5f, 0};
    }
    if (GameObject* lights = GameObject::Find("Gem" + n + " Lights")) {
        GameObject* light = Point("Gem" + n + " Light", at + Vector3(0, 2.5f, 0), 0.f, lights);
        light->SetActive(false);
        lights->AddComponent<LightHolder>()->lights.push_back(light);
    }
}

void MakeEagle(GameObject& root, LevelSScript& hub) {
    GameObject* eagle = road::Character("Eagle", {0, 0.5f, 14}, 180.f, 0.f, {"idle", "fly"});
    eagle->AddComponent<engine::SphereCollider>()->SetRadius(1.5f);
    eagle->GetComponent<engine::SphereCollider>()->SetCenter({0, 1.5f, 0});
    auto* departure = AddDisabled<EagleInteraction>(*eagle);
    departure->StartPosition = Point("EagleStartPosition", {0, 0.5f, 14}, 180.f, &root);
    departure->eagleCutscene = road::MakeRideCutscene("EagleDepartureCutscene", kDepartureSeconds + 2.0);
    departure->fadeOutTime = kDepartureSeconds;

    // The ride back in from the level, landing by the beacons.
    hub.FlyFrom = Point("EagleFlyFrom", {0, 14, 40}, 180.f, &root);
    hub.StationaryPosition = Point("EagleStationary", {0, 0.5f, 1}, 180.f, &root);
    hub.PlayerPos = Point("PlayerLanding", kBeaconCircle, 180.f, &root);
    hub.SeatPosition = Point("EagleSeat", {0, 0.5f, 14}, 180.f, &root);
    hub.ridePos = Point("EagleRidePos", {0, 1.8f, 14}, 180.f, eagle);
    hub.ridePos->transform()->SetLocalPosition({0, 1.3f, 0});

    // The hub's regular camera gives way to the departure's own.
    if (GameObject* camera = GameObject::Find("Main Camera"))
        camera->AddComponent<CMEagleDeactivateCam>()->timelineGO = departure->eagleCutscene;

    road::Volume("TriggerEagleHelp", {0, 0.3f, 10}, {8, 0.6f, 5})->AddComponent<EagleHelpTrigger>();
}

void MakeGemPlacement(GameObject& root) {
    GameObject* cutscene = road::MakeRideCutscene("GemPlacementCutscene", 6.0);
    auto* holder = Point("CutsceneHolder", {0, 0, 0}, 0.f, &root)->AddComponent<CutsceneHolder>();
    holder->gemPlacementCutscene = cutscene;
    auto* follow = Point("GemPlacementCameraSwitch", {0, 0, 0}, 0.f, &root)->AddComponent<CMFollowGemPlacement>();
    follow->timeline = cutscene;
    follow->camera2 = cutscene->transform()->GetChild(0)->gameObject()->GetComponent<engine::Camera>();

    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    for (const char* colour : kGemColours) {
        if (auto* system = engine::FindOnObject<engine::ParticleSystem>(std::string("GemParticlesV2-") + colour))
            systems.push_back(system);
    }
    Point("GemEffects", {0, 0, 0}, 0.f, &root)->AddComponent<GemEffectHelper>()->systems = systems;

    road::Volume("TriggerGemHelp", {0, 0.3f, -4}, {10, 0.6f, 6})->AddComponent<GemHelpTriger>();
}

void MakePortal(GameObject& root) {
    GameObject* portal = Point("PortalPos", {9, 0, 12}, 270.f, &root);
    auto* interaction = AddDisabled<PortalInteraction>(*portal);
    // The portal's mouth is wider than the default reach.
    interaction->InteractionRadius = 1.5f;
    interaction->newPortalEffect = [&] {
        GameObject* effect = Point("NewPortalEffect", {9, 1, 12}, 0.f, portal);
        effect->SetActive(false);
        return effect;
    }();
    if (GameObject* particles = GameObject::Find("Portal Transition Particle"))
        particles->transform()->SetPosition({9, 1, 12});
    // Opens the portal after the mentor's talk on the return; one for the
    // whole program, so a later visit's copy goes at once.
    GameObject::Create("PortalOpener")->AddComponent<LevelOneScript>();
}

}  // namespace

void MakeHubRoad(GameObject& root) {
    auto* hub = root.AddComponent<LevelSScript>();
    root.AddComponent<GetAroundTavik>();
    Point("_[id]20420_eaglearrivalview", {6, 6, -4}, 320.f, &root);

    // The characters of every level, who come to the hub at the very end.
    GameObject* npcs = Point("NPCs", {0, 0, 20}, 0.f, &root);
    for (const char* waver : {"Traveller", "Cass", "Darro", "Swampguy", "Yeti"}) {
        GameObject* c = road::Character(waver, {0, 0, 20}, 180.f, 0.f, {"idle", "wave"});
        c->transform()->SetParent(npcs->transform());
    }

    road::Character("guardian", {-4, 0, 7}, 200.f, 5.f, {"idle", "talk", "wave", "point"});
    road::Character("Mentor", {4, 0, 7}, 160.f, 5.f, {"idle", "talk", "wave", "give"});
    // What the mentor gives at levels 3 and 6, kept out of sight inside the
    // mentor until the hand-over brings it out beside the mentor's hand.
    for (const char* gift : {"_[id]30008_blinc", "_[id]30009_rapakey"})
        Point(gift, {4, 0, 7}, 160.f, &root)->AddComponent<engine::MeshRenderer>();
    MakeEagle(root, *hub);
    for (int level = 1; level <= 7; ++level) MakeBeacon(root, level);
    MakeGemPlacement(root);
    MakePortal(root);

    GameObject* hints = Point("HubHints", {0, 0, 0}, 0.f, &root);
    hints->AddComponent<EagleHelp>()->Text = "Tap the eagle when you are ready to fly.";
    hints->AddComponent<GemHelp>()->Text = "Tap the glowing beacon to place your gem.";
}
