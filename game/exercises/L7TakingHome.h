#pragma once
// Level 7: the player picks one message to take home. The picture goes to
// the notebook page and its message into the level 7 notebook block.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"

class L7TakingHome : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    // One per take-home picture, in the dialog's order, named "taketoday_1".."taketoday_6".
    std::vector<engine::TexturePtr> m_textures;
    const std::array<std::string, 6> takeHomeArray{
        "Examen objectif. Un autre angle. Perspective. Penser Action.",
        "Je sais que même si je me sens vraiment mal, l’espoir reviendra tôt ou tard",
        "Je vais demander de l’aide.",
        "Je vais laisser les sentiments forts passer",
        "Je sais que je dispose de toutes ces compétences pour gérer la déprime.",
        "J’opèrerai des changements même si je n’en ai pas toujours envie."};
    int m_selectedIndex = -1;
    engine::Ref<engine::GameObject> menu;

    static inline engine::TexturePtr m_tChoice;

protected:
    void Start() override;
    void Update() override;
};
