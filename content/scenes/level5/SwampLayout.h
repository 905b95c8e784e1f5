#pragma once
// Where the swamp's places lie. The player lands at the origin facing +z:
// the guard waits by the closed door ahead, the circle of gnats floats to
// the left of the way, and beyond the door the path runs past the barrels
// to the gnats that guard the gem, off to the right.

#include "engine/core/Types.h"

namespace level5 {

inline const engine::Vector3 kGuard{3, 0, 8};

// The gnats circle the centre; the game starts when the player stands
// within two units of the trigger spot.
inline const engine::Vector3 kGnatCircle{-9, 3, 9};
inline const engine::Vector3 kGnatTrigger{-5, 0, 7};

// The invisible wall across the way, the door in it and the strip before
// it where the player is told the way is shut.
inline const engine::Vector3 kWall{0, 1.5f, 14};
inline const engine::Vector3 kDoor{0, 1.5f, 14.5f};
inline const engine::Vector3 kTurnBack{0, 1, 12.5f};

// The barrel game's centre: the player stands two units short of it and
// faces the barrels six units beyond.
inline const engine::Vector3 kBarrels{0, 0, 22};

// The mid-level save, on the way from the barrels to the gem's gnats.
inline const engine::Vector3 kSaveTrigger{8, 1, 27};

// The pick-a-gnat game's centre; the gem waits beyond its gnats.
inline const engine::Vector3 kGemGnats{16, 0, 32};
inline const engine::Vector3 kGem{16, 1, 49};

}  // namespace level5
