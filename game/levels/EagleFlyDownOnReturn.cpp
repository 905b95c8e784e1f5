#include "game/levels/EagleFlyDownOnReturn.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/levels/EagleRide.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(EagleFlyDownOnReturn);

namespace {
constexpr float kFlyDownRate = 0.8f;
}  // namespace

void EagleFlyDownOnReturn::Start() {
    levels::SetMainCameraLookAt(true);
    hasReturbed = false;
}

void EagleFlyDownOnReturn::Update() {
    engine::GameObject* down = DownPosition.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (!down || !player) return;
    levels::MoveToward(*transform(), down->transform()->position(),
                       kFlyDownRate * engine::Time::deltaTime());
    levels::SeatOnEagle(*player, *transform(), ridePos.Get());
    levels::PlayOn(player, "ride");
    levels::PlayOn(gameObject(), "fly");
    if (glm::distance(transform()->position(), down->transform()->position()) >= levels::kArrivedWithin)
        return;
    gameObject()->SetActive(false);
    if (engine::GameObject* end = playerEndLocation.Get()) {
        player->transform()->SetPosition(end->transform()->position());
        player->transform()->SetRotation(end->transform()->rotation());
    }
    hasReturbed = true;
    levels::LandPlayer(*player, "EagleFlyToPosition2");
    levels::SetCliffPointTalkable(true);
}
