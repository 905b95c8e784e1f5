#include "game/exercises/skillscreens/SkillScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/screens/OverlayHold.h"
#include "game/state/Global.h"

SkillScreen::SkillScreen(const SkillScreenRow& row) : m_row(row) {}

bool SkillScreen::Open() const {
    return menu && !menu->IsDestroyRequested();
}

void SkillScreen::OpenScreen() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    menu = canvas ? canvas->ShowPrefab(m_row.screenTemplate) : nullptr;
}

void SkillScreen::OnEnable() {
    if (m_row.opening == SkillScreenRow::Opening::WhenEnabled) OpenScreen();
    if (!m_row.freezeTag.empty()) screens::SetPlayerMovement(false, std::string(m_row.freezeTag));
}

void SkillScreen::Update() {
    // A missing template was logged by the canvas; try again next frame.
    if (m_row.opening == SkillScreenRow::Opening::WhileNoneOpen && !Open()) OpenScreen();
    if (!m_row.nextInInterfacePass) TakeNext();
}

void SkillScreen::OnGUI() {
    if (m_row.nextInInterfacePass) TakeNext();
}

void SkillScreen::OnDisable() {
    if (m_row.closesScreenWhenDisabled && Open()) engine::Destroy(menu.Get());
}

void SkillScreen::TakeNext() {
    if (!Open() || !screens::NextRequested(menu.Get())) return;
    if (!m_row.freeTag.empty()) screens::SetPlayerMovement(true, std::string(m_row.freeTag));
    // The screen goes out of sight now rather than at the end of the frame,
    // so that a screen holding the player lets go of it before the resumed
    // conversation takes hold of it.
    menu->SetActive(false);

    const bool inGuideScene = engine::SceneManager::GetActiveScene().name == "GuideScene";
    if (m_row.resumesOnlyInGuideScene && !inGuideScene) {
        engine::Destroy(menu.Get());
        Global::arrowKey.clear();
        SetEnabled(false);
        return;
    }
    game::HandBack to{.level = m_row.level, .screen = menu.Get()};
    if (!m_row.onlyBeforeHubVisit || !Global::LevelSVisited) to.next = m_row.nextScene;
    game::HandBackToConversation(*this, to);
}
