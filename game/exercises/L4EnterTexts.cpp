/*
 * Shows the typing screen and copies its input field into the shared text on every update, then
 * hands back to the conversation when Next is requested.
 */
#include "game/exercises/L4EnterTexts.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/InputField.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"

ENGINE_REGISTER_COMPONENT(L4EnterTexts);

// The statics do not belong to one component, so a new one would otherwise start with the old text
// and trigger.
ENGINE_STATICS_RESET(L4EnterTexts) {
    L4EnterTexts::m_inputTexts = "Click here to enter text";
    L4EnterTexts::m_bTriggered = false;
}

void L4EnterTexts::Update() {
    // Tried on each update while there is no screen, so it also waits for the canvas to exist.
    if (!menu && TextDisplayCanvas::instance) menu = TextDisplayCanvas::instance->ShowPrefab("EnterText");
    if (engine::GameObject* screen = menu.Get()) {
        if (auto* field = screen->GetComponentInChildren<engine::InputField>(true)) {
            m_inputTexts = field->text();
        }
    }
    m_bTriggered = true;
    // Whatever was typed, even nothing.
    if (screens::NextRequested(menu.Get())) {
        game::HandBackToConversation(*this, {.next = "L4GuideScene25", .screen = menu.Get()});
    }
}
