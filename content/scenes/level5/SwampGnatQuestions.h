#pragma once
// Level 5's pick-a-gnat question game near the gem: "MiniGame2" with its
// gnats and their Taviks, the spots the game walks the player to and the
// points the game's camera and Hope go to. The gem it leads to, "Gem", is
// the level's.

namespace engine {
class GameObject;
}

void MakeSwampGnatQuestions(engine::GameObject& root);
