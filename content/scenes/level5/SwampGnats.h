#pragma once
// The level 5 swamp's root script and its circle of gnats: the gnats the
// player shoots one by one, where each shot gnat is set aside, the swamp
// door the last shot opens, and the way it opens to the barrel game.

namespace engine {
class GameObject;
}

namespace level5 {

inline constexpr int kGnats = 4;

// Links the swamp guard "Swampguy" and the gem "Gem" when the scene already
// has them.
void MakeSwampGnats(engine::GameObject& root);

}  // namespace level5
