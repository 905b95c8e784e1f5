/*
 * Runs a gnat as a state machine that takes one step per frame. Start records the hover place and
 * then calls Reset; from there Update either counts a timer down or flies through MoveToward, and
 * an elapsed timer or an arrival leads to Enter with the next state. Other classes steer the gnat
 * with the same Enter and Reset.
 */
#include "game/levels/level7/Lv7BridgeGnatAction.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "game/state/Global.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Lv7BridgeGnatAction);

namespace {

constexpr float kArrivedDistance = 1.f;
const engine::Vector3 kFlyUp{0, 5, 0};

}  // namespace

void Lv7BridgeGnatAction::Start() {
    OriginalPos = transform()->position();
    Reset();
}

void Lv7BridgeGnatAction::Reset() {
    Enter(Lv7BridgeGnatStatus::WaitForAttack);
    fStandbyTime = engine::Random::Range(1.f, 10.f);
    fRespawnTime = kRespawnSeconds;
}

void Lv7BridgeGnatAction::Enter(Lv7BridgeGnatStatus next) {
    action = next;
    // Every defeat waits the full respawn time up high, not only the first.
    if (next == Lv7BridgeGnatStatus::Standby) fRespawnTime = kRespawnSeconds;
}

bool Lv7BridgeGnatAction::MoveToward(const engine::Vector3& goal) {
    engine::Transform* at = transform();
    // Each frame covers the share deltaTime of what is left, so the flight slows near the goal and
    // would not quite reach it; hence the arrival distance. From 10 units away it takes about 2.3
    // seconds to come within 1.
    at->SetPosition(engine::math::Lerp(at->position(), goal, engine::Time::deltaTime()));
    return glm::distance(at->position(), goal) <= kArrivedDistance;
}

void Lv7BridgeGnatAction::Update() {
    using S = Lv7BridgeGnatStatus;
    switch (action) {
        case S::WaitForAttack:
            fStandbyTime -= engine::Time::deltaTime();
            if (fStandbyTime <= 0.f) Enter(S::Attacking);
            break;
        case S::Attacking: {
            engine::GameObject* player = Global::GetPlayer();
            if (!player) break;
            // The goal is read anew in each frame, so the dive follows a moving player.
            if (MoveToward(player->transform()->position())) {
                Enter(S::BackToOriginalPos);
                world::PlayClip(player, "aim hit");
            }
            break;
        }
        case S::BackToOriginalPos:
            // Both a finished dive and a respawned gnat come through here, so each waits 2 to 5
            // seconds before diving.
            if (MoveToward(OriginalPos)) {
                fStandbyTime = engine::Random::Range(2.f, 5.f);
                Enter(S::WaitForAttack);
            }
            break;
        case S::Defeated_BackToOriginalPos:
            if (MoveToward(OriginalPos)) Enter(S::FlyingUp);
            break;
        case S::FlyingUp:
            if (MoveToward(OriginalPos + kFlyUp)) Enter(S::Standby);
            break;
        case S::Standby:
            fRespawnTime -= engine::Time::deltaTime();
            if (fRespawnTime <= 0.f) Enter(S::BackToOriginalPos);
            break;
        case S::Pause:
            break;
        case S::End:
            if (MoveToward(OriginalPos + kFlyUp)) gameObject()->SetActive(false);
            break;
    }
}
