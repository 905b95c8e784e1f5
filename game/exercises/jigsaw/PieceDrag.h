#pragma once
// What the picture jigsaw and the letter jigsaw share: pieces are laid out
// by their local position read as viewport coordinates (0 to 1 across and
// up the screen), picked within a small box around that point, and dragged
// with the pointer.

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace jigsaw {

// The pointer in viewport coordinates.
engine::Vector2 PointerInViewport();
// The pointer is less than 0.04375 across and 0.07 up or down from the piece.
bool PointerOver(const engine::Transform& piece);
engine::Vector2 LocalXY(const engine::Transform& piece);
void SetLocalXY(engine::Transform& piece, engine::Vector2 at);
// Swaps each of the first `count` slots in turn with one drawn from it to
// the last of them.
void ShuffleSlots(std::vector<engine::Vector2>& slots, int count);
// "Piece" + number, below the puzzle's object; null when missing.
engine::GameObject* Piece(const engine::Transform& puzzle, int number);
// The text split into its characters (UTF-8 sequences).
std::vector<std::string> Characters(const std::string& text);

}  // namespace jigsaw
