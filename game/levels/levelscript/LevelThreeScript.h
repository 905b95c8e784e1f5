#pragma once
// The level 3 root script on "Level3". The lava level's events belong to its
// stations and characters; the root only keeps the scene's lists of them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LevelThreeScript : public engine::Component {
public:
    std::vector<engine::Transform*> Triggers;
    std::vector<engine::Ref<engine::GameObject>> MiniGames;
};
