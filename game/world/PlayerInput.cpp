/*
 * Samples axes and buttons once a frame into fields, which the accessors then filter through the
 * two block flags. Sampling goes on while blocked, so control returns with current values; Pause
 * ignores the flags.
 */
#include "game/world/PlayerInput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(PlayerInput);

void PlayerInput::Awake() {
    m_AttackInputWait = k_AttackInputDuration;
    if (!s_Instance) s_Instance = this;
}

engine::Vector2 PlayerInput::MoveInput() const {
    return Blocked() ? engine::Vector2(0, 0) : m_Movement;
}

engine::Vector2 PlayerInput::CameraInput() const {
    return Blocked() ? engine::Vector2(0, 0) : m_Camera;
}

void PlayerInput::Update() {
    m_Movement = {engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
    m_Camera = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
    m_Jump = engine::Input::GetButton("Jump");
    // Without the stop, a press at 0 s would end the window of a second press at 0.02 s already at
    // 0.03 s instead of 0.05 s.
    if (engine::Input::GetButtonDown("Fire1")) {
        // A new press restarts the attack window.
        if (m_AttackWaitCoroutine) StopSequence(m_AttackWaitCoroutine);
        m_AttackWaitCoroutine = StartSequence(AttackWait());
    }
    m_Pause = engine::Input::GetButtonDown("Pause");
}

engine::StepSequence PlayerInput::AttackWait() {
    m_Attack = true;
    co_await engine::WaitForSeconds(m_AttackInputWait);
    m_Attack = false;
}
