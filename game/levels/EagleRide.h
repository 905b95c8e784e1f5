#pragma once
// What the eagles of the hub and the levels share: the eagle's animation,
// the click on the eagle, the player's mount for the cutscene, and where a
// cutscene has got to.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace levels {

void PlayOn(engine::GameObject* object, std::string_view clip);
bool IsPlayingOn(const engine::GameObject* object, std::string_view clip);

// The primary button went down this frame with the object named "Eagle"
// under the pointer.
bool EagleClicked();

// The cutscene starts, the eagle's own look (its first renderer below it)
// goes, and so does the player: the cutscene shows the ride.
void MountForCutscene(engine::GameObject& eagle, engine::GameObject* cutscene);

// Seconds into the cutscene's sequence; 0 without one.
double CutsceneTime(const engine::GameObject* cutscene);

// The eagle has landed, or has flown off, within this distance.
inline constexpr float kArrivedWithin = 1.f;

// One step of a flight that slows as it nears: the mover covers `fraction`
// of its remaining way.
void MoveToward(engine::Transform& mover, const engine::Vector3& target, float fraction);

// The rider sits at the seat on the eagle's back (when there is one),
// facing the way the eagle does.
void SeatOnEagle(engine::GameObject& player, const engine::Transform& eagle,
                 const engine::GameObject* seat);

// One frame of a fly-down: the eagle covers 0.8 x frame time of its
// remaining way to `down`, carrying the rider on its seat. True once it is
// within kArrivedWithin of `down`.
bool FlyDownStep(engine::Transform& eagle, engine::GameObject& player,
                 const engine::GameObject& down, const engine::GameObject* seat);

// On level 4 the fake cliff point must not start its talk while the eagle
// is still bringing the player down.
void SetCliffPointTalkable(bool talkable);

// CameraMovement.m_bCameraLookAt of the "Main Camera", when there is one.
void SetMainCameraLookAt(bool lookAt);

// The player lands: plays "idle", the camera returns to the player and stops
// looking at the ride, and the player may move again.
void LandPlayer(engine::GameObject& player, const char* movementModule);

}  // namespace levels
