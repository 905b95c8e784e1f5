#pragma once
// Holds the hub's gem-placement cutscene for the beacons; the first live
// holder is the one they use.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CutsceneHolder : public engine::Component {
public:
    static inline engine::Ref<CutsceneHolder> instance;
    engine::Ref<engine::GameObject> gemPlacementCutscene;

protected:
    void Start() override;
};
