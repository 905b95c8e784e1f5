/*
 * Runs the fight in a fixed order each frame: the attacker's dive or retreat, the player's shot,
 * the circling of the rest, then the check for the end. The steps share the gnat list, the
 * Defeated flags and the attacker's index, and one position means the same gnat in every list.
 * With a player effect present, a shot only sends the ball off, and a later frame reads whether it
 * hit.
 */
#include "game/world/GnatsCombat.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/StepSequence.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CameraMovement.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/GnatsMovement.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/Links.h"
#include "game/world/WorldMotion.h"

ENGINE_REGISTER_COMPONENT(GnatsCombat);

namespace {

// Shares of the remaining way covered per second: with 10 units left, a dive begins at about 7
// units a second and a retreat at about 5.
constexpr float kDiveFactor = 0.7f;
constexpr float kRetreatFactor = 0.5f;
constexpr float kRestFactor = 1.f;
// A diving gnat this close has hit the player; it cannot be shot that close.
constexpr float kHitPlayerDistance = 1.f;
constexpr float kBackInFormationDistance = 2.f;
constexpr float kAtRestDistance = 2.f;
constexpr float kHintSeconds = 5.f;

void PlayPlayerClip(engine::GameObject& player, std::string_view clip) {
    if (auto* animation = player.GetComponent<engine::Animation>()) animation->Play(clip);
}

PlayerEffect* FireballOfPlayer() {
    return dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect());
}

float Distance(engine::GameObject& a, const engine::Vector3& b) {
    return glm::distance(a.transform()->position(), b);
}

// The level 1 third pool: beating its swarm brings the guide bird back.
void TellPoolThreeBeaten() {
    if (auto* trigger = engine::FindOnObject<PoolThreeFlyDownLink>("1_pool3", "L1DetectTuiFlyDown"))
        trigger->SetPool3MiniGameFinished(true);
}

}  // namespace

// Until this has run the list is empty, so each gnat counts as standing and DefeatGnat ignores
// hits.
void GnatsCombat::Start() {
    Defeated.assign(Gnats.size(), false);
}

void GnatsCombat::Update() {
    if (!m_bIsTriggered) return;
    if (engine::GameObject* player = Global::GetPlayer()) {
        UnitAttack(*player);
        PlayerAttack(*player);
    }
    CircleTheOthers();
    ProcessDefeated();
}

void GnatsCombat::UnitAttack(engine::GameObject& player) {
    engine::GameObject* attacker = Attacker();
    // The index stays on a beaten gnat once none is left standing, and that gnat must not dive
    // again.
    if (!attacker || IsDefeated(static_cast<std::size_t>(iCurrentAttackingUnit))) return;
    if (!m_bHitPlayer) {
        world::Approach(*attacker->transform(), player.transform()->position(), kDiveFactor);
        if (Distance(*attacker, player.transform()->position()) < kHitPlayerDistance) {
            m_bHitPlayer = true;
            PlayPlayerClip(player, "aim hit");
        }
        return;
    }
    const std::size_t index = static_cast<std::size_t>(iCurrentAttackingUnit);
    engine::GameObject* back = index < CombatTargets.size() ? CombatTargets[index].Get() : nullptr;
    // Without a combat point of its own the gnat takes its turn where it is.
    const engine::Vector3 goal = back ? back->transform()->position() : attacker->transform()->position();
    world::Approach(*attacker->transform(), goal, kRetreatFactor);
    // Without a combat point the distance is 0, so the turn passes in this same frame. A lone
    // survivor is selected again and starts a new dive.
    if (Distance(*attacker, goal) < kBackInFormationDistance) SelectNextAttacker();
}

void GnatsCombat::PlayerAttack(engine::GameObject& player) {
    engine::GameObject* attacker = Attacker();
    // Returning here also leaves the fireball check below for a later frame.
    if (attacker && Distance(*attacker, player.transform()->position()) <= kHitPlayerDistance) return;

    const bool attackerStanding =
        attacker && !IsDefeated(static_cast<std::size_t>(iCurrentAttackingUnit));
    engine::Camera* camera = engine::Camera::main();
    if (attackerStanding && camera && engine::Input::GetMouseButton(0)) {
        const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
        // All hits along the ray are looked at, so an object in front of the gnat does not block
        // the shot. The match is by name, so the attacker's name has to differ from those of other
        // objects that can lie on the ray.
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
            engine::GameObject* object = hit.gameObject();
            if (!object) continue;
            engine::Log::Info(object->name());
            // A shot without a ball may already have beaten the attacker.
            if (object->name() == attacker->name() && Attacker() == attacker &&
                !IsDefeated(static_cast<std::size_t>(iCurrentAttackingUnit)))
                Shoot(player, *attacker);
        }
    }

    // The hit falls on the gnat the ball was sent at, which need not be the
    // one diving now: the attacker may have retreated and handed over while
    // the ball was in flight.
    PlayerEffect* fireball = FireballOfPlayer();
    if (fireball && fireball->HasTarget()) {
        engine::GameObject* shot = fireball->GetTarget();
        if (fireball->FireBallHitObject()) {
            // Compares objects, not names. The null test on shot matters: without it a target that
            // no longer exists would match every empty entry of Gnats and beat it.
            for (std::size_t i = 0; i < Gnats.size(); ++i) {
                if (shot && Gnats[i].Get() == shot) DefeatGnat(i);
            }
        }
    }
}

// With a player effect the gnat is beaten only when PlayerAttack later sees the ball hit. Without
// one it is beaten on the spot, and the attacker index may already have moved on when this
// returns.
void GnatsCombat::Shoot(engine::GameObject& player, engine::GameObject& attacker) {
    PlayPlayerClip(player, "aim shoot");
    SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
    if (PlayerEffect* fireball = FireballOfPlayer())
        fireball->SetFireBallMoveTo(&attacker);
    else
        DefeatGnat(static_cast<std::size_t>(iCurrentAttackingUnit));
    bAttackFirst = true;
    // bSecondGnatAtacck turns true only when the timer ends, so the second flag is what keeps
    // further shots from starting more timers in the meantime.
    if (!bSecondGnatAtacck && !m_bHintTimerStarted) {
        m_bHintTimerStarted = true;
        StartSequence(HintTimer());
    }
}

engine::StepSequence GnatsCombat::HintTimer() {
    co_await engine::WaitForSeconds(kHintSeconds);
    bSecondGnatAtacck = true;
}

void GnatsCombat::CircleTheOthers() {
    const engine::Vector3 centre = transform()->position();
    for (std::size_t i = 0; i < Gnats.size(); ++i) {
        // The attacker is moved by UnitAttack and beaten gnats by ProcessDefeated; circling them
        // here as well would work against those moves.
        if (static_cast<int>(i) == iCurrentAttackingUnit || IsDefeated(i)) continue;
        if (engine::GameObject* gnat = Gnats[i].Get()) world::CircleAbout(*gnat->transform(), centre);
    }
}

void GnatsCombat::ProcessDefeated() {
    // Assumes the end and lets any gnat that is standing or still drifting take it back. A swarm
    // with no gnats therefore ends in its first triggered frame.
    bCombatEnded = true;
    for (std::size_t i = 0; i < Gnats.size(); ++i) {
        engine::GameObject* gnat = Gnats[i].Get();
        if (!IsDefeated(i)) {
            bCombatEnded = false;
            continue;
        }
        engine::GameObject* rest = i < DefeatPos.size() ? DefeatPos[i].Get() : nullptr;
        // A beaten gnat with no object or no rest point has nowhere to drift and does not hold up
        // the end.
        if (!gnat || !rest) continue;
        const engine::Vector3 goal = rest->transform()->position();
        world::Approach(*gnat->transform(), goal, kRestFactor);
        // With all three gnats beaten and 0.5, 1.8 and 2.4 units from rest, the third alone keeps
        // the fight going.
        if (Distance(*gnat, goal) > kAtRestDistance) bCombatEnded = false;
    }
    if (bCombatEnded) EndCombat();
}

void GnatsCombat::EndCombat() {
    if (Global::CurrentLevelNumber() == 1 && Global::CurrentInteractNPC() != "1npc")
        TellPoolThreeBeaten();
    // Switching this component off stops Update, so the end is handled once; the rest of this call
    // still runs.
    SetEnabled(false);
    if (auto* interaction = GetComponent<GnatsInteraction>()) interaction->SetEnabled(false);
    if (auto* movement = GetComponent<GnatsMovement>()) movement->SetEnabled(false);
    if (auto* follow = engine::FindOnObject<CameraMovement>("Main Camera")) follow->m_bCameraLookAt = false;
    if (engine::GameObject* player = Global::GetPlayer()) {
        if (auto* movement = player->GetComponent<PlayerMovement>())
            movement->SetMovement(true, "GnatsCombat_ProcessDefeated");
    }
}

// A beaten gnat stays beaten: a second hit changes nothing.
void GnatsCombat::DefeatGnat(std::size_t index) {
    if (index >= Defeated.size() || Defeated[index]) return;
    Defeated[index] = true;
    // Only a beaten attacker hands over. A ball that lands on a gnat already back in formation
    // leaves the current diver its turn.
    if (static_cast<int>(index) == iCurrentAttackingUnit) SelectNextAttacker();
}

// Walks round the list to the next standing gnat: with four gnats, attacker 3 and gnat 0 beaten,
// the turn goes to 1.
void GnatsCombat::SelectNextAttacker() {
    const std::size_t count = Gnats.size();
    std::size_t standing = 0;
    for (std::size_t i = 0; i < count; ++i) standing += IsDefeated(i) ? 0 : 1;
    // Needed before the loop below, which would never end with every gnat beaten and would divide
    // by zero with an empty list.
    if (standing == 0) return;
    // Without this the new attacker would begin with a retreat instead of a dive.
    m_bHitPlayer = false;
    std::size_t next = static_cast<std::size_t>(iCurrentAttackingUnit);
    do {
        next = (next + 1) % count;
    } while (IsDefeated(next));
    iCurrentAttackingUnit = static_cast<int>(next);
}

// Gives null for an index outside the list or an empty entry, so callers test the result before
// use.
engine::GameObject* GnatsCombat::Attacker() const {
    const auto index = static_cast<std::size_t>(iCurrentAttackingUnit);
    return iCurrentAttackingUnit >= 0 && index < Gnats.size() ? Gnats[index].Get() : nullptr;
}

// An index past the end of the flags counts as standing.
bool GnatsCombat::IsDefeated(std::size_t index) const {
    return index < Defeated.size() && Defeated[index];
}
