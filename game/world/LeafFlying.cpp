/*
 * Runs a timer that stands still while the shared count is at the limit, and spawns one leaf each
 * time it fills. DropLeaf counts a leaf only once it exists, and LeafDrop gives the place back
 * when the leaf reaches the ground.
 */
#include "game/world/LeafFlying.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/Global.h"
#include "game/world/LeafDrop.h"

ENGINE_REGISTER_COMPONENT(LeafFlying);

ENGINE_STATICS_RESET(LeafFlying) {
    LeafFlying::NumOfLeafOnScreen = 0;
}

namespace {
constexpr float kDropHeight = 12.f;
}

void LeafFlying::Update() {
    if (NumOfLeafOnScreen >= MaximumLeafDisplay) return;
    // At half speed the default rate of 5 takes 10 seconds to reach.
    LeafDropElapsed += engine::Time::deltaTime() * 0.5f;
    if (LeafDropElapsed < LeafDropRate) return;
    LeafDropElapsed = 0.f;
    DropLeaf();
}

void LeafFlying::DropLeaf() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    const int kind = engine::Random::Range(0, 2);
    engine::GameObject* leaf =
        engine::Resources::Instantiate(LeafTemplatePath + std::to_string(kind));
    if (!leaf) return;
    const engine::Vector3 at = player->transform()->position();
    const engine::Vector3 forward = player->transform()->forward();
    const float ahead = engine::Random::Range(1.f, 3.f);
    const float aside = engine::Random::Range(-4.f, 4.f);
    // The sideways part runs along world x, whichever way the player faces. Player at (10, 0, 20)
    // facing +z, ahead 2, aside -3: the leaf starts at (7, 12, 22).
    leaf->transform()->SetPosition(
        {at.x + ahead * forward.x + aside, at.y + kDropHeight, at.z + ahead * forward.z});
    if (auto* body = leaf->GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
    if (auto* drop = leaf->GetComponent<LeafDrop>()) {
        // LeafDrop's Update does nothing until this is set.
        drop->StartDroping = true;
        drop->RandomRotation = static_cast<float>(engine::Random::Range(-90, 90));
        drop->Force.x = engine::Random::Range(-10.f, 10.f);
    }
    ++NumOfLeafOnScreen;
}
