#pragma once
// The eagle hint: after the mentor talk, while the player stands in the
// eagle's help volume "TriggerEagleHelp" and has no gem, the tooltip tells
// the player to ride the eagle, and the eagle's outline (when it has one)
// lights up.

#include "engine/core/Ref.h"
#include "game/world/hints/HintTooltips.h"

class OutlineObject;

class EagleHelp final : public HintTooltip {
public:
    engine::Ref<OutlineObject> eagleOutline;

protected:
    void Update() override;
    bool Holds() const override;
};
