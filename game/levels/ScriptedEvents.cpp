/*
 * Small helpers for level scripts, written so that a missing player, object or component gives
 * null, false or no action instead of a crash. Most look their object up anew on each call, so no
 * pointer is held across scene loads. SceneChecks adds the reporting side and remembers what it
 * has already logged.
 */
#include "game/levels/ScriptedEvents.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"

namespace levels {

// Null also when the control is of another type than PlayerMovement.
PlayerMovement* PlayerController() { return dynamic_cast<PlayerMovement*>(PlayerControl()); }

engine::Animation* PlayerAnimation() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->GetComponent<engine::Animation>() : nullptr;
}

void PlayerPlays(std::string_view clip) {
    if (engine::Animation* animation = PlayerAnimation()) animation->Play(clip);
}

bool PlayerPlaying(std::string_view clip) {
    engine::Animation* animation = PlayerAnimation();
    return animation && animation->IsPlaying(clip);
}

bool Inside(const engine::GameObject* zone, const engine::Vector3& point) {
    const auto* collider = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    return collider && collider->bounds().Contains(point);
}

ObjectMovement* MoverOf(const engine::GameObject* object) {
    return object ? object->GetComponent<ObjectMovement>() : nullptr;
}

ObjectMovement* MoverAtPoint(std::string_view pointId) {
    return MoverOf(Global::GetGameObjectByID(pointId));
}

// The result tells whether there was a mover to start, not whether it has moved.
bool StartMover(ObjectMovement* mover) {
    if (!mover) return false;
    mover->m_bStartMoving = true;
    return true;
}

// A missing mover counts as not done, so a script that waits on this alone would wait forever.
bool MoverDone(const ObjectMovement* mover) { return mover && mover->m_bMovementComplete; }

HopeTalk* Hope() { return engine::FindOnObject<HopeTalk>("Hope"); }

bool HopeFlying() {
    HopeTalk* hope = Hope();
    return hope && hope->m_bMovingToTarget;
}

TalkScenes* Runner() { return engine::FindOnObject<TalkScenes>("GUI"); }

void EnableRunner(bool rerun) {
    TalkScenes* runner = Runner();
    if (!runner) return;
    // Enabling a component that is already enabled would not run its enabling step, hence the
    // switch off first.
    if (rerun) runner->SetEnabled(false);
    runner->SetEnabled(true);
}

void TextInBlack(std::string_view objectName) {
    auto* text = engine::FindOnObject<engine::Renderer>(objectName);
    if (!text) return;
    if (auto material = text->material()) material->SetColor(engine::Color(0, 0, 0, 1));
}

void SceneChecks::Missing(std::string_view what) {
    // The set's insert reports false for a name it already holds, which ends the call before
    // logging.
    if (!m_reported.insert(std::string(what)).second) return;
    engine::Log::Error(m_tag + ": no " + std::string(what) + " in this scene");
}

bool SceneChecks::Covers(std::string_view array, std::size_t size, std::size_t needed) {
    if (size >= needed) return true;
    // Shares its set with Missing, so one name is logged once between them. With 3 entries and 5
    // needed, the log gets one line but each call returns false.
    if (m_reported.insert(std::string(array)).second) {
        engine::Log::Error(m_tag + ": " + std::string(array) + " holds " + std::to_string(size) +
                           " entries, " + std::to_string(needed) + " needed");
    }
    return false;
}

}  // namespace levels
