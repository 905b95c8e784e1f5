/*
 * Turns the guardian scene that has just ended into a picture and a follow-up scene. OnEnable
 * looks the scene up in a table, stores the number to resume at and asks the dialogue canvas for
 * the picture. When the panel closes, its static event calls OnClose, which hands back to the
 * conversation.
 */
#include "game/levels/CutSceneStart.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/CutSceneCanvas.h"
#include "game/state/FontSizeManager.h"

ENGINE_REGISTER_COMPONENT(CutSceneStart);

namespace {

// One row per guardian scene; the member pointer lets a constant table name a texture field of
// whichever instance is running.
struct Picture {
    std::string_view scene;
    int picture;
    int next;
    engine::TexturePtr CutSceneStart::*texture;
};
constexpr std::array<Picture, 4> kPictures{{
    {"GuardianScene1", 0, 2, &CutSceneStart::m_tCutSceneStartTexture1},
    {"GuardianScene2", 1, 3, &CutSceneStart::m_tCutSceneStartTexture2},
    {"GuardianScene3", 2, 4, &CutSceneStart::m_tCutSceneStartTexture3},
    {"GuardianScene4", 3, 5, &CutSceneStart::m_tCutSceneStartTexture4},
}};

}  // namespace

void CutSceneStart::Start() {
    m_displayedTexture = m_tCutSceneStartTexture1;
    FontSizeManager::checkFontSize(m_skin);
}

void CutSceneStart::OnEnable() {
    m_talkScene = engine::RequireOnObject<TalkScenes>("GUI", "<CutSceneStart_Error>");
    // Subscribed before the picture is shown, so that its closing cannot be missed.
    m_listener = CutSceneCanvas::OnClose.Subscribe([this] { OnClose(); });
    const std::string scene = m_talkScene ? m_talkScene->GetCurrentScene() : std::string();
    // A scene outside the table shows picture 0 and leaves m_currentSceneNum as it was.
    int picture = 0;
    for (const Picture& p : kPictures) {
        if (p.scene != scene) continue;
        picture = p.picture;
        m_currentSceneNum = p.next;
        m_displayedTexture = this->*p.texture;
    }
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) canvas->ShowCutSceneCanvas(picture);
}

void CutSceneStart::OnClose() {
    // After GuardianScene2 the picture is number 1 and this resumes at GuardianScene3.
    game::HandBackToConversation(*this, {.next = "GuardianScene" + std::to_string(m_currentSceneNum)});
}

void CutSceneStart::OnDisable() {
    // The event outlives this component and the listener captures this, so it must not stay
    // subscribed.
    CutSceneCanvas::OnClose.Unsubscribe(m_listener);
    m_listener = 0;
}
