/*
 * Tracks cameras, rigs and drivers as they are enabled and disabled, and runs the rig step once
 * per frame. Rigs compute their poses first, then one winning rig is handed to all drivers, so
 * drivers copy this frame's pose and not the last one. It also stores the function behind the
 * static look-axis calls.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/RefList.h"
#include "engine/core/Time.h"

namespace engine {

CameraSystem& CameraSystem::Get() {
    return Engine::Current().GetModule<CameraSystem>();
}

void CameraSystem::Add(Camera& camera) {
    AddOnce(m_cameras, camera);
}
void CameraSystem::Remove(Camera& camera) {
    RemoveItem(m_cameras, camera);
}
void CameraSystem::Add(FreeLookCamera& rig) {
    AddOnce(m_rigs, rig);
}
void CameraSystem::Remove(FreeLookCamera& rig) {
    RemoveItem(m_rigs, rig);
}
void CameraSystem::Add(CameraRigDriver& driver) {
    AddOnce(m_drivers, driver);
}
void CameraSystem::Remove(CameraRigDriver& driver) {
    RemoveItem(m_drivers, driver);
}

std::vector<Camera*> CameraSystem::cameras() const {
    return Live(m_cameras);
}

FreeLookCamera* CameraSystem::LiveRig() const {
    FreeLookCamera* best = nullptr;
    for (FreeLookCamera* rig : Live(m_rigs)) {
        // The serial breaks ties: of two rigs at priority 10 with serials 3 and 5, the second wins
        // regardless of list order.
        if (!best || rig->priority > best->priority ||
            (rig->priority == best->priority && rig->enabledSerial() > best->enabledSerial())) {
            best = rig;
        }
    }
    return best;
}

void CameraSystem::OnAfterLateUpdate() {
    const float dt = Time::deltaTime();
    for (FreeLookCamera* rig : Live(m_rigs)) rig->UpdateRig(dt);
    // Chosen after the updates, because a look-axis source called from them may enable or disable
    // a rig or change its priority.
    FreeLookCamera* live = LiveRig();
    for (CameraRigDriver* driver : Live(m_drivers)) driver->Drive(live, dt);
}

// ---------------------------------------------------------------------------
// The look-axis source lives with the engine's camera system.

void LookAxes::SetSource(Source source) {
    CameraSystem::Get().lookAxes = std::move(source);
}
void LookAxes::ClearSource() {
    CameraSystem::Get().lookAxes = nullptr;
}
bool LookAxes::HasSource() {
    return static_cast<bool>(CameraSystem::Get().lookAxes);
}

float LookAxes::Get(const std::string& axisName) {
    // Copy: a source may replace itself while it runs.
    const Source source = CameraSystem::Get().lookAxes;
    // An empty function would throw when called, so no source reads as 0.
    return source ? source(axisName) : 0.f;
}

}  // namespace engine
