/*
 * Carries the camera once round the shield, then sends the player to the mentor. Circle runs every
 * frame while m_bCameraCanRotate is set and measures how far the camera has come; EndCircle clears
 * that flag, frees the player and orders the walk; MeetMentor opens the talk when the walk is over
 * and switches the component off. OnEnable takes the start vector, so the camera must already
 * stand at its starting place when the component is enabled.
 */
#include "game/levels/level7/L7CameraRotation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/ParticleSystem.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/world/CameraMovement.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L7CameraRotation);

namespace {

constexpr const char* kTag = "L7CameraRotation";
constexpr float kCircleSpeed = 1.5f;
// Past a quarter turn the circle is under way; back within 15 degrees of
// the start it is nearly complete.
constexpr float kUnderWayDegrees = 90.f;
constexpr float kNearlyRoundDegrees = 15.f;
constexpr float kMentorRadius = 12.f;

engine::GameObject* Shield() { return engine::GameObject::Find("shield"); }

}  // namespace

void L7CameraRotation::OnEnable() {
    if (engine::GameObject* shield = Shield())
        m_vStartVector = shield->transform()->position() - transform()->position();
}

void L7CameraRotation::Update() {
    if (m_bCameraCanRotate) Circle();
    if (m_bMovingToPoint && !level7::PlayerWalking()) MeetMentor();
}

// The target faces the shield, then steps to its own right at 1.5 units a second, or 0.025 a frame
// at 60 frames a second. Facing the shield anew before each step bends the straight steps into a
// circle. The angle is measured from the camera that chases the target, not from the target.
void L7CameraRotation::Circle() {
    world::SetPlayerMovement(false, kTag);
    engine::GameObject* shield = Shield();
    engine::GameObject* target = cameraTarget.Get();
    if (!shield || !target) {
        engine::Log::Error("<L7CameraRotation_Error>: no shield or camera target to circle");
        return;
    }
    const engine::Vector3 centre = shield->transform()->position();
    target->transform()->LookAt(centre);
    target->transform()->SetPosition(target->transform()->position() +
                                     target->transform()->right() * (kCircleSpeed * engine::Time::deltaTime()));
    if (auto* camera = GetComponent<CameraMovement>()) camera->SetCameraTo(centre, target->transform()->position());
    m_vCurrentVector = centre - transform()->position();
    fAngleRotated = engine::math::Angle(m_vStartVector, m_vCurrentVector);
    // The angle between two vectors peaks at 180 and then falls again, so 10 degrees can mean just
    // started or nearly round. This latch tells them apart: without it the circle would end at the
    // small angles of its first frames.
    if (fAngleRotated > kUnderWayDegrees) m_bCameraIsRotating = true;
    if (m_bCameraIsRotating && fAngleRotated < kNearlyRoundDegrees) EndCircle();
}

void L7CameraRotation::EndCircle() {
    m_bCameraCanRotate = false;
    if (auto* camera = GetComponent<CameraMovement>()) {
        camera->m_bCameraLookAt = false;
        camera->m_bFollow = true;
    }
    world::SetPlayerMovement(true, "L7CameraRotation2");
    if (engine::GameObject* particles = engine::GameObject::Find("Shield Particles")) {
        for (engine::Transform* child : particles->transform()->children()) {
            if (auto* system = child->gameObject()->GetComponent<engine::ParticleSystem>())
                system->emission().enabled = false;
        }
    }
    std::optional<engine::Vector3> spot = world::PointPositionOrLog("30001", kTag);
    engine::GameObject* mentor = engine::GameObject::Find("Mentor");
    PlayerMovement* movement = world::PlayerController();
    if (spot && mentor && movement) movement->MoveToPosition(*spot, mentor->transform()->position());
    m_bCameraIsRotating = false;
    // Update tests this flag right after Circle, so if no walk could be ordered the talk may open
    // in this same frame.
    m_bMovingToPoint = true;
}

void L7CameraRotation::MeetMentor() {
    if (auto* talk = engine::FindOnObject<CharacterInteraction>("Mentor")) {
        talk->SetEnabled(true);
        talk->InteractionRadius = kMentorRadius;
        talk->Interacted(false);
    }
    if (TalkScenes* runner = level7::Runner(kTag)) runner->SetCurrentDialogue("L7MentorScene4");
    m_bMovingToPoint = false;
    SetEnabled(false);
    // Until this point the finale goes on drawing its clear white label.
    if (auto* finale = engine::FindOnObject<engine::Component>("LevelS", "L7FinalCutScene")) finale->SetEnabled(false);
}
