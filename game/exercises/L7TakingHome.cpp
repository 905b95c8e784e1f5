/*
 * Shows the "TakeHome" screen with six messages and waits until one is selected and Next is
 * requested. The selection then becomes a picture in the static m_tChoice and a text in the level
 * 7 notebook block, after which the conversation resumes at "L7GuideScene17".
 */
#include "game/exercises/L7TakingHome.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/exercises/TakeHomeDialog.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(L7TakingHome);

ENGINE_STATICS_RESET(L7TakingHome) { L7TakingHome::m_tChoice.reset(); }

namespace {

TakeHomeDialog* DialogOf(engine::GameObject* screen) {
    return screen ? screen->GetComponent<TakeHomeDialog>() : nullptr;
}

}  // namespace

void L7TakingHome::Start() {
    FontSizeManager::checkFontSize(m_skin);
    if (TextDisplayCanvas::instance) menu = TextDisplayCanvas::instance->ShowPrefab("TakeHome");
    if (TakeHomeDialog* dialog = DialogOf(menu.Get())) {
        dialog->SetDescriptions(std::vector<std::string>(takeHomeArray.begin(), takeHomeArray.end()));
    }
}

void L7TakingHome::Update() {
    TakeHomeDialog* dialog = DialogOf(menu.Get());
    // Before a pick neither the Next flag nor the arrow key is read.
    if (!dialog || dialog->SelectedIndex() == -1) return;
    if (!screens::NextRequested(menu.Get())) return;

    m_selectedIndex = dialog->SelectedIndex();
    // An index past the end of m_textures gives no picture, and the notebook text then stays
    // empty.
    m_tChoice = m_selectedIndex < static_cast<int>(m_textures.size()) ? m_textures[m_selectedIndex]
                                                                       : nullptr;
    // The notebook takes the message by the picture's name, the dialog by its index.
    if (Global::userL7NoteBookDataBlocks.empty()) Global::userL7NoteBookDataBlocks.resize(1);
    // Cleared first, so a picture whose name matches nothing does not leave an earlier message in
    // place.
    Global::userL7NoteBookDataBlocks[0] = "";
    // Names count from 1 and the array from 0: "taketoday_3" stores takeHomeArray[2], "Je vais
    // demander de l’aide."
    for (std::size_t k = 1; k <= takeHomeArray.size(); ++k) {
        if (m_tChoice && m_tChoice->name() == "taketoday_" + std::to_string(k)) {
            Global::userL7NoteBookDataBlocks[0] = takeHomeArray[k - 1];
        }
    }
    game::HandBackToConversation(*this, {.next = "L7GuideScene17", .screen = menu.Get()});
}
