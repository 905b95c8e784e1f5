#pragma once
// The level 5 swamp's root script and its circle of gnats: the gnats the
// player shoots one by one, where each shot gnat is set aside, the swamp
// door the last shot opens, and the way it opens to the barrel game.

namespace engine {
class GameObject;
}

namespace level5 {

inline constexpr int kGnats = 4;

// Gives the swamp guard "Swampguy", when the scene already has him, his walk
// through the door.
void MakeSwampGnats(engine::GameObject& root);

}  // namespace level5
