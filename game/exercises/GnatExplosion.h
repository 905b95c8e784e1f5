#pragma once
// The burst that marks a gnat turning into a Tavik, shared by the minigames
// that turn gnats: a copy of the level's effect "Gnat Explosion" with its
// pop, and its removal once its particles are spent.

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace exercises {

// Plays "sfx-pop" and a fresh copy of the effect at the point; none when
// the level has no effect.
engine::Ref<engine::GameObject> BurstGnat(const engine::Vector3& at);
// Destroys the copy once it has run a moment and no particle is left alive.
void RemoveSpentBurst(engine::Ref<engine::GameObject>& effect);

// An object's position; the origin for none.
engine::Vector3 PositionOf(const engine::GameObject* object);

}  // namespace exercises
