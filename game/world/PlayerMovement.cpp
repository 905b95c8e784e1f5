#include "game/world/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/camera/LookAxes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/MathHelpers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/Joystick.h"
#include "game/world/Links.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(PlayerMovement);
ENGINE_STATICS_RESET(PlayerMovement) {
    PlayerMovement::allMats.clear();
    PlayerMovement::bagGlowMat.Reset();
}

namespace {

constexpr int kMovementLogLength = 10;
// Below this the surface the move hit is too steep to stand on.
constexpr float kSteepNormalY = 0.5f;
constexpr float kLandingDistance = 0.4f;
// Where the guide bird rides beside the player in level 7, in world axes.
const engine::Vector3 kTuiOffset{-1.2f, 1.f, -0.5f};
constexpr float kLookMovingThreshold = 0.02f;
constexpr float kApproxEpsilon = 1e-5f;

// Glow material of the level's gem in the bag: [level - 1] for backpack 1
// and for the other backpacks.
constexpr int kGlowBackpackOne[7] = {13, 9, 14, 11, 10, 15, 12};
constexpr int kGlowOtherBackpacks[7] = {6, 2, 7, 4, 3, 8, 5};

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : engine::Vector3(0, 0, 0);
}

bool IsZero(const engine::Vector3& v) {
    return v == engine::Vector3(0, 0, 0);
}

// The tag of the call as a stand-in for a stack trace, which the platform
// does not give us.
void WriteCallStack(const std::string& moduleName) {
    std::printf("TestCallStack: PlayerMovement.SetMovement <- %s\n", moduleName.c_str());
}

// The player walks only under a dialogue canvas that shows no text: while a
// statement or choice box is on screen, the player stays put.
bool DialogueCanvasIsQuiet() {
    const TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    return canvas && !canvas->textShowing();
}

}  // namespace

// The body's clip player comes with the body; a body without one plays nothing.
void PlayerMovement::PlayClip(const char* clip) {
    if (auto* clips = GetComponent<engine::Animation>()) clips->Play(clip);
}

bool PlayerMovement::IsPlayingClip(const char* clip) const {
    const auto* clips = GetComponent<engine::Animation>();
    return clips && clips->IsPlaying(clip);
}

void PlayerMovement::StopClips() {
    if (auto* clips = GetComponent<engine::Animation>()) clips->Stop();
}

// ---------------------------------------------------------------- freeze switch

void PlayerMovement::SetMovement(bool _b, const std::string& moduleName) {
    WriteCallStack(moduleName);

    const std::string entry =
        std::string("^^SetMovement^^: ") + TrueFalse(_b) + " FROM:" + moduleName;
    if (entry != Global::LastEntry) {
        // The log only exists once a Global has woken; a scene without one
        // still gets its calls logged rather than lost.
        if (Global::debugControls.size() < kMovementLogLength)
            Global::debugControls.resize(kMovementLogLength);
        ++Global::LogID;
        for (int i = kMovementLogLength - 1; i > 0; --i)
            Global::debugControls[i] = Global::debugControls[i - 1];
        Global::debugControls[0] = std::to_string(Global::LogID) + entry;
        Global::LastEntry = entry;
    }

    if (scriptsCanStopMovement) m_bMovement = _b;
}

bool PlayerMovement::GetMovement() const {
    return m_bMovement && DialogueCanvasIsQuiet() && !m_movingPrivate;
}

// ---------------------------------------------------------------- scripted walks

void PlayerMovement::MoveToPosition(engine::Vector3 Position, engine::Vector3 LookAtPos) {
    SetMovement(false, "PlayerMovement3");
    const engine::Vector3 here = transform()->position();
    // The player faces the point at its own height, so it stays upright.
    m_vTargetLookAt = engine::Vector3(LookAtPos.x, here.y, LookAtPos.z);
    m_vTargetPosition = Position;
    // A new target during a walk keeps the walk's start, progress and
    // duration: the player moves onto the new path at the same progress.
    if (!m_movingPrivate) {
        m_fTime = 0.f;
        m_vMoveFromPosition = here;
        m_fNormalisedSpeed = glm::distance(here, Position) / m_fWalkingSpeed;
    }
    m_movingPrivate = true;
    m_bMoveTowardsNPC = false;
}

void PlayerMovement::MoveToPosition(engine::Vector3 Position, engine::Vector3 TargetNPCPos,
                                    const std::string& /*NameOfNPC*/) {
    MoveToPosition(Position, TargetNPCPos);
    m_bMoveTowardsNPC = true;
}

void PlayerMovement::m_bMovingToPosition(bool value) {
    m_movingPrivate = value;
    m_bMoveTowardsNPC = false;
}

void PlayerMovement::ScriptedWalkStep(float dt) {
    PlayClip("walk");
    SoundPlayer::PlayLoopSound("walk", 1.f);

    // A walk of no length (or a zero walking speed) has nothing to cover
    // and arrives at once; a zero step time then adds nothing.
    if (m_fNormalisedSpeed > 0.f && std::isfinite(m_fNormalisedSpeed))
        m_fTime += dt / m_fNormalisedSpeed;
    else
        m_fTime = 1.f;

    const float t = std::min(m_fTime, 1.f);
    engine::Transform* self = transform();
    const engine::Vector3 position = glm::mix(m_vMoveFromPosition, m_vTargetPosition, t);
    self->SetPosition(position);
    const engine::Quaternion look = engine::math::LookRotation(m_vTargetLookAt - position);
    self->SetRotation(engine::math::Slerp(self->rotation(), look, t));

    if (m_fTime >= 1.f) {
        m_movingPrivate = false;
        m_bMoveTowardsNPC = false;
        if (!IsPlayingClip("take")) {
            PlayClip("idle");
            engine::Log::Info("The player is playing idle...");
        }
        m_fTime = 1.f;
        self->SetPosition(m_vTargetPosition);
        self->SetRotation(engine::math::LookRotation(m_vTargetLookAt - m_vTargetPosition));
    }
}

// ---------------------------------------------------------------- small operations

void PlayerMovement::Jump() {
    if (isJumping) return;
    isJumping = true;
    StopClips();
    jumpForce.y = jumpHeight;
}

void PlayerMovement::SetMobileController() {
    Joystick::SetMobileController();
}

void PlayerMovement::Move(EMovement move, bool run) {
    m_fSpeed = run ? m_fRunningSpeed : m_fWalkingSpeed;
    engine::Transform* self = transform();
    switch (move) {
        case UP:
            // A slide off a steep surface blocks forward and backward motion.
            if (IsZero(slideMove)) moveVector += self->forward() * m_fSpeed;
            break;
        case DOWN:
            if (IsZero(slideMove)) moveVector -= self->forward() * m_fSpeed;
            break;
        case LEFT:
            self->Rotate(engine::Vector3(0, -m_fRotationSpeed, 0));
            break;
        case RIGHT:
            self->Rotate(engine::Vector3(0, m_fRotationSpeed, 0));
            break;
        case MAX_MOVEMENT:
            break;
    }
}

void PlayerMovement::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    const engine::Vector3& normal = hit.normal;
    // The last hit of a move wins.
    slideMove = normal.y < kSteepNormalY ? engine::Vector3(normal.x, 0, normal.z)
                                         : engine::Vector3(0, 0, 0);
}

// The ray has no length limit: the player may stand high above the ground.
std::optional<float> PlayerMovement::GroundDistance() const {
    const auto* controller = GetComponent<engine::CharacterController>();
    if (!controller) return std::nullopt;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 feet(at.x, controller->bounds().min().y, at.z);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(feet, engine::Vector3(0, -1, 0), hit)) return std::nullopt;
    return hit.distance;
}

void PlayerMovement::MoveController(const engine::Vector3& motion) {
    if (auto* controller = GetComponent<engine::CharacterController>()) {
        controller->Move(motion);
        return;
    }
    engine::Log::Error("<PlayerMovement>: the player has no character controller to move");
}

// ---------------------------------------------------------------- lifecycle

void PlayerMovement::Start() {
    mobileControl = engine::GameObject::Find("MobileSingleStickControl");
    m_bTuiMovementAttach = true;
    allMats = mats;
    SetMobileController();
    if (engine::Engine::Current().config().mobilePlatform || mobileControl) SetMobileController();
    SetMovement(true, "PlayerMovement");
}

void PlayerMovement::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();

    // Gravity acts in every step, frozen or free; only a jump resets it.
    jumpForce.y -= gravity * dt;

    if (std::optional<float> ground = GroundDistance();
        ground && *ground < kLandingDistance && jumpForce.y < 0.f)
        isJumping = false;

    gemCheck();
    const bool onLadder = IsOnLadder();

    if (m_movingPrivate) ScriptedWalkStep(dt);

    if (!GetMovement()) {
        // The walk's own loop sound stops in the step in which the walk ends.
        if (!m_movingPrivate) {
            SoundPlayer::StopLoop("walk");
            SoundPlayer::StopLoop("run");
        }
        return;
    }

    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Jump();

    if (Global::CurrentLevelNumber() == 2) {
        const engine::Vector3 e = self->eulerAngles();
        self->SetRotation(engine::math::Euler(e.x, e.y, 0.f));
    }

    AttachTuiMovement();

    // Run and forward decision.
    const bool shift = !m_bWalkOnly && (engine::Input::GetKey(engine::KeyCode::LeftShift) ||
                                        engine::Input::GetKey(engine::KeyCode::RightShift));
    bool run = runningStartClicked || shift;
    const float vertical = engine::Input::GetAxis("Vertical");
    engine::Log::Info("Inputsz : " + world::FormatFloat(vertical));
    const bool forward = engine::Input::GetKey(engine::KeyCode::UpArrow) ||
                         engine::Input::GetKey(engine::KeyCode::W) ||
                         static_cast<double>(vertical) > moveCap;
    if (forward) {
        if (static_cast<double>(vertical) > runCap && !m_bWalkOnly) run = true;
        Move(UP, run);
    }

    // Clips and loop sounds.
    if (isJumping) {
        PlayClip("jump");
    } else if (forward) {
        if (IsPlayingClip("idle")) StopClips();
        if (!onLadder) {
            const engine::Vector3 at = self->position();
            if (run) {
                PlayClip("run");
                SoundPlayer::PlayLoopSound("run", 1.f, at, 0.8f);
            } else {
                PlayClip("walk");
                SoundPlayer::PlayLoopSound("walk", 0.8f, at, 0.8f);
            }
        }
    } else if (!IsPlayingClip("ride")) {
        PlayClip("idle");
        SoundPlayer::StopLoop("walk");
        SoundPlayer::StopLoop("run");
    }

    // On a ladder the climb owns the vertical motion: no fall, no slide.
    if (!onLadder) {
        moveVector += jumpForce;
        if (!IsZero(slideMove)) {
            moveVector += slideMove;
            slideMove = engine::Vector3(0, 0, 0);
        }
    }
    MoveController(moveVector * dt);
    moveVector = engine::Vector3(0, 0, 0);

    if (keyboardAndMouseCamera) {
        CalculateForwardMovement(dt);
        SetTargetRotation();
        if (CanRotate()) UpdateOrientation(dt);
    }
}

void PlayerMovement::AttachTuiMovement() {
    if (!m_bTuiMovementAttach) return;
    if (engine::SceneManager::GetActiveScene().name != "Level7_Canyon") return;
    if (Global::loadedSavePoint.find("GameMid") != std::string::npos) return;
    engine::GameObject* hope = engine::GameObject::Find("Hope");
    if (!hope) return;
    hope->transform()->SetPosition(transform()->position() + kTuiOffset);
    hope->transform()->SetLocalRotation(transform()->rotation());
}

// ---------------------------------------------------------------- turning

void PlayerMovement::CalculateForwardMovement(float dt) {
    engine::Vector2 input(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    const float squared = glm::dot(input, input);
    if (squared > 1.f) input = glm::normalize(input);
    m_DesiredForwardSpeed = glm::length(input) * maxForwardSpeed;
    const bool moveInput = squared > kApproxEpsilon;
    const float acceleration = moveInput ? 20.f : 25.f;
    m_ForwardSpeed =
        engine::math::MoveTowards(m_ForwardSpeed, m_DesiredForwardSpeed, acceleration * dt);
}

void PlayerMovement::SetTargetRotation() {
    const engine::Vector3 d = NormalisedOrZero(engine::Vector3(
        engine::Input::GetAxis("Horizontal"), 0, engine::Input::GetAxis("Vertical")));
    const engine::Quaternion orbit =
        engine::math::Euler(0.f, keyboardAndMouseCamera->xAxis.value, 0.f);
    engine::Vector3 c = orbit * engine::math::kForward;
    c.y = 0;
    c = NormalisedOrZero(c);

    engine::Vector3 target;
    // Straight back: the turn from forward to d has no unique axis.
    if (std::fabs(glm::dot(d, engine::math::kForward) + 1.f) < kApproxEpsilon)
        target = -c;
    else
        target = engine::math::FromToRotation(engine::math::kForward, d) * c;
    m_TargetRotation = engine::math::LookRotation(target);
}

bool PlayerMovement::CanRotate() {
    const float a = engine::LookAxes::Get("CameraX");
    const bool lookMoving = std::fabs(a) > kLookMovingThreshold;
    if (lookMoving) camMoved = true;
    engine::Log::Info("Cam Movement : " + world::FormatFloat(a));
    engine::Log::Info(std::string("camMoved: ") + TrueFalse(camMoved));

    float s = 0.f;
    if (engine::GameObject* stick = world::FindByPath("MobileSingleStickControl/MoveArea/Move")) {
        if (Joystick* joystick = stick->GetComponent<Joystick>()) s = joystick->VerticalValue();
    }
    const bool anyInput =
        engine::Input::GetAxis("Horizontal") != 0.f || engine::Input::GetAxis("Vertical") != 0.f;
    const float m = anyInput ? 1.f : 0.f;
    return (s > 0.f || m > 0.2f) && (lookMoving || camMoved);
}

void PlayerMovement::UpdateOrientation(float dt) {
    // At rest there is no speed to compare with: turn at the fastest rate.
    const float ratio = m_DesiredForwardSpeed > 0.f
                            ? std::clamp(m_ForwardSpeed / m_DesiredForwardSpeed, 0.f, 1.f)
                            : 0.f;
    const float turnRate = maxTurnSpeed + (minTurnSpeed - maxTurnSpeed) * ratio;
    engine::Transform* self = transform();
    const engine::Quaternion current = self->rotation();
    if (engine::math::Approximately(current, m_TargetRotation)) camMoved = false;
    m_TargetRotation = engine::math::RotateTowards(current, m_TargetRotation, turnRate * dt);
    self->SetRotation(m_TargetRotation);
}

// ---------------------------------------------------------------- bag and ladders

bool PlayerMovement::IsOnLadder() const {
    engine::GameObject* level4 = engine::GameObject::Find("Level4");
    if (!level4) return false;
    for (engine::Component* ladder :
         world::ComponentsInChildrenByName(*level4, "LadderInteraction")) {
        if (auto* link = dynamic_cast<const LadderLink*>(ladder); link && link->IsOnThisLadder())
            return true;
    }
    return false;
}

void PlayerMovement::gemCheck() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) {
        engine::Log::Info("GemCheck can't be used yet");
        return;
    }
    const bool boy = player->name() == "Boy";
    const bool backpackOne = Global::userBackPackNum == 1;
    const std::string bagName =
        std::string(boy ? "boy" : "girl") + (backpackOne ? "_bag_1" : "_bag_2");

    const bool gemInBag = Global::m_bGotCurrentLevelGem &&
                          !(WorldHooks::releaseGemBagOff && WorldHooks::releaseGemBagOff());
    int entry;
    if (!gemInBag) {
        entry = backpackOne ? 0 : 1;
    } else {
        if (player->name() != "Boy" && player->name() != "Girl") return;
        const int level = Global::CurrentLevelNumber();
        if (level < 1 || level > 7) return;
        entry = backpackOne ? kGlowBackpackOne[level - 1] : kGlowOtherBackpacks[level - 1];
    }

    engine::GameObject* bag = engine::GameObject::Find(bagName);
    if (!bag || entry >= static_cast<int>(allMats.size())) {
        engine::Log::Info("GemCheck can't be used yet");
        return;
    }
    bagGlowMat = bag;
    auto* renderer = bag->GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Info("GemCheck can't be used yet");
        return;
    }
    renderer->SetMaterial(allMats[entry]);
}
