/*
 * Plays a scripted scene in two halves. OnEnable stops the dialogue runner and measures two walks;
 * Update then moves Cass and the player to the fire person side by side. Once
 * m_firePersonConversationFinished is set and the ember is taken, Cass walks back, the ice-cave
 * door is unlocked for the fire, and the conversation resumes with Cass. Both of Cass's walks
 * share the same start, target, duration and progress fields, so the second is prepared only when
 * the first has ended.
 */
#include "game/levels/TerminateCassFiremanScene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/Links.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/Links.h"
#include "game/levels/PlayerControl.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(TerminateCassFiremanScene);

namespace {

constexpr std::string_view kTag = "TerminateCassFiremanScene";
// Walks to the fire person cover 4 units a second, Cass's walk back 2.
constexpr float kSecondsPerUnitThere = 0.25f;
constexpr float kSecondsPerUnitBack = 0.5f;
// Lowers the player's walk target by one unit, and raises the point Cass faces at the end by the
// same amount.
const engine::Vector3 kUp{0, 1, 0};

bool IsPlaying(engine::GameObject* object, std::string_view clip) {
    auto* animation = object ? object->GetComponent<engine::Animation>() : nullptr;
    return animation && animation->IsPlaying(clip);
}

// The callers run each frame, so playing without this test would ask for the clip again and again
// during a walk.
void PlayUnlessPlaying(engine::GameObject* object, std::string_view clip) {
    if (!IsPlaying(object, clip)) world::PlayClip(object, clip);
}

void Face(engine::GameObject* object, engine::Vector3 point) {
    if (object) world::FaceLevel(*object, point);
}

// If no object has that name, the facing stays as it was.
void FaceObject(engine::GameObject* object, std::string_view name) {
    if (engine::GameObject* other = engine::GameObject::Find(name))
        Face(object, other->transform()->position());
}

// A walk from where `walker` stands to the point (lowered by `drop`),
// lasting its distance times `secondsPerUnit`. A point the level lacks is
// logged and the walker stays where it is: a walk of no length, which ends
// at the next step, so the sequence still goes on.
void PrepareWalk(engine::GameObject* walker, std::string_view pointId, engine::Vector3 drop,
                 float secondsPerUnit, engine::Vector3& from, engine::Vector3& to, float& seconds) {
    from = walker ? walker->transform()->position() : engine::Vector3(0, 0, 0);
    std::optional<engine::Vector3> point = world::PointPositionOrLog(pointId, kTag);
    to = point ? *point - drop : from;
    // Time grows with distance, so the pace is constant: 8 units take 2 s on the way there and 4 s
    // on the way back.
    seconds = glm::distance(from, to) * secondsPerUnit;
}

// One step of a walk; true on the step it arrives.
bool WalkStep(engine::GameObject* walker, engine::Vector3 from, engine::Vector3 to, float seconds,
              float& progress) {
    // progress is a fraction of the walk, not seconds: a frame of 0.02 s in a 2 s walk adds 0.01.
    // A walk of no length jumps to 1, which also avoids dividing by zero.
    progress = seconds > 0.f ? progress + engine::Time::deltaTime() / seconds : 1.f;
    // The last step can overshoot 1, so the fraction is capped to land exactly on the target.
    if (walker) walker->transform()->SetPosition(glm::mix(from, to, std::min(progress, 1.f)));
    return progress >= 1.f;
}

}  // namespace

void TerminateCassFiremanScene::OnEnable() {
    // The runner stays off during the walk and is switched on again when Cass arrives.
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->SetEnabled(false);
    levels::ReleaseCamera();
    levels::SetPlayerMovement(true, kTag);

    // The partner may be talked to again once the sequence is over.
    interactObject = engine::GameObject::Find(Global::CurrentInteractNPC());
    if (engine::GameObject* partner = interactObject.Get()) {
        if (auto* talk = partner->GetComponent<CharacterInteraction>()) {
            talk->Interacted(false);
            talk->Interacting = false;
        }
    }

    // Despite its name, m_fCaseWalkSpeed receives the duration in seconds, as m_fPlayerWalkSpeed
    // does below.
    PrepareWalk(engine::GameObject::Find("Cass"), "32004", {0, 0, 0}, kSecondsPerUnitThere,
                cassStartPos, cassTargetPos, m_fCaseWalkSpeed);
    PrepareWalk(Global::GetPlayer(), "32005", kUp, kSecondsPerUnitThere, playerStartPos,
                playerTargetPos, m_fPlayerWalkSpeed);
    m_bMovingToTarget = true;
}

void TerminateCassFiremanScene::Update() {
    if (!m_firePersonConversationFinished) {
        if (m_bMovingToTarget) CassWalkToFirePersonAnimation();
        return;
    }
    // Cass does not move before the ember is in Cass's hands.
    engine::GameObject* cass = engine::GameObject::Find("Cass");
    // Two waits in one: the ember must have been taken, and Cass's "take" clip must have ended,
    // before the walk back starts.
    if (!Global::m_ObjectTaken || IsPlaying(cass, "take")) return;
    PlayUnlessPlaying(engine::GameObject::Find("Fireperson"), "idle");
    Global::SnapCameraBasedOnID("22423");
    // Despite its name, this flag means that Cass has arrived; it stops further calls, so the
    // hand-over at the end happens once.
    if (!m_bMovingToPlayerTarget) CassWalkToPlayerAnimation();
}

void TerminateCassFiremanScene::CassWalkToFirePersonAnimation() {
    engine::GameObject* cass = engine::GameObject::Find("Cass");
    engine::GameObject* player = Global::GetPlayer();

    // Each walker has its own arrival flag, because the distances differ and one may arrive while
    // the other is still walking.
    if (!m_bCassReachesTarget) {
        Face(cass, cassTargetPos);
        PlayUnlessPlaying(cass, "walk");
        if (WalkStep(cass, cassStartPos, cassTargetPos, m_fCaseWalkSpeed, m_fCassWalkTime)) {
            FaceObject(cass, "Fireperson");
            // The walk back counts in this same field, so it has to start from 0.
            m_fCassWalkTime = 0.f;
            m_bCassReachesTarget = true;
            // The fire person's timed talk with Cass.
            if (auto* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag)) {
                // Starts the talk at Cass's arrival, without waiting for the player. The start
                // time is stamped now so that the timed scene counts from this moment.
                runner->SetEnabled(true);
                runner->SetCurrentDialogue("AutoL2CassScene2");
                runner->m_autoSceneStartTime = engine::Time::time();
            }
            // Measured from where Cass now stands. This overwrites the fields of the finished
            // walk, which is fine only because m_bCassReachesTarget already keeps the block above
            // from running again.
            PrepareWalk(cass, "32007", {0, 0, 0}, kSecondsPerUnitBack, cassStartPos, cassTargetPos,
                        m_fCaseWalkSpeed);
        }
    }
    if (!m_bPlayerReachesTarget) {
        Face(player, playerTargetPos);
        PlayUnlessPlaying(player, "walk");
        if (WalkStep(player, playerStartPos, playerTargetPos, m_fPlayerWalkSpeed,
                     m_fPlayerWalkTime)) {
            FaceObject(player, "Fireperson");
            world::PlayClip(player, "idle");
            m_bPlayerReachesTarget = true;
            m_fPlayerWalkTime = 0.f;
        }
    }
    // Update stops calling this method only when both have arrived.
    if (m_bCassReachesTarget && m_bPlayerReachesTarget) m_bMovingToTarget = false;
}

void TerminateCassFiremanScene::CassWalkToPlayerAnimation() {
    engine::GameObject* cass = engine::GameObject::Find("Cass");
    Face(cass, cassTargetPos);
    PlayUnlessPlaying(cass, "walk");
    // Everything below runs only on the step that completes the walk.
    if (!WalkStep(cass, cassStartPos, cassTargetPos, m_fCaseWalkSpeed, m_fCassWalkTime)) return;

    engine::GameObject* player = Global::GetPlayer();
    if (player) Face(cass, player->transform()->position() + kUp);
    world::PlayClip(cass, "idle");
    m_fCassWalkTime = 0.f;
    m_bMovingToPlayerTarget = true;

    // The player may now carry the fire to the ice-cave door.
    if (engine::GameObject* door = Global::GetGameObjectByID("32003")) {
        // The door is fetched by its component name and reached through two separate interfaces.
        // Each cast is tested on its own, and a door without the component yields null for both.
        engine::Component* component = door->GetComponent("IceCaveDoor");
        if (auto* fields = dynamic_cast<IceCaveDoorFields*>(component)) fields->m_bGotL2OpenDoorFire = true;
        if (auto* lit = dynamic_cast<IceCaveDoorLevelFields*>(component)) lit->toggleDoorHighlight(true);
    } else {
        engine::Log::Error("<TerminateCassFiremanScene_Error>: no ice-cave door at point 32003");
    }

    // Named before the hand-back, since the runner takes its conversation partner from here when
    // it is enabled.
    Global::CurrentInteractNPC() = "Cass";
    if (player && cass) Face(player, cass->transform()->position());
    game::HandBackToConversation(*this, {.next = "L2CassScene1_2"});
}
