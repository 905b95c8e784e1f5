#pragma once
// Layers by name (0..31) and the bit masks queries filter with. Layers 0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"
// always exist; content names the others at start-up (process-wide).

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    // What ray casts test unless told otherwise: every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    // Whether `mask` includes `layer`.
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 are free for the game); logs and ignores a
    // layer outside 0..31.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
