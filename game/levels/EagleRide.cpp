/*
 * Free functions that fly the eagle and its rider and switch the player between riding and
 * walking. In a fly-down, FlyDownStep is meant to run once per frame: MoveToward shifts the eagle,
 * SeatOnEagle then places the rider, and the result says when it has arrived. The functions keep
 * no state of their own, and an absent optional object or component is passed over.
 */
#include "game/levels/EagleRide.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/world/PlayerMovement.h"

namespace levels {

void PlayOn(engine::GameObject* object, std::string_view clip) {
    // A null object or one without an Animation plays nothing; IsPlayingOn answers false in the
    // same cases.
    auto* animation = object ? object->GetComponent<engine::Animation>() : nullptr;
    if (animation) animation->Play(clip);
}

bool IsPlayingOn(const engine::GameObject* object, std::string_view clip) {
    auto* animation = object ? object->GetComponent<engine::Animation>() : nullptr;
    return animation && animation->IsPlaying(clip);
}

bool EagleClicked() {
    return engine::Input::GetMouseButtonDown(0) && Global::GetMousePosToObj() == "Eagle";
}

void MountForCutscene(engine::GameObject& eagle, engine::GameObject* cutscene) {
    if (cutscene) cutscene->SetActive(true);
    if (auto* look = eagle.GetComponentInChildren<engine::Renderer>()) look->SetEnabled(false);
    if (engine::GameObject* player = Global::GetPlayer()) player->SetActive(false);
}

double CutsceneTime(const engine::GameObject* cutscene) {
    auto* player = cutscene ? cutscene->GetComponentInChildren<engine::SequencePlayer>(true) : nullptr;
    return player ? player->time() : 0.0;
}

void MoveToward(engine::Transform& mover, const engine::Vector3& target, float fraction) {
    const engine::Vector3 from = mover.position();
    // The cap at 1 makes a long frame end on the target instead of beyond it. From 0 towards 10
    // with a fraction of 0.25, the mover reaches 2.5 and then 4.375.
    mover.SetPosition(from + (target - from) * std::min(fraction, 1.f));
}

void SeatOnEagle(engine::GameObject& player, const engine::Transform& eagle,
                 const engine::GameObject* seat) {
    // Without a seat the rider keeps its position but still turns with the eagle.
    if (seat) player.transform()->SetPosition(seat->transform()->position());
    player.transform()->SetRotation(eagle.rotation());
}

bool FlyDownStep(engine::Transform& eagle, engine::GameObject& player,
                 const engine::GameObject& down, const engine::GameObject* seat) {
    constexpr float kFlyDownRate = 0.8f;
    const engine::Vector3 target = down.transform()->position();
    MoveToward(eagle, target, kFlyDownRate * engine::Time::deltaTime());
    // Seated after the move, so the rider takes the seat's place for this frame and does not trail
    // behind.
    SeatOnEagle(player, eagle, seat);
    // Each step covers a share of what is left, 0.016 of it in a 0.02 second frame, so arrival is
    // judged by distance and not by equality.
    return glm::distance(eagle.position(), target) < kArrivedWithin;
}

void SetCliffPointTalkable(bool talkable) {
    if (Global::CurrentLevelNumber() != 4) return;
    if (auto* point = engine::FindOnObject<engine::Component>("FakeCliffTuiFlyPos1",
                                                              "CharacterInteraction"))
        point->SetEnabled(talkable);
}

void SetMainCameraLookAt(bool lookAt) {
    if (auto* camera = engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement"))
        camera->SetCameraLookAt(lookAt);
}

void LandPlayer(engine::GameObject& player, const char* movementModule) {
    PlayOn(&player, "idle");
    Global::CameraSnapBackToPlayer();
    SetMainCameraLookAt(false);
    if (auto* movement = player.GetComponent<PlayerMovement>())
        movement->SetMovement(true, movementModule);
}

}  // namespace levels
