/*
 * Returns from the avatar design to the guide's conversation in a single interface pass. Start
 * caches the talk-data reader; OnGUI clears the avatar leftovers, switches itself off and has the
 * TalkScenes on the same object resume and speak.
 */
#include "game/levels/TheGuideSplashScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/ui/Image.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"

ENGINE_REGISTER_COMPONENT(TheGuideSplashScreen);

namespace {
constexpr const char* kResumeScene = "GuideScene8";
}

void TheGuideSplashScreen::Start() { m_loadSceneData = GetComponent<LoadTalkSceneXMLData>(); }

void TheGuideSplashScreen::OnGUI() {
    if (!IsEnabled()) return;  // a second pass in the frame it finished
    engine::Gui::SetDepth(0);
    if (m_skin) engine::Gui::SetSkin(m_skin);
    for (const char* preview : {"Boy(Clone)", "Girl(Clone)"}) {
        if (engine::GameObject* o = engine::GameObject::Find(preview)) engine::Destroy(o);
    }
    if (engine::GameObject* background = engine::GameObject::Find("CharacterCustomiseBackground")) {
        if (auto* picture = background->GetComponent<engine::Image>()) picture->SetEnabled(false);
    }
    // Done before the runner is looked up, so the pass is not repeated when this object has no
    // TalkScenes.
    SetEnabled(false);
    auto* runner = GetComponent<TalkScenes>();
    if (!runner) return;
    runner->SetEnabled(true);
    runner->SetCurrentDialogue(kResumeScene);
    // Without a reader the voice is requested with an empty file name.
    const LoadTalkSceneXMLData* reader = m_loadSceneData.Get();
    runner->PlayVoice(kResumeScene, reader ? reader->GetSoundFileName(kResumeScene) : "");
}
