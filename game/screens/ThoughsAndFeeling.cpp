/*
 * Keeps one information page on screen between two scenes. Show puts the prefab on the shared
 * canvas, Update polls it for Next, and the scene steps then go to the conversation together with
 * the screen.
 */
#include "game/screens/ThoughsAndFeeling.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"

ENGINE_REGISTER_COMPONENT(ThoughsAndFeeling);

namespace {

constexpr game::SceneStep kSteps[] = {{"GuideScene10", "GuideScene11"},
                                      {"GuideScene22", "GuideScene23"}};

}  // namespace

void ThoughsAndFeeling::Show() {
    // Without a canvas obj stays empty, so Update tries again in the next frame.
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get())
        obj = canvas->ShowPrefab("ThoughtsFeelings");
}

void ThoughsAndFeeling::Start() { Show(); }

void ThoughsAndFeeling::Update() {
    // Enabled again after the page was closed: the page comes back.
    if (!obj) Show();
    if (!screens::NextRequested(obj.Get())) return;
    game::HandBackToConversation(*this, {.steps = kSteps, .screen = obj.Get()});
}
