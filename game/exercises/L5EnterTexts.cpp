/*
 * Opens the "EnterText" screen and copies its fields into the shared m_inputTexts every frame,
 * until Next hands back to the conversation at "L5GuideScene26". The length of m_inputTexts sets
 * both how many fields are made and how many are read.
 */
#include "game/exercises/L5EnterTexts.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/screens/EnterTextDialog.h"

ENGINE_REGISTER_COMPONENT(L5EnterTexts);

// The texts are static and outlive the component, so the reset has to put the six placeholders
// back.
ENGINE_STATICS_RESET(L5EnterTexts) {
    L5EnterTexts::m_inputTexts = std::vector<std::string>(6, "Click here to enter text.");
}

namespace {

EnterTextDialog* DialogOf(engine::GameObject* screen) {
    return screen ? screen->GetComponent<EnterTextDialog>() : nullptr;
}

}  // namespace

void L5EnterTexts::Start() {
    if (TextDisplayCanvas::instance) menu = TextDisplayCanvas::instance->ShowPrefab("EnterText");
    if (EnterTextDialog* dialog = DialogOf(menu.Get())) {
        // The dialog makes its fields before its own first frame, after this.
        dialog->SetNumFields(static_cast<int>(m_inputTexts.size()));
        dialog->SetTitle(
            "Je REPÈRE les Gnats ennuyeux (pensées sombres négatives automatiques) :");
    }
}

void L5EnterTexts::Update() {
    EnterTextDialog* dialog = DialogOf(menu.Get());
    if (!dialog) return;
    // Copied before Next is tested, so the last edits are stored when the conversation resumes.
    std::vector<std::string> texts(m_inputTexts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = dialog->GetText(static_cast<int>(i));
    m_inputTexts = std::move(texts);
    if (screens::NextRequested(menu.Get())) {
        game::HandBackToConversation(*this, {.next = "L5GuideScene26", .screen = menu.Get()});
    }
}
