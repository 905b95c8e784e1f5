#pragma once
// The level-select map's screen: the provinces fade in one after another,
// 0.1 s apart, and each one's pin becomes usable once it is fully shown.
// While the map is open the on-screen sticks are hidden.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProvinceScript;

// One province: its picture, its name and its pin. Province i is level i.
struct Province {
    engine::Ref<engine::Image> provinceImage;
    engine::Ref<engine::Text> provinceText;
    engine::Ref<ProvinceScript> script;

    void SetAlpha(float alpha) const;
    // Waits `delay` seconds, fades in at one alpha unit a second, then lets
    // the pin be used for `level`.
    engine::StepSequence Unlock(float delay, int level) const;
};

class Map : public engine::Component {
public:
    std::vector<Province> provinces;
    float lockedAlpha = 0.2f;
    engine::Ref<engine::GameObject> m_gHiddenControls;

    void OnMapClose();

protected:
    void Start() override;
};
