#pragma once
// Level 7: the player picks favourite skills by clicking their coloured
// words, HOPE among them; each pick lights its piece of the shield, and Next
// shows while at least one is picked.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"

class L7ShieldAgaDepression2 final : public engine::Component {
public:
    L7ShieldAgaDepression2();

    std::string m_shieldPrf = "Shields/L7ShieldAgainstDepression";
    engine::Vector3 m_vShieldPosition{};
    engine::Ref<engine::GameObject> m_shieldObjectClone;
    engine::TexturePtr colourTexture;
    engine::TexturePtr greyScaleTexture;
    engine::GuiSkinPtr m_skin;
    engine::Ref<engine::GameObject> menu;
    // The six skill pieces and HOPE's.
    const std::vector<std::string> childObjectNames;
    // Per skill, picked.
    std::vector<bool> displayName;

    // The callback of the screen's coloured words.
    void ToggleDisplayName(int i);
    void UpdateCurrentSceneName();

protected:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
};
