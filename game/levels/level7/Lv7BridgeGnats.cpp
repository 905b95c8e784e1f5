/*
 * Drives the bridge fight through two flags. Entering the zone sets StartGame and starts the
 * gnats' flights; GnatsArrive then runs in each frame the player stands near the zone's centre,
 * until the last gnat is in place and StartAttack takes over. Attack handles shots, hits and the
 * clock, and EndAttack hands over to Hope and disables the component. The gnats move themselves in
 * Lv7BridgeGnatAction; this class only enables them and changes their state.
 */
#include "game/levels/level7/Lv7BridgeGnats.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/levels/level7/Lv7BridgeGnatAction.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Lv7BridgeGnats);

namespace {

constexpr const char* kTag = "Lv7BridgeGnats";
// The player stands at the zone once this close to its centre.
constexpr float kStandDistance = 2.f;

}  // namespace

// Looks at direct children only and gives the first match, or null if there is none.
engine::GameObject* Lv7BridgeGnats::Child(std::string_view name) const {
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
    }
    return nullptr;
}

std::vector<engine::GameObject*> Lv7BridgeGnats::Gnats() const {
    std::vector<engine::GameObject*> gnats;
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name() == "Gnat") gnats.push_back(child->gameObject());
    }
    return gnats;
}

// Resets the gnats only: Timer, StartGame and StartAttack keep their values.
void Lv7BridgeGnats::RestartMiniGame() {
    for (engine::GameObject* gnat : Gnats()) {
        if (auto* gnatAction = gnat->GetComponent<Lv7BridgeGnatAction>()) gnatAction->Reset();
    }
}

void Lv7BridgeGnats::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    engine::GameObject* zone = Child("Cube");
    // StartAttack is tested too because GnatsArrive clears StartGame again; without it a player
    // still inside the zone would start the flights a second time.
    if (!StartGame && !StartAttack && level7::PlayerInside(zone)) {
        StartGame = true;
        for (engine::GameObject* gnat : Gnats()) {
            if (auto* flight = gnat->GetComponent<ObjectMovement>()) flight->m_bStartMoving = true;
        }
    }
    if (StartGame && zone &&
        glm::distance(player->transform()->position(), zone->transform()->position()) <= kStandDistance)
        GnatsArrive(*player);
    if (StartAttack) Attack();
}

void Lv7BridgeGnats::GnatsArrive(engine::GameObject& player) {
    world::SetPlayerMovement(false, kTag);
    world::PlayClip(&player, "aim idle");
    if (engine::GameObject* lookAt = Child("Lookat")) world::FaceLevel(player, lookAt->transform()->position());
    bool allArrived = true;
    for (engine::GameObject* gnat : Gnats()) {
        auto* flight = gnat->GetComponent<ObjectMovement>();
        // A gnat without an ObjectMovement counts as arrived, so it cannot hold up the fight.
        const bool arrived = !flight || flight->m_bMovementComplete;
        if (!arrived) {
            allArrived = false;
            continue;
        }
        // Each gnat is enabled as soon as it arrives, so early ones start their wait, and may
        // dive, while others are still flying in. The player can shoot only once StartAttack is
        // set.
        if (auto* gnatAction = gnat->GetComponent<Lv7BridgeGnatAction>()) gnatAction->SetEnabled(true);
    }
    if (allArrived) {
        StartAttack = true;
        StartGame = false;
    }
}

void Lv7BridgeGnats::Attack() {
    PlayerEffect* fireball = level7::Fireball();
    if (engine::Input::GetMouseButton(0)) {
        // With several diving gnats under the pointer the last one hit is the target.
        for (engine::GameObject* hit : level7::PointerHits()) {
            auto* gnatAction = hit->name() == "Gnat" ? hit->GetComponent<Lv7BridgeGnatAction>() : nullptr;
            // A gnat that waits, flies back or rises is no target.
            if (!gnatAction || gnatAction->action != Lv7BridgeGnatStatus::Attacking) continue;
            if (fireball) fireball->SetFireBallMoveTo(hit);
            SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
            world::PlayClip(Global::GetPlayer(), "aim shoot");
        }
    }
    // The hit is polled in later frames than the shot, so the gnat may have left its dive by then;
    // it is sent into defeat from whatever state it is in.
    if (fireball && fireball->FireBallHitObject()) {
        engine::GameObject* target = fireball->GetTarget();
        if (auto* gnatAction = target ? target->GetComponent<Lv7BridgeGnatAction>() : nullptr)
            gnatAction->Enter(Lv7BridgeGnatStatus::Defeated_BackToOriginalPos);
    }
    Timer -= engine::Time::deltaTime();
    // This comes after the hit check, so a gnat hit in the last frame still ends in End and not in
    // the defeat cycle.
    if (Timer <= 0.f) EndAttack();
}

void Lv7BridgeGnats::EndAttack() {
    if (PlayerMovement* movement = world::PlayerController()) movement->m_bTuiMovementAttach = false;
    level7::HopeFlyTo("37012", kTag);
    level7::StartHopeTalk({.tuiScene = "L7HopeScene1", .rearmFollowUp = false}, kTag);
    if (TalkScenes* runner = level7::Runner(kTag)) runner->m_voiceCanStart = true;
    level7::ReleaseCamera();
    for (engine::GameObject* gnat : Gnats()) {
        // The gnats run on after this component is disabled: each rises in its own Update and
        // switches itself off up there.
        if (auto* gnatAction = gnat->GetComponent<Lv7BridgeGnatAction>()) gnatAction->Enter(Lv7BridgeGnatStatus::End);
    }
    if (PlayerEffect* fireball = level7::Fireball()) fireball->Reset();
    SetEnabled(false);
}
