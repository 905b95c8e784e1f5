#pragma once
// Small pieces the level scene builders put their events together from:
// plain objects, trigger zones, point-ID markers under the level root and
// props that move when a script starts them.

#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ObjectMovement;

namespace scene_pieces {

engine::GameObject* Place(std::string name, engine::Vector3 at, engine::Transform* parent = nullptr);
// A box trigger volume of that size centred on `at`, which taps pass through.
engine::GameObject* Zone(std::string name, engine::Vector3 at, engine::Vector3 size);
// A direct child of the level root named "_[id]<id>_<what>".
engine::GameObject* Marker(engine::GameObject& root, std::string_view id, std::string_view what,
                           engine::Vector3 at);
// The camera view of a point: the camera's place and its ".Target".
void CameraView(engine::GameObject& root, std::string_view id, engine::Vector3 camera,
                engine::Vector3 lookAt);
// A prop mover that moves its object by `by` in 2 s once started.
ObjectMovement* Mover(engine::GameObject& object, engine::Vector3 by);
// A visible, clickable piece: a mesh renderer with a box collider of that size.
void Solid(engine::GameObject& object, engine::Vector3 size);

// A swarm of three gnats circling `centre`: they fly in from high above it
// once the player comes near `flyIn`, and fight once the player, having
// stepped out of that point's reach, comes near `fightAt`; the fight's
// camera view `cameraId` looks at the swarm from `cameraAt`. Its gnats are
// named after it ("<name>Gnat1".."<name>Gnat3").
engine::GameObject* GnatSwarm(engine::GameObject& root, std::string name, engine::Vector3 centre,
                              engine::Vector3 flyIn, engine::Vector3 fightAt,
                              std::string_view cameraId, engine::Vector3 cameraAt);

}  // namespace scene_pieces
