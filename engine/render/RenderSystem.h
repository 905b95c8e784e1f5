/*
 * Gathers render-area state in one engine module. Scene and cursor settings are plain public
 * structs with usable defaults, written directly with no setter between, so a change made there
 * triggers nothing by itself. The private particle list is reached through Add and Remove, and
 * OnAfterUpdate is the per-frame entry point.
 */
#pragma once
// The render area's module: the scene's fog and ambient settings, the system
// pointer image, and the particle simulation after Update.

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Cursor.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class ParticleSystem;
class Texture;

class RenderSystem : public EngineModule {
public:
    RenderSystem();
    ~RenderSystem() override;
    static RenderSystem& Get();

    void OnAfterUpdate() override;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    struct SceneSettings {
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
        FogMode fogMode = FogMode::ExponentialSquared;
        float fogDensity = 0.01f;
        float fogStart = 0.f;
        float fogEnd = 300.f;
        Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
        float ambientIntensity = 1.f;
    };
    SceneSettings scene;

    struct CursorState {
        std::shared_ptr<Texture> texture;
        Vector2 hotSpot{0, 0};
        CursorMode mode = CursorMode::Auto;
        bool visible = true;
    };
    CursorState cursor;

private:
    // Get() on a Ref can come back null, so each entry needs a check before it is used.
    std::vector<Ref<ParticleSystem>> m_particles;
    int m_unloadSubscription = 0;
};

}  // namespace engine
