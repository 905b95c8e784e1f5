#include "game/levels/EagleRide.h"

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/SequencePlayer.h"
#include "game/state/Global.h"

namespace levels {

void PlayOn(engine::GameObject* object, std::string_view clip) {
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

}  // namespace levels
