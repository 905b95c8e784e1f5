#pragma once
// What a conversation does to the world around it: characters' animations,
// the camera and the player's scripted walks. Objects are found by name;
// a missing object or component simply gets nothing done.

#include <string_view>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace game {

// Cross-fades the clip player of the object of that name to the clip.
void CrossFade(std::string_view objectName, std::string_view clip);
bool IsPlayingClip(const engine::GameObject* object, std::string_view clip);
bool HasAnimation(const engine::GameObject* object);
int AnimationClipCount(const engine::GameObject* object);

// Hands the main camera back to the player (CameraMovement.m_bCameraLookAt).
void ReleaseCamera();
// In the level 3 talk with Hope, once the player has walked off more than 7
// units from a held camera, the camera follows the player again.
void ReleaseLevel3Camera(std::string_view currentScene, std::string_view tuiScene);

// Walks the player to `position` facing `lookAt`, leaving it frozen there;
// `turnFirst` turns the player towards `position` before it sets off.
void WalkPlayerTo(const engine::Vector3& position, const engine::Vector3& lookAt,
                  bool turnFirst = false);

}  // namespace game
