/*
 * Supplies the geometry, lookup and text splitting that both jigsaws build on. Pointer and pieces
 * are brought into the same viewport units, so they can be compared and assigned directly.
 */
#include "game/exercises/jigsaw/PieceDrag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace jigsaw {

engine::Vector2 PointerInViewport() {
    const engine::Vector3 at = engine::Input::mousePosition();
    // The floor of 1 prevents a division by zero while the screen has no size.
    return {at.x / float(std::max(1, engine::Screen::width())),
            at.y / float(std::max(1, engine::Screen::height()))};
}

bool PointerOver(const engine::Transform& piece) {
    const engine::Vector2 pointer = PointerInViewport();
    const engine::Vector2 at = LocalXY(piece);
    // On a 1600 x 1000 screen the box reaches 70 pixels each way from the piece.
    return std::abs(pointer.x - at.x) < 0.04375f && std::abs(pointer.y - at.y) < 0.07f;
}

engine::Vector2 LocalXY(const engine::Transform& piece) {
    const engine::Vector3 p = piece.localPosition();
    return {p.x, p.y};
}

void SetLocalXY(engine::Transform& piece, engine::Vector2 at) {
    piece.SetLocalPosition({at.x, at.y, piece.localPosition().z});
}

void ShuffleSlots(std::vector<engine::Vector2>& slots, int count) {
    // Keeps the indices drawn below inside the list when fewer slots exist than asked for.
    count = std::min(count, int(slots.size()));
    for (int i = 0; i < count; ++i) std::swap(slots[i], slots[engine::Random::Range(i, count)]);
}

engine::GameObject* Piece(const engine::Transform& puzzle, int number) {
    engine::Transform* child = puzzle.Find("Piece" + std::to_string(number));
    return child ? child->gameObject() : nullptr;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, and A9 & C0 gives 80, so
        // both bytes stay together.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace jigsaw
