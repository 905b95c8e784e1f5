#pragma once
// The level 2 ice cave's events on the level root "Level2": the ice fall and
// its icicles, Hope's call in the cave, the ice door that melts as the cave
// fires are lit, the fire-opened cave door, the frost on the player and the
// yeti in the ice.

namespace engine {
class GameObject;
}

namespace level2 {

// Stage i of the ice door starts at this many lit fires; the cave has the
// last number of fires.
inline constexpr int kMeltStages[] = {2, 4};
inline constexpr const char* kIcicles[] = {"Icicle1", "Icicle2", "Icicle3"};
inline constexpr const char* kYetiIce[] = {"YetiIce1", "YetiIce2", "YetiIce3"};

// Needs the player's bodies (they carry the frost gauge) and, when the scene
// has one, the main camera (it gets the ice fall's shake).
void MakeIceCave(engine::GameObject& root);

}  // namespace level2
