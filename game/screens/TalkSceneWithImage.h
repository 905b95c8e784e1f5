#pragma once
// A page with the current scene's spoken text and a face picture, drawn
// immediate-mode over the whole screen; on Next the guide's conversation
// goes on at "GuideScene24".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"

class LoadTalkSceneXMLData;

class TalkSceneWithImage : public engine::Component {
public:
    engine::TexturePtr m_tCharacterFaceTexture;
    engine::GuiSkinPtr m_skin;
    engine::Ref<LoadTalkSceneXMLData> m_loadSceneData;

protected:
    void Start() override;
    void OnGUI() override;
};
