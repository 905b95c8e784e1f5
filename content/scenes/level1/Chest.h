#pragma once
// The level 1 chest with its three-word lock and the cave door it opens;
// the guide bird Hope (made with the level's follow-ups) flies out of it.

namespace engine {
class GameObject;
}

void MakeChest(engine::GameObject& root);
