#pragma once
// The head-up canvas's map button: opens the level-select map, and is usable
// (with the canvas's other movable-only objects shown) only while the
// player may move.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class MapCanvas : public engine::Component {
public:
    std::string map = "UI/Map";
    engine::Ref<engine::Button> mapButton;
    std::vector<engine::Ref<engine::GameObject>> hideWhenCantMove;

    void OnShowMap();

protected:
    void Update() override;
};
