#pragma once
// A component: behaviour attached to a scene object, called back by the
// engine. The callbacks and their order:
//   Awake      once, when its object is first active (even if disabled)
//   OnEnable   on every change to enabled-and-active, synchronously
//   Start      once, before its first per-frame step, never inside the call
//              that created or enabled it
//   FixedUpdate, Update, LateUpdate, OnGUI (once per interface pass)
//   OnDisable  on every change away from enabled-and-active, also on destroy
//   OnDestroy  once, at the end of the frame in which it was destroyed

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StepSequence.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    // The runtime class name ("PlayerMovement"), by which game code finds
    // and enables components.
    const std::string& ClassName() const { return m_className; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy and woken.
    bool isActiveAndEnabled() const { return m_live; }

    // Lower values run first within a frame phase; equal values run in
    // creation order.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;

    // Starts a step sequence owned by this component. Runs at once up to its
    // first wait. Needs an active object; the component may be disabled.
    SequenceHandle StartSequence(StepSequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    // The flags first, next to the object's own: a walk over the components
    // reads them with the table pointer of each, in one cache line mostly.
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // between OnEnable and OnDisable
    bool m_destroyed = false;
    GameObject* m_gameObject = nullptr;
    std::string m_className;
    std::uint64_t m_sequence = 0;  // creation order
};

}  // namespace engine

// GetComponent<T> is defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
