#pragma once
// The points of a level that the conversations' consequences and the
// mid-level resume name (camera views with their ".Target", places Hope and
// the player are sent to), under the level root.

namespace engine {
class GameObject;
}

void MakeLevelPoints(engine::GameObject& root, int level);
