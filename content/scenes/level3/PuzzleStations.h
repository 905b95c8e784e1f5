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
// The stations' set-off points, on the path from kFirstStationZ on.
inline constexpr float kFirstStationZ = 66.f;
inline constexpr float kStationGap = 12.f;
// What the reels read once solved, and the phrases hidden in the word search.
inline constexpr const char* kReelSentence[] = {"I", "can", "cool down"};
inline constexpr const char* kSearchPhrases[] = {"BREATH", "WALK", "TALK"};

void MakePuzzleStations(engine::GameObject& root);

}  // namespace level3
