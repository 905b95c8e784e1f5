/*
 * Provides the parts that level events are put together from. Place is the base: zones, markers,
 * camera views and the swarm's points are all created through it, while Mover and Solid extend an
 * object that already exists. GnatSwarm combines them, laying out gnats and way points around a
 * centre and then wiring movement, interaction and combat onto a single swarm object.
 */
#include "content/scenes/ScenePieces.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/GnatsCombat.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/GnatsMovement.h"
#include "game/world/ObjectMovement.h"

namespace scene_pieces {

engine::GameObject* Place(std::string name, engine::Vector3 at, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    // Set as a world position after parenting, so `at` means the same place with or without a
    // parent.
    object->transform()->SetPosition(at);
    return object;
}

engine::GameObject* Zone(std::string name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* zone = Place(std::move(name), at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // A trigger reports that something is inside instead of blocking it, which lets the player
    // walk in.
    box->SetTrigger(true);
    // A volume the player walks into never catches a tap meant for what
    // lies behind it.
    zone->SetLayer(engine::LayerMask::kIgnoreRaycastLayer);
    return zone;
}

engine::GameObject* Marker(engine::GameObject& root, std::string_view id, std::string_view what,
                           engine::Vector3 at) {
    // For id "34001" and what "camera" the name is "_[id]34001_camera". Scripts find points by
    // this name, so its format must stay exact.
    return Place("_[id]" + std::string(id) + "_" + std::string(what), at, root.transform());
}

void CameraView(engine::GameObject& root, std::string_view id, engine::Vector3 camera,
                engine::Vector3 lookAt) {
    Marker(root, id, "camera", camera);
    // The target is a sibling of the camera marker under the root, tied to it by name alone.
    Marker(root, id, "camera.Target", lookAt);
}

ObjectMovement* Mover(engine::GameObject& object, engine::Vector3 by) {
    auto* mover = object.AddComponent<ObjectMovement>();
    mover->bPosition = true;
    // The displacement is all that is set here; the duration stays at the component's default.
    mover->m_vMovement = by;
    return mover;
}

void Solid(engine::GameObject& object, engine::Vector3 size) {
    // The drawn bounds and the collider get the same size, so what the player sees is what a tap
    // hits.
    object.AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds(engine::Vector3(0, 0, 0), size));
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
}

engine::GameObject* GnatSwarm(engine::GameObject& root, std::string name, engine::Vector3 centre,
                              engine::Vector3 flyIn, engine::Vector3 fightAt,
                              std::string_view cameraId, engine::Vector3 cameraAt) {
    using engine::Vector3;
    engine::GameObject* swarm = Place(name, centre);
    // Turns offsets from the centre into world points numbered from 1, such as "<name>Path1".
    // These objects have no parent, so moving the swarm object later does not carry them along.
    auto points = [&](const char* what, std::vector<Vector3> offsets) {
        std::vector<engine::Ref<engine::GameObject>> made;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            made.emplace_back(Place(name + what + std::to_string(i + 1), centre + offsets[i]));
        return made;
    };
    auto* movement = swarm->AddComponent<GnatsMovement>();
    // The gnats start 8 above the centre: around (13, 1.5, -13) the first one begins at (11, 9.5,
    // -9).
    const Vector3 starts[] = {{-2, 8, 4}, {0, 8, 4}, {2, 8, 4}};
    for (int i = 0; i < 3; ++i) {
        // A small shootable body: its trigger collider catches the pointer's
        // ray without getting in the player's way.
        engine::GameObject* gnat = Place(name + "Gnat" + std::to_string(i + 1), centre + starts[i]);
        auto* body = gnat->AddComponent<engine::SphereCollider>();
        body->SetRadius(0.4f);
        body->SetTrigger(true);
        gnat->AddComponent<engine::MeshRenderer>()->SetMaterial(std::make_shared<engine::Material>("Gnat"));
        movement->Gnats.emplace_back(gnat);
    }
    movement->MovementTargets = points("Path", {{0, 6, 3}, {0, 4, 2}, {0, 2, 1}});
    movement->BattleFormation = points("Formation", {{-2, 0, 0}, {2, 0, 0}, {0, 0, 2}});

    auto* interaction = swarm->AddComponent<GnatsInteraction>();
    // Actions and trigger points pair up by index: the fly-in point starts MOVING and the fight
    // point CIRCLING. Keep both lists the same length and order.
    interaction->Actions = {GnatsAction::MOVING, GnatsAction::CIRCLING};
    interaction->TriggerPoints = {Place(name + "FlyIn", flyIn), Place(name + "Fight", fightAt)};
    interaction->CameraID = std::string(cameraId);
    // The markers are made from the same id that the interaction stores, so the view it asks for
    // exists under the root.
    CameraView(root, cameraId, cameraAt, centre);

    // With the centre at 1.5, the rest points below come out at 0.2, just above a floor at 0. A
    // higher centre would leave beaten gnats hanging in the air.
    auto* combat = swarm->AddComponent<GnatsCombat>();
    // Shot gnats sink to the ground behind the swarm.
    combat->DefeatPos = points("Rest", {{-3, -1.3f, 3}, {0, -1.3f, 4}, {3, -1.3f, 3}});
    // The interaction enables the fight once the gnats circle.
    combat->SetEnabled(false);
    return swarm;
}

}  // namespace scene_pieces
