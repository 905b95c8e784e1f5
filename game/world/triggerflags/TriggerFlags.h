#pragma once
// The flag setters on trigger volumes: each raises its public bool when a
// collider enters the volume and, except for the level 2 ice-door pair,
// lowers it when the collider leaves. Other components poll the flags
// every frame.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class TriggerFlag : public engine::Component, public engine::TriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    enum class OnExit { Keep, Clear };
    explicit TriggerFlag(OnExit onExit) : m_onExit(onExit) {}
    virtual bool& Flag() = 0;

private:
    OnExit m_onExit;
};

// "LeftDoorTrigger" and "RightDoorTrigger": a set flag stops that door of
// the level 2 ice door's swing, for good.
class LeftDoorTriggerEnter final : public TriggerFlag {
public:
    LeftDoorTriggerEnter() : TriggerFlag(OnExit::Keep) {}
    bool m_leftDoorTriggerEntered = false;

protected:
    bool& Flag() override { return m_leftDoorTriggerEntered; }
};

class RightDoorTriggerEnter final : public TriggerFlag {
public:
    RightDoorTriggerEnter() : TriggerFlag(OnExit::Keep) {}
    bool m_rightDoorTriggerEntered = false;

protected:
    bool& Flag() override { return m_rightDoorTriggerEntered; }
};

// "Door1LeftTrigger" .. "Door4RightTrigger" of level 6: read by the prop
// mover's cut-off.
class DoorTriggerEnter final : public TriggerFlag {
public:
    DoorTriggerEnter() : TriggerFlag(OnExit::Clear) {}
    bool m_DoorTriggerEntered = false;

protected:
    bool& Flag() override { return m_DoorTriggerEntered; }
};

// "TriggerDoorHelp", read by DoorHelp.
class DoorHelpTriger final : public TriggerFlag {
public:
    DoorHelpTriger() : TriggerFlag(OnExit::Clear) {}
    bool m_EagleTriggerEntered = false;

protected:
    bool& Flag() override { return m_EagleTriggerEntered; }
};

// "TriggerRockHelp", read by RockHelp.
class RockHelpTriger final : public TriggerFlag {
public:
    RockHelpTriger() : TriggerFlag(OnExit::Clear) {}
    bool m_EagleTriggerEntered = false;

protected:
    bool& Flag() override { return m_EagleTriggerEntered; }
};

// "CubeHelpLeft" and "CubeHelpRight", the level 4 ladder volumes, read by
// L4LadderHelp.
class L4LadderHelpTrigerLeft final : public TriggerFlag {
public:
    L4LadderHelpTrigerLeft() : TriggerFlag(OnExit::Clear) {}
    bool m_leftLadderTriggerEntered = false;

protected:
    bool& Flag() override { return m_leftLadderTriggerEntered; }
};

class L4LadderHelpTrigerRight final : public TriggerFlag {
public:
    L4LadderHelpTrigerRight() : TriggerFlag(OnExit::Clear) {}
    bool m_rightLadderTriggerEntered = false;

protected:
    bool& Flag() override { return m_rightLadderTriggerEntered; }
};
