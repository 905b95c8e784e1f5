/*
 * Prepares the hub on arrival and, if the player brings the gem, plays the landing on the eagle.
 * Awake shows the chosen body; Start then either sets up the ride through ArriveWithGem or marks
 * the setup complete and enables the eagle's departure. During the ride Update is steered by
 * status: EagleFlyDown carries the player to the landing place, then PauseForEffect counts down
 * and gives back camera, mentor and movement. The flight depends on start and m_fTime, which must
 * be set before it begins.
 */
#include "game/levels/LevelSScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/EagleRide.h"
#include "game/levels/splashscreen/IslandSplashScreen.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(LevelSScript);

namespace {

// The ride in lasts about 3.3 s, the glide back to the seat about 1.7 s.
constexpr float kRideRate = 0.3f;
constexpr float kSeatGlideRate = 0.6f;
// For its last 0.7 s the pause reads as the glide back to the seat.
constexpr float kSeatPhaseFrom = 0.7f;
// The player arrives sitting this far above where the eagle starts.
constexpr float kRiderHeight = 1.8f;

void SetMentorTalkable(bool talkable) {
    if (auto* talk = engine::FindOnObject<CharacterInteraction>("Mentor")) talk->SetEnabled(talkable);
}

void SetPlayerFree(bool free, const char* module) {
    engine::GameObject* player = Global::GetPlayer();
    if (auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr)
        movement->SetMovement(free, module);
}

// Clamping t makes the flight end exactly on its target although the last frame overshoots: from 0
// to 10, t = 0.25 gives 2.5 and t = 1.02 gives 10.
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

}  // namespace

void LevelSScript::Awake() {
    const std::string& body = Global::CurrentPlayerName;
    // With any other name both bodies stay as the scene has them.
    if (body != "Boy" && body != "Girl") return;
    const std::string other = body == "Boy" ? "Girl" : "Boy";
    // The body to show may be inactive in the scene, hence the lookup in any state.
    if (engine::GameObject* shown = engine::FindObjectAnyState(body)) shown->SetActive(true);
    if (engine::GameObject* hidden = engine::FindObjectAnyState(other)) hidden->SetActive(false);
}

void LevelSScript::Start() {
    Eagle = engine::GameObject::Find("Eagle");
    m_fTime = 0.f;
    if (Global::m_bGotCurrentLevelGem) {
        if (!ArriveWithGem()) engine::Log::Info("Attempting to hide npcs");
    } else {
        // Makes Update return at once, as there is no ride to play without the gem.
        m_bStartSetupComplete = true;
        if (auto* departure = engine::FindOnObject<engine::Component>("Eagle", "EagleInteraction"))
            departure->SetEnabled(true);
    }
    // The NPCs are hidden on both paths, even when the arrival broke off early.
    m_gNPCsOnLevels = engine::GameObject::Find("NPCs");
    if (engine::GameObject* npcs = m_gNPCsOnLevels.Get()) npcs->SetActive(false);
}

// False when something the ride needs is missing; what came before stays.
bool LevelSScript::ArriveWithGem() {
    // The mentor's talk and the player's movement stay blocked for the whole ride; PauseForEffect
    // frees both.
    SetMentorTalkable(false);
    Global::SnapCameraBasedOnID("20420");
    SetPlayerFree(false, "LevelSScript");
    engine::GameObject* eagle = Eagle.Get();
    engine::GameObject* from = FlyFrom.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (!eagle || !from || !player) return false;
    eagle->transform()->SetPosition(from->transform()->position());
    eagle->transform()->SetRotation(from->transform()->rotation());
    player->transform()->SetPosition(from->transform()->position() + engine::Vector3(0, kRiderHeight, 0));
    player->transform()->SetRotation(from->transform()->rotation());
    // The flight is interpolated from this fixed point; measuring from the eagle's current place
    // each frame would change its pace.
    start = from->transform()->position();
    if (auto* help = engine::FindOnObject<engine::Component>(gameObject()->name(), "GetAroundTavik"))
        help->SetEnabled(false);
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->CloseHelp();
    auto* island = engine::FindOnObject<IslandSplashScreen>("GUI");
    if (!island) return false;
    // The picture that covered the change of scene fades away over the hub.
    island->IsFadeIn(false);
    // Switched off first, so that enabling it is a real change even if it was already on.
    island->SetEnabled(false);
    island->SetEnabled(true);
    return true;
}

void LevelSScript::Update() {
    if (m_bStartSetupComplete) return;
    switch (status) {
        case EagleReturnToLvS::EagleFlyDown: EagleFlyDown(); break;
        // Both states share one countdown, so it runs on undisturbed when status changes partway
        // through.
        case EagleReturnToLvS::PauseForEffect:
        case EagleReturnToLvS::EagleFlyBackToSeat: PauseForEffect(); break;
        case EagleReturnToLvS::Udefined: break;
    }
}

// During the ride the player's position is set directly and the player sits close to the eagle, so
// the character controller and the eagle's sphere collider are kept out of it. A missing part is
// skipped.
void LevelSScript::SetRiding(bool riding) {
    engine::GameObject* eagle = Eagle.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (auto* body = eagle ? eagle->GetComponentInChildren<engine::SphereCollider>(true) : nullptr)
        body->SetEnabled(!riding);
    if (auto* controller = player ? player->GetComponent<engine::CharacterController>() : nullptr)
        controller->SetEnabled(!riding);
}

void LevelSScript::EagleFlyDown() {
    engine::GameObject* eagle = Eagle.Get();
    engine::GameObject* landing = StationaryPosition.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (!eagle || !landing || !player) return;
    // A fraction of the way, not seconds: at 0.3 per second a frame of 0.02 s adds 0.006, so the
    // flight takes about 167 frames.
    m_fTime += kRideRate * engine::Time::deltaTime();
    levels::PlayOn(eagle, "fly");
    levels::PlayOn(player, "ride");
    eagle->transform()->SetPosition(Lerp(start, landing->transform()->position(), m_fTime));
    SetRiding(true);
    player->transform()->SetParent(eagle->transform());
    levels::SeatOnEagle(*player, *eagle->transform(), ridePos.Get());
    // What follows runs once, in the frame of landing, because it moves status on.
    if (m_fTime < 1.f) return;
    m_fTime = 0.f;
    // Released before being placed, or later moves of the eagle would carry the player along.
    player->transform()->SetParent(nullptr);
    SetRiding(false);
    // Without a PlayerPos the player stays where the ride ended.
    if (engine::GameObject* stand = PlayerPos.Get()) {
        player->transform()->SetPosition(stand->transform()->position());
        player->transform()->SetRotation(stand->transform()->rotation());
    }
    levels::PlayOn(player, "idle");
    status = EagleReturnToLvS::PauseForEffect;
    start = eagle->transform()->position();
    levels::PlayOn(eagle, "idle");
    if (engine::GameObject* seat = SeatPosition.Get()) eagle->transform()->SetRotation(seat->transform()->rotation());
}

// With 2 s on the timer, status changes after about 1.3 s and control comes back after 2 s.
void LevelSScript::PauseForEffect() {
    PauseTimer -= engine::Time::deltaTime();
    if (PauseTimer > 0.f) {
        if (PauseTimer <= kSeatPhaseFrom) status = EagleReturnToLvS::EagleFlyBackToSeat;
        return;
    }
    levels::SetMainCameraLookAt(false);
    SetMentorTalkable(true);
    SetPlayerFree(true, "LevelSScript2");
    // In this state Update does nothing more, so the release above happens once.
    status = EagleReturnToLvS::Udefined;
}

void LevelSScript::EagleFlyBackToSeat() {
    engine::GameObject* eagle = Eagle.Get();
    engine::GameObject* seat = SeatPosition.Get();
    if (!eagle || !seat) return;
    m_fTime += kSeatGlideRate * engine::Time::deltaTime();
    eagle->transform()->SetPosition(Lerp(start, seat->transform()->position(), m_fTime));
    if (m_fTime >= 1.f) SetEnabled(false);
}
