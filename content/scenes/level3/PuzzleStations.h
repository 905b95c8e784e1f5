#pragma once
// The level 3 lava field's root script and its three puzzle stations: the
// word reels, the jigsaw and the word search, each with the place that sets
// it off, where the player stands and what the player faces.

namespace engine {
class GameObject;
}

namespace level3 {

inline constexpr const char* kPuzzles[] = {"L3WordReels", "L3Jigsaw", "L3WordSearch"};
inline constexpr const char* kBirds[] = {"FireSpiritStation1", "FireSpiritStation2"};

void MakePuzzleStations(engine::GameObject& root);

}  // namespace level3
