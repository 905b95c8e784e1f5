/*
 * Draws the title menu in each GUI pass and answers "New Game" by enabling the character choice on
 * the same object and switching itself off.
 */
#include "game/state/TitleScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"

ENGINE_REGISTER_COMPONENT(TitleScreen);

void TitleScreen::OnGUI() {
    using engine::GuiLayout;
    engine::Gui::SetSkin(m_skin);
    engine::Gui::SetDepth(-2);
    engine::Gui::Box(engine::Rect(0, 0, 960, 600), "", "TitleScreenBackground");
    GuiLayout::BeginArea(engine::Rect(160, 100, 480, 300), "TitleMenuFont");
    // The click is only noted here and acted on after EndArea, so the layout area is closed before
    // this component disables itself.
    const bool newGame = GuiLayout::Button("New Game");
    for (const char* entry : {"Continue Game", "Options", "Extras", "Quit"}) {
        GuiLayout::FlexibleSpace();
        GuiLayout::Button(entry);
    }
    GuiLayout::EndArea();
    if (newGame) NewGame();
}

void TitleScreen::NewGame() {
    if (engine::Component* choice = gameObject()->GetComponent("CharacterSelection"))
        choice->SetEnabled(true);
    if (engine::Component* sync = gameObject()->GetComponent("LogoBackgroundScreen"))
        sync->SetEnabled(false);
    SetEnabled(false);
}
