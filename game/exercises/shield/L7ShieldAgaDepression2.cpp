/*
 * Lets the player pick skills on the shield screen. OnEnable shows the screen, gives it a callback
 * and puts up a seven-piece shield; a click on a coloured word then flips that piece's flag in
 * displayName. Update reads the flags to show or hide Next, and either hands back to the
 * conversation or colours the pieces.
 */
#include "game/exercises/shield/L7ShieldAgaDepression2.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/exercises/shield/ShieldScreen.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(L7ShieldAgaDepression2);

namespace {

constexpr game::SceneStep kSteps[] = {{"L7GuideScene9", "L7GuideScene10"}};

// HOPE is appended last, so the six skills keep the indexes 0 to 5 and HOPE gets 6.
std::vector<std::string> SevenPieces() {
    std::vector<std::string> names = SixPieces();
    names.emplace_back(kHopePieceName);
    return names;
}

}  // namespace

L7ShieldAgaDepression2::L7ShieldAgaDepression2()
    : ShieldComponent(SevenPieces(), false, "Shields/L7ShieldAgainstDepression") {}

void L7ShieldAgaDepression2::OnEnable() {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    menu = canvas ? canvas->ShowPrefab("ShieldAgainstDepression") : nullptr;
    if (ShieldMenu* shield = Menu()) {
        // Before the menu's first frame: its coloured words take clicks and
        // it leaves the Next button to this exercise.
        shield->wordsClickable = true;
        // The callback is stored in the menu, which may outlast this component, so it holds a Ref
        // and tests it on each click.
        engine::Ref<L7ShieldAgaDepression2> self(this);
        shield->callback = [self](int i) {
            if (self) self->ToggleDisplayName(i);
        };
    }
    PutShieldUp({0, 0, 0.6f});
    // A flag for every skill, HOPE's too, so that each can be picked.
    if (Global::PreviousSceneName == "L7GuideScene9")
        displayName.assign(childObjectNames.size(), false);
}

// `i` is the word's position in the menu's colouredWords, so that list and the pieces must share
// one order. A second click takes the pick back; an index without a flag is ignored.
void L7ShieldAgaDepression2::ToggleDisplayName(int i) {
    if (i < 0 || i >= static_cast<int>(displayName.size())) return;
    displayName[i] = !displayName[i];
}

void L7ShieldAgaDepression2::Update() {
    const bool picked =
        std::find(displayName.begin(), displayName.end(), true) != displayName.end();
    if (ShieldMenu* shield = Menu(); shield && shield->nextButton) {
        shield->nextButton->SetActive(picked);
    }
    // With nothing picked, the request for Next is not read at all.
    if (picked && screens::NextRequested(menu.Get())) {
        UpdateCurrentSceneName();
        // The shield has just been taken down, so there are no pieces left to colour.
        return;
    }
    ColourPieces();
}

void L7ShieldAgaDepression2::UpdateCurrentSceneName() {
    TakeShieldDown();
    game::HandBackToConversation(*this, {.steps = kSteps, .level = 7, .screen = menu.Get()});
}

void L7ShieldAgaDepression2::OnGUI() {
    engine::Gui::SetDepth(-1);
    engine::Gui::SetSkin(m_skin);
    const float wf = Global::ScreenWidth_Factor;
    const float hf = Global::ScreenHeight_Factor;
    engine::Gui::Label(engine::Rect(343.7f * wf, 665.8f * hf, 350 * wf, 50 * hf),
                       "Pick your favourite skills.", "Titles");
    engine::Gui::Label(engine::Rect(10 * wf, -300 * hf, 800 * wf, 500 * hf),
                       "Get help when you need it");
    if (engine::GuiStyle* text = engine::Gui::skin().FindStyle("ShieldText")) {
        text->normal.textColor = engine::Color(0, 0, 0, 1);
    }
}
