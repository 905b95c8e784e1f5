#pragma once
// Level 2: the relaxation screen drawn in immediate mode. Its pictures
// change with the time since it was switched on (body, arms, legs, back and
// chest); Next shows after twelve seconds and resumes the guide's
// conversation.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"

class TalkScenes;

class L2RelexYourMusel final : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    engine::TexturePtr m_tBodyTexture0;
    engine::TexturePtr m_tArmTexture1;
    engine::TexturePtr m_tLegsTexture2;
    engine::TexturePtr m_tChestTexture3;
    engine::Ref<TalkScenes> m_talkScene;
    engine::TexturePtr m_displayedTexture;
    float m_fStartTime = 0;
    std::string m_sTitleName;

protected:
    void Start() override;
    void OnEnable() override;
    void OnGUI() override;
};
