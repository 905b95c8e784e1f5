#pragma once
// Level 1's chest with its three-word lock: the chest the player walks up
// to, the lock "OpenChest" with its word wheels and arrows, the lid with its
// lamps, the cave door it opens, and the points of the chest view, the
// burst and Hope's landing.

namespace engine {
class GameObject;
}

void MakeCaveChest(engine::GameObject& root);
