/*
 * Drives a rock by flags: Update sinks it while m_bIsDropping is set, and separately takes a push
 * from the player's clip to the rock's own clip and then hides it. Start records the position that
 * Reset returns to, so Start has to run first.
 */
#include "game/world/DropRock.h"

#include "engine/anim/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/state/Global.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(DropRock);

namespace {

// Equals the initial m_fDropRate, so a reset rock sinks as far as a fresh one.
constexpr float kFullDrop = 10.f;

bool PlayerPlaysTake() {
    engine::GameObject* player = Global::GetPlayer();
    auto* clips = player ? player->GetComponent<engine::Animation>() : nullptr;
    return clips && clips->IsPlaying("take");
}

}  // namespace

void DropRock::Start() {
    position = transform()->position();
}

// Movement stays off afterwards: nothing in this class gives it back to the player.
void DropRock::PushOff() {
    if (m_bPushOff) return;
    m_bPushOff = true;
    world::SetPlayerMovement(false, "DropRock");
    world::PlayClip(Global::GetPlayer(), "take");
}

void DropRock::Reset() {
    gameObject()->SetActive(true);
    m_bPushOff = false;
    m_bIsDropping = false;
    m_bMovingAway = false;
    transform()->SetPosition(position);
    m_fDropRate = kFullDrop;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
}

void DropRock::Update() {
    // The last step may pass zero, so the rock can end slightly more than 10 units down. At speed
    // 3 the sink takes about 3.3 s.
    if (m_bIsDropping && m_fDropRate > 0.f) {
        PlaceCountdown();
        const float sink = engine::Time::deltaTime() * m_fSpeed;
        m_fDropRate -= sink;
        transform()->Translate(engine::Vector3(0, -sink, 0), engine::Space::World);
    }
    // With no player or no animation the clip counts as over, and the rock moves at once.
    if (m_bPushOff && !PlayerPlaysTake()) {
        world::PlayClip(gameObject(), "Move");
        m_bMovingAway = true;
        m_bPushOff = false;
        return;
    }
    if (m_bMovingAway) {
        auto* clips = GetComponent<engine::Animation>();
        if (clips && clips->IsPlaying("Move")) return;
        m_bMovingAway = false;
        gameObject()->SetActive(false);
    }
}

// The countdown stands just before the rock, in the GUI's top-left space.
void DropRock::PlaceCountdown() {
    engine::Transform* child = transform()->Find("Text");
    engine::Camera* camera = engine::Camera::main();
    if (!child || !camera) return;
    if (auto* text = child->gameObject()->GetComponent<engine::Text>()) text->SetEnabled(true);
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(transform()->position() + engine::Vector3(0, 0, -1));
    // Flips y from bottom-up to top-down: on a screen 600 pixels high, 450 becomes 150.
    child->SetPosition({screen.x, float(engine::Screen::height()) - screen.y, 0});
}

void DropRock::OnMouseOver() {
    world::SetPointerImage(MouseOverTexture);
}

void DropRock::OnMouseExit() {
    world::SetPointerImage(MouseOriTexture);
}
