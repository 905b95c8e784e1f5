#pragma once
// An engine area (input, physics, GUI, network...) plugs into the frame loop
// as a module. Modules are made on first use (Engine::GetModule<T>()) and
// called at each phase in the order of Priority(), lowest first.

#include <chrono>
#include <functional>

namespace engine {

class Component;
class Engine;
class GameObject;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual int Priority() const { return 0; }

    // Start of a frame, after the clock has advanced: input sampling.
    virtual void OnFrameBegin() {}
    // One physics step, after the components' FixedUpdate.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // After the physics steps, before the components' Update: network
    // completions, pointer events on colliders.
    virtual void OnBeforeUpdate() {}
    // After Update and the step sequences, before LateUpdate: value animation.
    virtual void OnAfterUpdate() {}
    // After the components' LateUpdate: camera drivers.
    virtual void OnAfterLateUpdate() {}
    // After the interface passes and the end-of-frame sequences, before
    // deferred destroys.
    virtual void OnFrameEnd() {}

    // Called before the engine lets an object or a component go.
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    virtual void OnObjectDeactivated(GameObject& /*object*/) {}
    virtual void OnSceneLoaded() {}

    // Lock-step runs: whether work of this area that ends off the main
    // thread (a transfer, a hosted-service task) is still under way and
    // began less than `bound` ago. The frame waits while any area says so.
    virtual bool WorkInFlight(std::chrono::steady_clock::duration /*bound*/) { return false; }
    // The engine is going away: work still under way ends without a word.
    virtual void OnShutdown() {}
};

// The interface passes of a frame. The engine asks the installed driver how
// many passes this frame has and calls every enabled component's OnGUI in
// each; without a driver a frame has a layout pass and a drawing pass.
class GuiPassDriver {
public:
    virtual ~GuiPassDriver() = default;
    virtual int PassCount() = 0;
    virtual void BeginPass(int index) = 0;
    virtual void EndPass(int index) = 0;
    // After a component's OnGUI within a pass, if the driver asked for it
    // during that call (WantAfterComponent): the interface state that one
    // component sets (colour, skin, depth, matrix, layout) is its own. Most
    // components draw nothing, and a call around each of them would cost
    // more than their OnGUI.
    virtual void AfterComponent(Component& /*component*/) {}

    // The component whose OnGUI is running in a pass; null between them.
    Component* passComponent() const { return m_passComponent; }

protected:
    void WantAfterComponent() { m_wantAfter = true; }

private:
    friend class Engine;
    Component* m_passComponent = nullptr;
    bool m_wantAfter = false;
};

}  // namespace engine
