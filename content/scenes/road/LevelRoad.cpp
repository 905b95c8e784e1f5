#include "content/scenes/road/LevelRoad.h"

#include <string>

#include "content/scenes/road/RoadParts.h"
#include "content/scenes/road/RoadShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/levels/EagleBackToLevelS.h"
#include "game/levels/EagleFlyToPosition.h"
#include "game/levels/GetGem.h"

namespace {

using engine::GameObject;
using road::Point;

// The point IDs of the level's arrival view, one per level.
std::string ArrivalViewId(int level) { return std::to_string(30 + level) + "990"; }

}  // namespace

// The player arrives by the level's start (the origin, facing +z): the eagle
// comes down from behind and high up, lands just ahead, then flies off to
// the left and parks far off until the gem is taken; it then glides to its
// waiting place to the right of the start. The gem waits a little further
// ahead for whatever hands it over.
void MakeLevelRoad(GameObject& root, int level) {
    Point("_[id]" + ArrivalViewId(level) + "_eaglearrivalview", {5, 5, -6}, 330.f, &root);

    GameObject* eagle = road::Character("Eagle", {0, 10, -25}, 0.f, 0.f, {"idle", "fly"});
    auto* body = eagle->AddComponent<engine::SphereCollider>();
    body->SetRadius(1.5f);
    body->SetCenter({0, 1.5f, 0});
    body->SetTrigger(true);
    auto* arrival = eagle->AddComponent<EagleFlyToPosition>();
    arrival->EagleFlyCamID = ArrivalViewId(level);
    arrival->DownPosition = Point("EagleDownPosition", {0, 0.5f, 2}, 0.f, &root);
    arrival->FlyAwayPosition = Point("EagleFlyAwayPosition", {-30, 15, 20}, 270.f, &root);
    // The canyon's gem is won at its far end, down on the canyon floor: the
    // eagle waits for the player there.
    const bool canyon = level == 7;
    const engine::Vector3 waiting = canyon ? engine::Vector3(6, -11.5f, 143) : engine::Vector3(5, 0.5f, 3);
    const engine::Vector3 gliding = canyon ? engine::Vector3(40, 3, 150) : engine::Vector3(40, 15, 20);
    arrival->EagleEndPos = Point("EagleEndPos", waiting, 270.f, &root);
    GameObject* seat = Point("EagleRidePos", {0, 11.3f, -25}, 0.f, eagle);
    arrival->ridePos = seat;

    auto* back = eagle->AddComponent<EagleBackToLevelS>();
    back->SetEnabled(false);
    back->FlyTo = Point("EagleFlyTo", gliding, 270.f, &root);
    back->eagleCutscene = road::MakeRideCutscene("EagleReturnCutscene", back->fadeOutTime + 2.0);

    // Level 5's gem is the gnat game's prize and is named plainly.
    GameObject* gem = Point(level == 5 ? "Gem" : "Gem" + std::to_string(level), {0, 1, 8});
    gem->AddComponent<engine::MeshRenderer>();
    gem->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    gem->AddComponent<GetGem>()->SetEnabled(false);
}
