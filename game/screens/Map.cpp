/*
 * Dims every province, then starts one unlock sequence for each of the first eight; the sequences
 * run side by side with staggered delays, and each enables its own pin when its fade is done.
 * Start also hides the on-screen sticks and remembers them, so that OnMapClose can bring them back
 * before destroying the map.
 */
#include "game/screens/Map.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/screens/ProvinceScript.h"

ENGINE_REGISTER_COMPONENT(Map);

namespace {

constexpr std::size_t kProgrammeProvinces = 8;  // the hub and the seven levels
constexpr float kFadeStagger = 0.1f;

template <class G>
void SetGraphicAlpha(G* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace

void Province::SetAlpha(float alpha) const {
    SetGraphicAlpha(provinceImage.Get(), alpha);
    SetGraphicAlpha(provinceText.Get(), alpha);
}

engine::StepSequence Province::Unlock(float delay, int level) const {
    // Copies: the sequence outlives this call, not necessarily the record.
    const Province self = *this;
    float waited = 0;
    // A delay of 0 skips the loop, so the first province starts fading at once.
    while (waited < delay) {
        co_await engine::WaitForNextFrame();
        waited += engine::Time::deltaTime();
    }
    // The image alone decides when the fade ends; without one the pin is enabled right after the
    // delay. From the default 0.2 to 1 takes about 0.8 s.
    while (self.provinceImage && self.provinceImage->color().a < 1.f) {
        const float step = engine::Time::deltaTime();
        SetGraphicAlpha(self.provinceImage.Get(), self.provinceImage->color().a + step);
        if (self.provinceText)
            SetGraphicAlpha(self.provinceText.Get(), self.provinceText->color().a + step);
        co_await engine::WaitForNextFrame();
    }
    if (ProvinceScript* pin = self.script.Get()) pin->EnableInteraction(level);
}

void Map::Start() {
    for (const Province& province : provinces) province.SetAlpha(lockedAlpha);
    // A map with fewer provinces unlocks the ones it has.
    const std::size_t count = std::min(provinces.size(), kProgrammeProvinces);
    // Province 7 waits about 0.7 s, and i doubles as the level handed to its pin.
    for (std::size_t i = 0; i < count; ++i) {
        StartSequence(provinces[i].Unlock(static_cast<float>(i) * kFadeStagger, static_cast<int>(i)));
    }
    if (engine::GameObject* sticks = engine::GameObject::Find("MobileSingleStickControl")) {
        sticks->SetActive(false);
        m_gHiddenControls = sticks;
    }
}

void Map::OnMapClose() {
    if (m_gHiddenControls) m_gHiddenControls->SetActive(true);
    engine::Destroy(gameObject());
}
