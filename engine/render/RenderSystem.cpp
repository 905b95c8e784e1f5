/*
 * Keeps the render state of the current engine: the scene's fog and ambient settings, the cursor,
 * and the list of enabled particle systems. ParticleSystem adds and removes itself as it is
 * enabled and disabled, and after each update the listed systems are stepped by the frame time.
 * The static RenderSettings and Cursor functions hold nothing themselves; they read and write this
 * module, so they need a current engine.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Texture.h"

namespace engine {

RenderSystem::RenderSystem() {
    // Assigning a fresh SceneSettings restores every default at once. The cursor is kept outside
    // scene, so it survives the unload.
    m_unloadSubscription =
        SceneManager::sceneUnloaded().Subscribe([this](Scene) { scene = SceneSettings{}; });
}

RenderSystem::~RenderSystem() {
    // The handler captured this, so it must not outlive the module. When no engine is current, the
    // step is skipped.
    if (Engine::HasCurrent()) SceneManager::sceneUnloaded().Unsubscribe(m_unloadSubscription);
}

RenderSystem& RenderSystem::Get() {
    return Engine::Current().GetModule<RenderSystem>();
}

void RenderSystem::Add(ParticleSystem& system) {
    // A system listed twice would be stepped twice a frame and age at double speed.
    for (const auto& r : m_particles) {
        if (r.Get() == &system) return;
    }
    m_particles.emplace_back(&system);
}

void RenderSystem::Remove(ParticleSystem& system) {
    // References that have become empty are swept out on the same pass.
    std::erase_if(m_particles, [&system](const Ref<ParticleSystem>& r) {
        return r.Get() == &system || r.IsEmpty();
    });
}

void RenderSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime();
    // Gathering the systems first means the stepping loop does not iterate over m_particles, so a
    // change to that list could not invalidate it. Systems that are gone or inactive are passed
    // over but keep their state.
    std::vector<ParticleSystem*> live;
    for (const auto& r : m_particles) {
        if (ParticleSystem* p = r.Get(); p && p->isActiveAndEnabled()) live.push_back(p);
    }
    for (ParticleSystem* p : live) p->Simulate(dt);
}

// ---------------------------------------------------------------------------

bool RenderSettings::fog() {
    // A value set through these accessors is visible to the next read and lasts until a scene
    // unload resets it.
    return RenderSystem::Get().scene.fog;
}
void RenderSettings::SetFog(bool on) {
    RenderSystem::Get().scene.fog = on;
}
Color RenderSettings::fogColor() {
    return RenderSystem::Get().scene.fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    RenderSystem::Get().scene.fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return RenderSystem::Get().scene.fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    RenderSystem::Get().scene.fogMode = mode;
}
float RenderSettings::fogDensity() {
    return RenderSystem::Get().scene.fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    RenderSystem::Get().scene.fogDensity = density;
}
float RenderSettings::fogStartDistance() {
    return RenderSystem::Get().scene.fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    RenderSystem::Get().scene.fogStart = distance;
}
float RenderSettings::fogEndDistance() {
    return RenderSystem::Get().scene.fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    RenderSystem::Get().scene.fogEnd = distance;
}
Color RenderSettings::ambientLight() {
    return RenderSystem::Get().scene.ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    RenderSystem::Get().scene.ambientLight = color;
}
float RenderSettings::ambientIntensity() {
    return RenderSystem::Get().scene.ambientIntensity;
}
// Stored beside the ambient colour and not multiplied into it, so ambientLight() still returns the
// colour as set.
void RenderSettings::SetAmbientIntensity(float intensity) {
    RenderSystem::Get().scene.ambientIntensity = intensity;
}

void Cursor::SetCursor(std::shared_ptr<Texture> texture, const Vector2& hotSpot, CursorMode mode) {
    auto& c = RenderSystem::Get().cursor;
    c.texture = std::move(texture);
    // Tests the stored texture because the parameter has just been moved from and is null. Without
    // an image the hot spot falls back to the corner, whatever was passed.
    c.hotSpot = c.texture ? hotSpot : Vector2(0, 0);
    c.mode = mode;
}
// Refers to the live member, so the next SetCursor changes what it shows; copy the pointer to keep
// the current image.
const std::shared_ptr<Texture>& Cursor::texture() {
    return RenderSystem::Get().cursor.texture;
}
Vector2 Cursor::hotSpot() {
    return RenderSystem::Get().cursor.hotSpot;
}
CursorMode Cursor::mode() {
    return RenderSystem::Get().cursor.mode;
}
bool Cursor::visible() {
    return RenderSystem::Get().cursor.visible;
}
void Cursor::SetVisible(bool visible) {
    // Independent of the image: hiding the pointer keeps its texture, hot spot and mode.
    RenderSystem::Get().cursor.visible = visible;
}

}  // namespace engine
