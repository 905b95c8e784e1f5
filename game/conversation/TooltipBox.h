#pragma once
// The tooltip box of the dialogue canvas. It stays only while someone sets
// its text every frame, and hides itself after a frame without.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class TooltipBox : public engine::Component {
public:
    engine::Ref<engine::Text> toolTipText;
    // A text was set since the box's last per-frame step.
    bool bTextSet = true;

    void SetText(std::string_view text);

protected:
    void OnEnable() override { bTextSet = true; }
    void Update() override;
};
