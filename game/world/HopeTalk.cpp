#include "game/world/HopeTalk.h"

#include <algorithm>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/state/Global.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(HopeTalk);

namespace {
// Seconds of flight per unit of distance.
constexpr float kSecondsPerUnit = 0.15f;
}  // namespace

void HopeTalk::HopeFlyTo(const std::string& _flyTargetPositionID) {
    if (std::optional<engine::Vector3> to = world::PointPositionOrLog(_flyTargetPositionID, "HopeTalk"))
        Fly(transform()->position(), *to);
}

void HopeTalk::HopeFlyTo(engine::Vector3 _flyTargetPosition) {
    Fly(transform()->position(), _flyTargetPosition);
}

void HopeTalk::HopeFlyMotion(const std::string& _flyTargetPositionID,
                             const std::string& _flyStartPositionID) {
    std::optional<engine::Vector3> to = world::PointPositionOrLog(_flyTargetPositionID, "HopeTalk");
    std::optional<engine::Vector3> from = world::PointPositionOrLog(_flyStartPositionID, "HopeTalk");
    if (to && from) Fly(*from, *to);
}

void HopeTalk::HopeFlyMotion(const std::string& _flyTargetPositionID,
                             engine::Vector3 _flyStartPosition) {
    if (std::optional<engine::Vector3> to = world::PointPositionOrLog(_flyTargetPositionID, "HopeTalk"))
        Fly(_flyStartPosition, *to);
}

// The progress is kept: an order given mid-flight goes on from the share
// already flown, along the new line.
void HopeTalk::Fly(engine::Vector3 from, engine::Vector3 to) {
    world::PlayClip(gameObject(), "fly");
    m_vStartPosition = from;
    m_vTargetPosition = to;
    m_fTuiFlySpeed = glm::distance(from, to) * kSecondsPerUnit;
    m_bMovingToTarget = true;
}

void HopeTalk::Update() {
    if (!Global::GetPlayer()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) world::PlayClip(gameObject(), "fly");
    if (!m_bMovingToTarget) return;

    transform()->LookAt(m_vTargetPosition);
    const float dt = engine::Time::deltaTime();
    // A flight of no length has nothing to wait for: it ends in this step.
    time = m_fTuiFlySpeed > 0.f ? time + dt / m_fTuiFlySpeed : 1.f;
    transform()->SetPosition(glm::mix(m_vStartPosition, m_vTargetPosition, std::min(time, 1.f)));
    if (time >= 1.f) Arrive();
}

void HopeTalk::Arrive() {
    engine::GameObject* hope = engine::GameObject::Find("Hope");
    if (engine::GameObject* player = Global::GetPlayer(); hope && player)
        hope->transform()->LookAt(player->transform()->position());
    m_bMovingToTarget = false;
    time = 0.f;
    // A level 1 run resumed mid-level finds Hope waiting, not flapping.
    if (Global::loadedSavePoint.find("GameMid") != std::string::npos &&
        Global::tuiScene == "HopeScene2")
        world::PlayClip(hope, "idle");
}
