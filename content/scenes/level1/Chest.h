#pragma once
// The level 1 chest with its three-word lock, the cave door it opens, and
// the guide bird Hope, who flies out once it is open.

namespace engine {
class GameObject;
}

void MakeChest(engine::GameObject& root);
