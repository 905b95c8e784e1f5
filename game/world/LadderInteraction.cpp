/*
 * Moves the player by hand along the world y axis while m_bOnThisLadder is set, which
 * LadderTrigger does together with the starting height. Each Update turns the input into one step;
 * ClimbUp and ClimbDown test it against the ends before ClimbStep applies it. Those tests read the
 * tracked fPlayerPositionOnLadder and not the player's transform, so the two must move together.
 * Leaving by either end goes through GetOff, which clears the flag.
 */
#include "game/world/LadderInteraction.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(LadderInteraction);

namespace {

// The level 4 script's fixed climbing speed, for a scene without it.
constexpr float kDefaultClimbSpeed = 3.f;

float ClimbSpeed() {
    return WorldHooks::levelFourClimbSpeed ? WorldHooks::levelFourClimbSpeed() : kDefaultClimbSpeed;
}

engine::AnimationState* ClimbClip(engine::GameObject& player) {
    auto* animation = player.GetComponent<engine::Animation>();
    return animation ? animation->GetState("climb") : nullptr;
}

bool Held(engine::KeyCode a, engine::KeyCode b) {
    return engine::Input::GetKey(a) || engine::Input::GetKey(b);
}

}  // namespace

void LadderInteraction::Start() {
    // ClimbUp uses half this length, so the extra 1 raises the upper limit by 0.5.
    if (auto* renderer = GetComponent<engine::Renderer>())
        fLengthOfLadder = renderer->bounds().size().y + 1.f;
    fPlayerPositionOnLadder = FootHeight();
}

float LadderInteraction::FootHeight() const {
    engine::GameObject* foot = Trigger.Get();
    return foot ? foot->transform()->position().y : transform()->position().y;
}

void LadderInteraction::Update() {
    if (!m_bOnThisLadder) return;
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    engine::Log::Info("Touch Ladder");
    // On the ladder the player's own controls stay live; only the mount froze them.
    world::SetPlayerMovement(true, "LadderInteraction");
    m_bClimbing = false;
    m_bReachedTop = false;

    const float speed = ClimbSpeed();
    const float dt = engine::Time::deltaTime();
    const float vertical = engine::Input::GetAxis("Vertical");
    // Up wins when both directions are held. With moveCap at 0.1, an axis value of 0.05 counts as
    // no input.
    if (Held(engine::KeyCode::UpArrow, engine::KeyCode::W) || vertical > moveCap) {
        ClimbUp(*player, speed, dt);
        if (m_bReachedTop) {
            m_bClimbing = true;
            return;
        }
    } else if (Held(engine::KeyCode::DownArrow, engine::KeyCode::S) || vertical < -moveCap) {
        ClimbDown(*player, speed, dt);
    } else {
        // Speed 0 freezes the pose. It matches neither climbing direction, so ClimbStep restarts
        // the clip at the next input.
        if (engine::AnimationState* climb = ClimbClip(*player)) {
            climb->SetSpeed(0.f);
            player->GetComponent<engine::Animation>()->Play("climb");
        }
        SoundPlayer::StopLoop("sfx-ladder");
        return;
    }
    // Off the ladder after this step, nothing more to sound.
    if (!m_bOnThisLadder) return;
    SoundPlayer::PlayLoopSound("sfx-ladder", 1.f);
    m_bClimbing = true;
}

void LadderInteraction::ClimbUp(engine::GameObject& player, float speed, float dt) {
    const float playerHeight = WorldHooks::levelFourPlayerHeight();
    // The limit for the tracked height. With the ladder's centre at 5, length 6 and player height
    // 2 it is 5 + 3 - 1 = 7; at speed 3 and a 0.02 s frame, 6.9 may still step to 6.96, but the
    // next step would give 7.02 and counts as the top.
    const float top = transform()->position().y + fLengthOfLadder * 0.5f - playerHeight * 0.5f;
    if (fPlayerPositionOnLadder + speed * dt < top) {
        ClimbStep(player, 1.f, speed, dt);
        return;
    }
    engine::GameObject* end = EndPos.Get();
    if (!m_bCorrectLadder || !end) {
        m_bReachedTop = true;
        return;
    }
    engine::Vector3 at = end->transform()->position();
    // A moving end point (a ledge that slides) is given by its collider.
    if (end->name().find("Move") != std::string::npos) {
        if (auto* collider = end->GetComponent<engine::Collider>()) at = collider->bounds().center;
    }
    player.transform()->SetPosition(at);
    GetOff(player, "LadderInteraction2");
}

void LadderInteraction::ClimbDown(engine::GameObject& player, float speed, float dt) {
    // Tested before moving, so the last step isn't taken: foot at 1, player at 1.05 and a step of
    // 0.06 give 0.99, and the player gets off.
    if (FootHeight() >= fPlayerPositionOnLadder - speed * dt) {
        GetOff(player, "LadderInteraction3");
        return;
    }
    // The clip runs backwards from its end.
    ClimbStep(player, -1.f, speed, dt);
}

void LadderInteraction::ClimbStep(engine::GameObject& player, float direction, float speed,
                                  float dt) {
    auto* animation = player.GetComponent<engine::Animation>();
    if (engine::AnimationState* climb = ClimbClip(player)) {
        // Restarted only when stopped or when the direction changes; doing it every frame would
        // hold the clip on its first pose. Downwards it starts at its length, because at speed -1
        // there is nothing to play before time 0.
        if (!animation->IsPlaying("climb") || climb->speed() != direction) {
            climb->SetSpeed(direction);
            climb->SetTime(direction > 0.f ? 0.f : climb->length());
            animation->Play("climb");
        }
    }
    player.transform()->Translate(engine::Vector3(0, direction * speed * dt, 0), engine::Space::World);
    fPlayerPositionOnLadder += speed * direction * dt;
}

void LadderInteraction::GetOff(engine::GameObject& player, const char* tag) {
    world::SetPlayerMovement(true, tag);
    world::PlayClip(&player, "idle");
    m_bOnThisLadder = false;
    SoundPlayer::StopLoop("sfx-ladder");
    Global::CameraSnapBackToPlayer();
}
