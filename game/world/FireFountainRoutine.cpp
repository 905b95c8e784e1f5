/*
 * Counts every child through its own burning and dark phases. Start fills three lists in the same
 * order, and Update relies on one index meaning the same fountain in all of them. Of a fountain's
 * two times, the one holding the marker is idle, and that decides which branch runs.
 */
#include "game/world/FireFountainRoutine.h"

#include <cstddef>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_COMPONENT(FireFountainRoutine);

namespace {
constexpr float kOffMin = 2.f;
constexpr float kOffMax = 4.f;
// Exact comparison works because the marker is only ever assigned: a running time that falls to
// zero or below is replaced before it is tested again.
constexpr float kNotRunning = -1.f;
}  // namespace

// Every fountain starts burning.
void FireFountainRoutine::Start() {
    Fountains.clear();
    OnTime.clear();
    OffTime.clear();
    for (engine::Transform* child : transform()->children()) {
        Fountains.emplace_back(child->gameObject());
        OnTime.push_back(engine::Random::Range(fMin, fMax));
        OffTime.push_back(kNotRunning);
    }
}

// A fountain that goes out starts its time out in the same frame.
void FireFountainRoutine::Update() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < Fountains.size(); ++i) {
        if (OffTime[i] == kNotRunning) {
            OnTime[i] -= dt;
            if (OnTime[i] <= 0.f) {
                OnTime[i] = kNotRunning;
                OffTime[i] = engine::Random::Range(kOffMin, kOffMax);
                Light(Fountains[i].Get(), false);
            }
        }
        // Not an else, so a dark time of 2.5 s drawn at a frame time of 0.02 is already 2.48 after
        // this frame. A new burning time first shrinks in the next frame.
        if (OnTime[i] == kNotRunning) {
            OffTime[i] -= dt;
            if (OffTime[i] <= 0.f) {
                OffTime[i] = kNotRunning;
                OnTime[i] = engine::Random::Range(fMin, fMax);
                Light(Fountains[i].Get(), true);
            }
        }
    }
}

void FireFountainRoutine::Light(engine::GameObject* fountain, bool burning) {
    if (!fountain) return;
    if (auto* flames = fountain->GetComponent<engine::ParticleSystem>())
        flames->emission().enabled = burning;
    if (auto* heat = fountain->GetComponent<engine::Collider>()) heat->SetEnabled(burning);
}
