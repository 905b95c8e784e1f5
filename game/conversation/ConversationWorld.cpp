/*
 * Acts on the characters, the main camera and the player for a conversation. Components are looked
 * up afresh at each call, partly through AnimationOf and MainCameraMovement, which give null when
 * the object or component is missing, and each caller tests for that before acting. Nothing is
 * kept between calls, so a changed scene needs no update here.
 */
#include "game/conversation/ConversationWorld.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/state/Links.h"

namespace game {

namespace {

// How long a cross-fade between two of a character's clips takes.
constexpr float kCrossFadeSeconds = 0.3f;

engine::Animation* AnimationOf(const engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

CameraMovementLink* MainCameraMovement() {
    return engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement");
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
    if (CameraMovementLink* camera = MainCameraMovement()) camera->SetCameraLookAt(false);
}

void ReleaseLevel3Camera(std::string_view currentScene, std::string_view tuiScene) {
    CameraMovementLink* camera = MainCameraMovement();
    if (!camera || !camera->CameraLookAt()) return;
    if (currentScene != "TerminateTalkScene" || tuiScene != "L3HopeScene2") return;
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    const engine::GameObject* cameraObject = engine::GameObject::Find("Main Camera");
    const float distance =
        glm::distance(cameraObject->transform()->position(), player->transform()->position());
    // The distance is in three dimensions, and exactly 7 keeps the camera held. A camera at (0, 4,
    // 0) and a player at (6, 0, 0) are about 7.2 apart, so it is let go although they are 6 apart
    // on the ground.
    if (distance > 7.f) camera->SetCameraLookAt(false);
}

void WalkPlayerTo(const engine::Vector3& position, const engine::Vector3& lookAt, bool turnFirst) {
    engine::GameObject* player = Global::GetPlayer();
    auto* movement = player
                         ? dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement"))
                         : nullptr;
    if (!movement) return;
    if (turnFirst) {
        engine::Vector3 towards = position;
        // Taking the player's own height keeps the turn level. A target right where the player
        // stands gives no direction to look in, so the turn is then skipped and only the walk is
        // asked for.
        towards.y = player->transform()->position().y;
        if (glm::distance(towards, player->transform()->position()) > 1e-4f) {
            player->transform()->LookAt(towards);
        }
    }
    movement->MoveToPosition(position, lookAt);
}

}  // namespace game
