/*
 * Draws a picture page with the voice text of the runner's current scene and, on Next or the right
 * arrow, sends the conversation on to one fixed scene. The text loader is found once in Start, the
 * runner at every pass, both on this same object.
 */
#include "game/screens/TalkSceneWithImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(TalkSceneWithImage);

void TalkSceneWithImage::Start() {
    FontSizeManager::checkFontSize(m_skin);
    m_loadSceneData = GetComponent<LoadTalkSceneXMLData>();
}

void TalkSceneWithImage::OnGUI() {
    const float Fw = Global::ScreenWidth_Factor;
    const float Fh = Global::ScreenHeight_Factor;
    const auto at = [&](float x, float y, float w, float h) {
        return engine::Rect(x * Fw, y * Fh, w * Fw, h * Fh);
    };
    // Stays empty when the runner or the loader is missing; the page and its Next button are still
    // drawn.
    std::string voiceText;
    TalkScenes* runner = GetComponent<TalkScenes>();
    if (runner && m_loadSceneData) voiceText = m_loadSceneData->LoadVoiceText(runner->GetCurrentScene());

    engine::Gui::Box(at(0, 0, 800, 500), "", "FullSizeDialogBox");
    engine::Gui::Label(at(100, 270, 600, 200), voiceText);
    engine::Gui::DrawTexture(at(200, 400, 500, 250), m_tCharacterFaceTexture);
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const bool pressed = engine::Gui::Button(
        engine::Rect(0.82f * W, 0.7813f * H, 0.0586f * W, 0.0781f * H), "", "dilogBoxNextButton");
    if (!pressed && Global::arrowKey != "right") return;
    // The next scene is the same whatever scene the runner was at.
    game::HandBackToConversation(*this, {.next = "GuideScene24"});
}
