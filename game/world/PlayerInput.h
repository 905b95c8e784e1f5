#pragma once
// A keyboard and mouse reader that cutscene tracks switch on and off. The
// player controller does not use it; it reads keys and axes itself.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/core/Types.h"

class PlayerInput : public engine::Component {
public:
    // The first PlayerInput to wake; later ones do not replace it.
    static inline engine::Ref<PlayerInput> s_Instance;
    static PlayerInput* Instance() { return s_Instance.Get(); }

    static constexpr float k_AttackInputDuration = 0.03f;

    bool playerControllerInputBlocked = false;
    bool m_ExternalInputBlocked = false;
    engine::Vector2 m_Movement{0, 0};
    engine::Vector2 m_Camera{0, 0};
    bool m_Jump = false;
    bool m_Attack = false;
    bool m_Pause = false;
    float m_AttackInputWait = 0.f;

    engine::Vector2 MoveInput() const;
    engine::Vector2 CameraInput() const;
    bool JumpInput() const { return m_Jump && !Blocked(); }
    bool Attack() const { return m_Attack && !Blocked(); }
    bool Pause() const { return m_Pause; }

    bool HaveControl() const { return !m_ExternalInputBlocked; }
    void ReleaseControl() { m_ExternalInputBlocked = true; }
    void GainControl() { m_ExternalInputBlocked = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool Blocked() const { return playerControllerInputBlocked || m_ExternalInputBlocked; }
    engine::StepSequence AttackWait();
    engine::SequenceHandle m_AttackWaitCoroutine;
};
