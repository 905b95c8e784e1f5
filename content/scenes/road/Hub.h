#pragma once
// The hub's part of the road, built onto the root "LevelS".

namespace engine {
class GameObject;
}

void MakeHubRoad(engine::GameObject& root);
