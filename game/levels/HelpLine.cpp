/*
 * Shows the "FinishedTavikLevel" prefab, then polls for its Next request; that destroys the
 * screen, clears Global::arrowKey, and switches this component off and "Goodbye" on.
 */
#include "game/levels/HelpLine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(HelpLine);

// Allows one new attempt at the prefab for each time the component is enabled.
void HelpLine::OnEnable() { m_bScreenTried = false; }

void HelpLine::Update() {
    if (!menu && !m_bScreenTried) {
        m_bScreenTried = true;
        if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get())
            menu = canvas->ShowPrefab("FinishedTavikLevel");
    }
    if (!screens::NextRequested(menu.Get())) return;
    if (engine::GameObject* screen = menu.Get()) engine::Destroy(screen);
    menu = {};
    Global::arrowKey.clear();
    SetEnabled(false);
    if (engine::Component* goodbye = gameObject()->GetComponent("Goodbye"))
        goodbye->SetEnabled(true);
}
