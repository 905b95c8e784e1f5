#pragma once
// The step from the avatar screens back into the guide's conversation: the
// confirm of the avatar design enables it on "GUI", and at its first
// interface pass it clears the previews and the background picture and
// resumes the conversation at "GuideScene8" with that scene's voice.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiSkin.h"

class LoadTalkSceneXMLData;

class TheGuideSplashScreen : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    engine::Ref<LoadTalkSceneXMLData> m_loadSceneData;

protected:
    void Start() override;
    void OnGUI() override;
};
