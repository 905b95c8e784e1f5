#pragma once
// Level 7's barrel game on the way through the canyon.

namespace engine {
class GameObject;
}

void MakeCanyonBarrels(engine::GameObject& root);
