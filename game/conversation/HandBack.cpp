/*
 * Ends a component's turn and lets the runner go on, with NextScene choosing the scene from
 * Global::PreviousSceneName; destroying the screen, clearing the key and disabling the component
 * happen even when no runner is found.
 */
#include "game/conversation/HandBack.h"

#include "engine/core/Engine.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"

namespace game {
namespace {

std::string_view NextScene(const HandBack& to) {
    // A matching row wins even if its next is empty; the fallback is then not used.
    for (const SceneStep& step : to.steps) {
        if (step.previous == Global::PreviousSceneName) return step.next;
    }
    return to.next;
}

}  // namespace

std::string HandBackToConversation(engine::Component& self, const HandBack& to) {
    if (to.screen) engine::Destroy(to.screen);
    Global::arrowKey.clear();
    self.SetEnabled(false);
    TalkScenes* runner = engine::RequireOnObject<TalkScenes>("GUI", "HandBack_Error");
    if (!runner) return {};
    runner->SetEnabled(true);
    if (to.level != 0 && Global::CurrentLevelNumber() != to.level) return {};
    if (!to.tuiScene.empty()) runner->m_currentTuiScene() = std::string(to.tuiScene);
    const std::string_view next = NextScene(to);
    if (!next.empty()) runner->SetCurrentDialogue(next);
    return std::string(next);
}

}  // namespace game
