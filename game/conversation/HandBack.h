#pragma once
// Handing control back to the conversation: how nearly every screen,
// exercise and level handler that a conversation switched on ends. In this
// order: destroy its screen, clear the Next key (Global::arrowKey), disable
// itself, enable the conversation runner (TalkScenes on "GUI"), then name the
// next scene. The runner's enabling step runs at once and may choose a start
// scene of its own; naming after it makes the component's choice win.
//
// The next scene comes from the scene that handed off to the component
// (Global::PreviousSceneName, stored by the switch table): the first row of
// `steps` whose `previous` it is names its `next`; with no matching row,
// `next` of the HandBack is named, and with none of these no scene is named
// (the conversation stays where it is). `tuiScene` names Hope's next scene,
// on the runner's Hope pointer.
//
//     constexpr game::SceneStep kSteps[] = {{"GuideScene10", "GuideScene11"},
//                                           {"GuideScene22", "GuideScene23"}};
//     game::HandBackToConversation(*this, {.steps = kSteps, .screen = m_screen.Get()});
//     game::HandBackToConversation(*this, {.tuiScene = "L4HopeScene7"});

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

struct SceneStep {
    std::string_view previous, next;
};

struct HandBack {
    std::span<const SceneStep> steps{};
    // Named when no row of `steps` matches; empty: no scene.
    std::string_view next{};
    // Hope's next scene; empty leaves Hope's pointer as it is.
    std::string_view tuiScene{};
    // Names scenes (Hope's too) only at this level (Global::CurrentLevelNumber);
    // 0: at any level. Outside it the runner is enabled and no scene is named.
    int level = 0;
    // The screen the component shows, destroyed first; may be null.
    engine::GameObject* screen = nullptr;
};

// Returns the scene named with SetCurrentDialogue, "" when none was. Without
// a runner on "GUI" (a broken scene) logs "<HandBack_Error>" and names none.
std::string HandBackToConversation(engine::Component& self, const HandBack& to);

}  // namespace game
