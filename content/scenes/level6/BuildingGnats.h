#pragma once
// Level 6's shooting game inside a building: the floor trigger where the
// player takes a stand, the four gnats at their bases and the two props that
// move once they are gone (points "36019" and "36012_").

namespace engine {
class GameObject;
}

void MakeBuildingGnats(engine::GameObject& root);
