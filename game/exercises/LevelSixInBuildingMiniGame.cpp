/*
 * Runs a shooting game in which one gnat at a time flies at the player. The trigger walks the
 * player to the start point, and on arrival Update begins stepping the gnat chosen by
 * iCurrentGnat. A gnat that reaches the player returns to its base and another attack is drawn; a
 * gnat that is shot returns, rises and is hidden. CurrentStatus belongs to the current gnat alone,
 * so it changes together with iCurrentGnat. When no gnat is active, Finish releases the player and
 * starts two props moving.
 */
#include "game/exercises/LevelSixInBuildingMiniGame.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(LevelSixInBuildingMiniGame);

namespace {

constexpr float kNear = 1.f;
constexpr int kGnatCount = 4;

}  // namespace

void LevelSixInBuildingMiniGame::Start() {
    iCurrentGnat = engine::Random::Range(0, kGnatCount);
    BasePos.clear();
    // BasePos must match Gnats index by index, so an empty slot gets a filler position instead of
    // being skipped.
    for (const auto& gnat : Gnats) BasePos.push_back(gnat ? gnat->transform()->position() : engine::Vector3(0, 0, 0));
}

// Each entry sends the player to the start point again, even mid-game.
void LevelSixInBuildingMiniGame::OnTriggerEnter(engine::Collider& /*other*/) {
    m_bMoveToPos = true;
    PlayerMovement* walker = world::PlayerController();
    if (!walker) return;
    engine::Vector3 face = Global::GetObjectPositionByID("36019");
    // Puts the point to face at the player's own height.
    face.y = walker->transform()->position().y;
    walker->MoveToPosition(transform()->position(), face);
}

void LevelSixInBuildingMiniGame::Update() {
    PlayerMovement* walker = world::PlayerController();
    // m_bMoveToPos is not cleared on arrival, so this runs in every frame the player is not
    // walking: it holds movement off and returns to "aim idle" once a shot's clip has ended.
    if (m_bMoveToPos && walker && !walker->m_bMovingToPosition()) {
        world::SetPlayerMovement(false, "LevelSixInBuildingMiniGame");
        auto* clips = walker->GetComponent<engine::Animation>();
        if (clips && !clips->IsPlaying("aim shoot")) clips->Play("aim idle");
        m_bStart = true;
    }
    if (!m_bStart) return;
    if (!AnyGnatActive()) {
        Finish();
        return;
    }
    const auto index = static_cast<std::size_t>(iCurrentGnat);
    if (index < Gnats.size() && Gnats[index]) Step(*Gnats[index]);
}

bool LevelSixInBuildingMiniGame::Approach(engine::GameObject& gnat, const engine::Vector3& target) {
    engine::Transform* t = gnat.transform();
    // Covers a share of the remaining way equal to the frame time: from 10 units off, a frame of
    // 0.02 seconds moves 0.2, the next 0.196. The gnat slows as it nears, so arrival is judged by
    // kNear and not by an exact match. The cap stops a long frame from overshooting.
    t->SetPosition(glm::mix(t->position(), target, std::min(engine::Time::deltaTime(), 1.f)));
    return glm::distance(t->position(), target) < kNear;
}

void LevelSixInBuildingMiniGame::Step(engine::GameObject& gnat) {
    const engine::Vector3 base =
        static_cast<std::size_t>(iCurrentGnat) < BasePos.size() ? BasePos[std::size_t(iCurrentGnat)] : engine::Vector3(0, 0, 0);
    switch (CurrentStatus) {
        case GnatStatus::Attacking: {
            engine::GameObject* player = Global::GetPlayer();
            if (player && Approach(gnat, player->transform()->position())) CurrentStatus = GnatStatus::BackToBase;
            // Runs after the approach, so a hit in the frame the gnat reaches the player still
            // counts as a defeat.
            Shoot(gnat);
            break;
        }
        case GnatStatus::BackToBase:
        // Both returns share one flight; the status decides whether the gnat goes on to rise or a
        // new attack begins.
        case GnatStatus::Defeated_BackToBase:
            if (!Approach(gnat, base)) break;
            if (CurrentStatus == GnatStatus::Defeated_BackToBase) {
                CurrentStatus = GnatStatus::Defeated;
            } else if (AnyGnatActive()) {
                NextAttacker();
                CurrentStatus = GnatStatus::Attacking;
            }
            break;
        case GnatStatus::Defeated:
            if (!Approach(gnat, base + engine::Vector3(0, DefeatedFlyUp, 0))) break;
            // Hidden before the check below, so this gnat is neither counted nor drawn again.
            gnat.SetActive(false);
            if (AnyGnatActive()) {
                NextAttacker();
                CurrentStatus = GnatStatus::Attacking;
            }
            break;
        case GnatStatus::Pause:
            break;
    }
}

void LevelSixInBuildingMiniGame::Shoot(engine::GameObject& gnat) {
    auto* staff = dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect());
    if (!staff) return;
    // A new shot needs a staff without a target, so holding the button does not redirect a ball in
    // flight.
    if (!staff->HasTarget() && engine::Input::GetMouseButton(0) && Global::GetMouseToObject() == &gnat) {
        staff->SetFireBallMoveTo(&gnat);
        SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
        world::PlayClip(Global::GetPlayer(), "aim shoot");
    }
    // A ball still on its way to a gnat that has since flown back lands
    // there, not on the gnat attacking now.
    const bool atThisGnat = staff->AttackThisObject.Get() == &gnat;
    // The hit query stands first so that it runs every frame, even when the ball was meant for
    // another gnat.
    if (staff->FireBallHitObject() && atThisGnat) CurrentStatus = GnatStatus::Defeated_BackToBase;
}

bool LevelSixInBuildingMiniGame::AnyGnatActive() const {
    return std::any_of(Gnats.begin(), Gnats.end(), [](const auto& g) { return g && g->activeSelf(); });
}

// Any active gnat may come next, the one that just attacked included.
void LevelSixInBuildingMiniGame::NextAttacker() {
    const int count = std::min<int>(kGnatCount, int(Gnats.size()));
    if (count == 0) return;
    // Draws until it lands on an active gnat, so one must exist; callers check AnyGnatActive
    // first.
    do {
        iCurrentGnat = engine::Random::Range(0, count);
    } while (!Gnats[std::size_t(iCurrentGnat)] || !Gnats[std::size_t(iCurrentGnat)]->activeSelf());
}

void LevelSixInBuildingMiniGame::Finish() {
    world::SetPlayerMovement(true, "LevelSixInBuildingMiniGame2");
    for (const char* id : {"36019", "36012_"}) {
        engine::GameObject* prop = Global::GetGameObjectByID(id);
        // A prop that is not found or has no ObjectMovement is passed over.
        if (auto* mover = prop ? prop->GetComponent<ObjectMovement>() : nullptr) mover->m_bStartMoving = true;
    }
    // Deactivating the object also ends its updates, so this runs once.
    gameObject()->SetActive(false);
}
