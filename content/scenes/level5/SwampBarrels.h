#pragma once
// Level 5's barrel game by the swamp's edge, with the point Hope lands on.

namespace engine {
class GameObject;
}

void MakeSwampBarrels(engine::GameObject& root);
