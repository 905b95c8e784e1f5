#pragma once
// A level's part of the road, built onto its root "Level1".."Level7": the
// eagle that brings the player in and takes them back, its points and its
// return cutscene, and the level's gem waiting to be taken.

namespace engine {
class GameObject;
}

void MakeLevelRoad(engine::GameObject& root, int level);
