#pragma once
// The level 7 canyon's root script with its two doors; the helpers who come
// to the player and the rest of the canyon's events join it from their own
// builders.

namespace engine {
class GameObject;
}

namespace level7 {

inline constexpr const char* kDoorOne[] = {"_[id]37002_gateleft", "_[id]37003_gateright"};
inline constexpr const char* kDoorTwo[] = {"_[id]37005_gateleft01", "_[id]37006_gateright01"};

void MakeCanyonDoors(engine::GameObject& root);

}  // namespace level7
