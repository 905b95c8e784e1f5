#pragma once
// The camera area's module: the enabled cameras, rigs and drivers, and the
// rig step after LateUpdate (rigs first, then the drivers).

#include <cstdint>
#include <vector>

#include "engine/camera/LookAxes.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class CameraRigDriver;
class FreeLookCamera;

class CameraSystem : public EngineModule {
public:
    static CameraSystem& Get();

    void OnAfterLateUpdate() override;

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(FreeLookCamera& rig);
    void Remove(FreeLookCamera& rig);
    void Add(CameraRigDriver& driver);
    void Remove(CameraRigDriver& driver);

    std::vector<Camera*> cameras() const;
    // The enabled rig with the highest priority, the later enabled on a tie.
    FreeLookCamera* LiveRig() const;
    std::uint64_t NextSerial() { return ++m_serial; }

    LookAxes::Source lookAxes;

private:
    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<FreeLookCamera>> m_rigs;
    std::vector<Ref<CameraRigDriver>> m_drivers;
    std::uint64_t m_serial = 0;
};

}  // namespace engine
