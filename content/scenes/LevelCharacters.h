#pragma once
// The characters the player talks to in a level: each stands on its own
// object, named as the conversation files know it, with its clips and the
// walk-up that starts its conversation.

#include <string>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace level_characters {

// A character at `at` who starts talking when the player comes within
// `radius` and presses Space (or at once when `automatic`).
engine::GameObject* Character(std::string name, const engine::Vector3& at, float radius = 4.f,
                              bool automatic = false);
// The same, able to walk off to a point after its talk.
engine::GameObject* Walker(std::string name, const engine::Vector3& at, float radius = 4.f);

// The characters of each level, with the point markers their talks send them to.
void MakeLevelOneCharacters(engine::GameObject& root);
void MakeLevelTwoCharacters(engine::GameObject& root);
void MakeLevelThreeCharacters(engine::GameObject& root);
void MakeLevelFourCharacters(engine::GameObject& root);
void MakeLevelFiveCharacters(engine::GameObject& root);
void MakeLevelSixCharacters(engine::GameObject& root);
// Level 7 also hands the helpers who come to the player to the root script.
void MakeLevelSevenCharacters(engine::GameObject& root);

}  // namespace level_characters
