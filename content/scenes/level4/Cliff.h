#pragma once
// The level 4 cliff: ledges that rise toward +x from the landing ground to
// the clifftop plateau, and the nine ladders between them. A ladder's foot
// volume lies on the ledge below, before the wall it climbs; at the top
// the player is put on the ledge above, past the lip. Three ladders lead
// across to a landing beside the wall rather than straight over it.

#include <array>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace level4 {

inline constexpr int kLadders = 9;
// Each ledge stands this much above the one below it and runs this far.
inline constexpr float kRise = 4.f;
inline constexpr float kRun = 5.f;
// The first wall, at the landing ground's far side.
inline constexpr float kFirstWall = 20.f;
// The clifftop, where Cass waits and the gem is locked in rock.
inline constexpr engine::Vector3 kClifftop{kFirstWall + kRun * (kLadders - 1), kRise * kLadders, 0};

// The ledges, the ladders with their foot volumes and end points, and
// Hope's places beside each foot. Built onto the level root, before the
// guide's follow-ups give the feet their fly-downs.
void MakeCliff(engine::GameObject& root);

}  // namespace level4
