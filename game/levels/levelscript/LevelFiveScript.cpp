/*
 * One flag, bStartDoorOpen, picks between two behaviours in Update. While it is false the guard
 * idles whenever his mover is done; while it is true the door moves first and the guard after it.
 * Guard and movers are looked up afresh each frame, so the flag carries the progress.
 */
#include "game/levels/levelscript/LevelFiveScript.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/ObjectMovement.h"

ENGINE_REGISTER_COMPONENT(LevelFiveScript);

namespace {

constexpr const char* kDoorPoint = "35120";
constexpr const char* kGemPoint = "35036";
constexpr const char* kGuard = "Swampguy";

void GuardPlays(engine::GameObject* guard, const char* clip) {
    if (auto* animation = guard ? guard->GetComponent<engine::Animation>() : nullptr) animation->Play(clip);
}

}  // namespace

void LevelFiveScript::Start() {
    levels::TextInBlack("Conversation");
    if (engine::GameObject* gem = m_checks.Need(engine::GameObject::Find("Gem"), "\"Gem\""))
        gem->transform()->SetPosition(Global::GetObjectPositionByID(kGemPoint));
}

void LevelFiveScript::Update() {
    engine::GameObject* guard = engine::GameObject::Find(kGuard);
    ObjectMovement* guardWalk = levels::MoverOf(guard);
    if (!bStartDoorOpen) {
        if (levels::MoverDone(guardWalk)) GuardPlays(guard, "idle");
        return;
    }
    ObjectMovement* door = m_checks.Need(levels::MoverAtPoint(kDoorPoint), "door of point 35120");
    // Returns here every frame until the door's mover is done, so the guard sets off after the
    // door has finished.
    if (!levels::StartMover(door) || !levels::MoverDone(door)) return;
    if (!m_checks.Need(guardWalk, "ObjectMovement on \"Swampguy\"")) return;
    levels::StartMover(guardWalk);
    GuardPlays(guard, "walk");
    // Cleared last: left set, the next frame would start the walk again. Once it is false, the
    // branch above puts him back to idle when his walk is done.
    bStartDoorOpen = false;
}

void LevelFiveScript::LiftUpStoneStep(int index) {
    levels::StartMover(levels::MoverAtPoint("_rock" + std::to_string(index)));
}
