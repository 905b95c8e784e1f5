#pragma once
// The guardian's pictures at level 1, on "L1GUI". The guardian's scenes
// hand off to it: it shows the picture of the scene that ended and, when
// the panel closes, resumes the conversation at the next guardian scene.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"

class TalkScenes;

class CutSceneStart : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    // The guardian scene that follows the picture.
    int m_currentSceneNum = 1;
    engine::Ref<TalkScenes> m_talkScene;
    engine::TexturePtr m_tCutSceneStartTexture1, m_tCutSceneStartTexture2, m_tCutSceneStartTexture3,
        m_tCutSceneStartTexture4;
    // The texture of the picture shown (kept for the record; the panel draws).
    engine::TexturePtr m_displayedTexture;

    void OnClose();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_listener = 0;
};
