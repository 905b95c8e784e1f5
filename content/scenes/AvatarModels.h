#pragma once
// The avatar's body model: the parts the look is put on, as direct children
// named after the body ("boy_head", "girl_hair_3", "Belt", ...), each with a
// renderer and its materials. The scenes' player bodies and the dressing
// screens' previews ("Avatars/Boy", "Avatars/Girl") are built with it.

#include <string>

namespace engine {
class GameObject;
}

namespace avatar_models {

inline constexpr int kHairMeshes = 11;
inline constexpr int kBags = 2;
// The eye material's slot among the head mesh's materials.
inline constexpr int kEyeMaterialNumber = 1;

// Adds the parts and the look helper to `root`; `characterName` is "boy" or
// "girl". With `setBodyDataOnRefresh` the model wears the stored look as it
// wakes (the player bodies); the previews keep their template's look.
void BuildBodyModel(engine::GameObject& root, const std::string& characterName,
                    bool setBodyDataOnRefresh);

}  // namespace avatar_models
