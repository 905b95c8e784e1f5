#pragma once
// A data holder on the player that the level 6 and 7 scripts read and
// write: the door minigame to start and the guide scene that goes with it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Inventory : public engine::Component {
public:
    // 1000: no minigame.
    int m_icurrentPlayingMinigameIndex = 1000;
    std::string m_sTempSceneName;
    // Kept for the scenes that fill it; nothing reads it.
    std::vector<engine::Ref<engine::GameObject>> Items;
};
