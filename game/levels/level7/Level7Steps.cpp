/*
 * Gives the level 7 events short helpers over objects found by fixed names: the talk runner on
 * "GUI", Hope, the main camera and the player. Nothing is cached, so each call looks its objects
 * up anew and keeps no state between calls. When an object or component is absent, the actions
 * skip it and the questions answer false, so code that waits for Hope or the player to stop moving
 * goes on. Pointers returned from here can be null and need a check.
 */
#include "game/levels/level7/Level7Steps.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

namespace level7 {

namespace {

engine::Animation* AnimationOf(const engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

TalkScenes* Runner(std::string_view tag) { return engine::RequireOnObject<TalkScenes>("GUI", tag); }

// The partner is set before the runner is enabled, and the scene after it. With restartRunner a
// runner that is already on goes off and on again; otherwise enabling it changes nothing.
void StartHopeTalk(const HopeTalkStart& start, std::string_view tag) {
    Global::CurrentInteractNPC() = "Hope";
    if (TalkScenes* runner = Runner(tag)) {
        if (start.restartRunner) runner->SetEnabled(false);
        runner->SetEnabled(true);
        runner->m_currentTuiScene() = std::string(start.tuiScene);
    }
    if (start.rearmFollowUp) {
        if (auto* followUp = engine::FindOnObject<engine::Component>("L7GUI", "L7TuiTerminateScene"))
            followUp->SetEnabled(false);
    }
}

// Names no scene, unlike StartHopeTalk, so the choice is left to the runner.
void TalkWith(std::string_view partner, std::string_view tag) {
    Global::CurrentInteractNPC() = std::string(partner);
    if (TalkScenes* runner = Runner(tag)) runner->SetEnabled(true);
}

HopeTalk* Hope(std::string_view tag) { return engine::RequireOnObject<HopeTalk>("Hope", tag); }

// Takes no tag and uses the plain lookup, which suits a question asked on every frame.
bool HopeFlying() {
    auto* hope = engine::FindOnObject<HopeTalk>("Hope");
    return hope && hope->m_bMovingToTarget;
}

void HopeFlyTo(std::string_view pointId, std::string_view tag) {
    if (HopeTalk* hope = Hope(tag)) hope->HopeFlyTo(std::string(pointId));
}

void ReleaseCamera() {
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) camera->m_bCameraLookAt = false;
}

void ReleaseCameraBehindPlayer() {
    ReleaseCamera();
    Global::CameraSnapBackToPlayer();
}

// Tests the player's position, a single point, against the collider's bounds and not its exact
// shape, so a spot beside a slanted or round collider can still count as inside.
bool PlayerInside(const engine::GameObject* zone) {
    engine::GameObject* player = Global::GetPlayer();
    auto* collider = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    return player && collider && collider->bounds().Contains(player->transform()->position());
}

bool PlayerWalking() {
    PlayerMovement* movement = world::PlayerController();
    return movement && movement->m_bMovingToPosition();
}

bool IsPlaying(const engine::GameObject* object, std::string_view clip) {
    engine::Animation* animation = AnimationOf(object);
    return animation && animation->IsPlaying(clip);
}

void StopClip(const engine::GameObject* object, std::string_view clip) {
    if (engine::Animation* animation = AnimationOf(object)) animation->Stop(clip);
}

// The list is empty without a main camera. Hits keep the order RaycastAll gives and repeats are
// not removed, so don't take the first entry for the nearest object.
std::vector<engine::GameObject*> PointerHits() {
    std::vector<engine::GameObject*> hits;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return hits;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
        if (engine::GameObject* object = hit.gameObject()) hits.push_back(object);
    }
    return hits;
}

// Null when there is no player effect or when it is of another type than PlayerEffect.
PlayerEffect* Fireball() { return dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect()); }

}  // namespace level7
