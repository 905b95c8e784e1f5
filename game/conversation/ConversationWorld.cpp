#include "game/conversation/ConversationWorld.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"

namespace {

// How long a cross-fade between two of a character's clips takes.
constexpr float kCrossFadeSeconds = 0.3f;

engine::Animation* AnimationOf(const engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

CameraMovement* MainCameraMovement() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<CameraMovement>() : nullptr;
}

}  // namespace

void CrossFade(std::string_view objectName, std::string_view clip) {
    if (objectName.empty()) return;
    if (engine::Animation* animation = AnimationOf(engine::GameObject::Find(objectName))) {
        animation->CrossFade(clip, kCrossFadeSeconds);
    }
}

bool IsPlayingClip(const engine::GameObject* object, std::string_view clip) {
    engine::Animation* animation = AnimationOf(object);
    return animation && animation->IsPlaying(clip);
}

bool HasAnimation(const engine::GameObject* object) {
    return AnimationOf(object) != nullptr;
}

int AnimationClipCount(const engine::GameObject* object) {
    engine::Animation* animation = AnimationOf(object);
    return animation ? animation->GetClipCount() : 0;
}

void ReleaseCamera() {
    if (CameraMovement* camera = MainCameraMovement()) camera->m_bCameraLookAt = false;
}

void ReleaseLevel3Camera(std::string_view currentScene, std::string_view tuiScene) {
    CameraMovement* camera = MainCameraMovement();
    if (!camera || !camera->m_bCameraLookAt) return;
    if (currentScene != "TerminateTalkScene" || tuiScene != "L3HopeScene2") return;
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    const float distance =
        glm::distance(camera->transform()->position(), player->transform()->position());
    if (distance > 7.f) camera->m_bCameraLookAt = false;
}

void WalkPlayerTo(const engine::Vector3& position, const engine::Vector3& lookAt, bool turnFirst) {
    engine::GameObject* player = Global::GetPlayer();
    PlayerMovement* movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
    if (!movement) return;
    if (turnFirst) {
        engine::Vector3 towards = position;
        towards.y = player->transform()->position().y;
        if (glm::distance(towards, player->transform()->position()) > 1e-4f) {
            player->transform()->LookAt(towards);
        }
    }
    movement->MoveToPosition(position, lookAt);
}
