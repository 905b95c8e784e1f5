/*
 * Opens a screen with one field per RAPA heading, titled after the statement picked in
 * L6NegativeStatement on the same object. The answers are copied into the static m_sChoices every
 * frame, until Next hands back to the conversation at "L6GuideScene24".
 */
#include "game/exercises/L6AnalyseNegativeStatement.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/NextScreen.h"
#include "game/exercises/L6NegativeStatement.h"
#include "game/screens/EnterTextDialog.h"

ENGINE_REGISTER_COMPONENT(L6AnalyseNegativeStatement);

ENGINE_STATICS_RESET(L6AnalyseNegativeStatement) {
    L6AnalyseNegativeStatement::m_sChoices.fill("Click here to enter text");
}

void L6AnalyseNegativeStatement::Update() {
    if (!menu && TextDisplayCanvas::instance) {
        menu = TextDisplayCanvas::instance->ShowPrefab("EnterTextWithHeadings");
        if (auto* dialog = menu ? menu->GetComponent<EnterTextDialog>() : nullptr) {
            dialog->CreateFields(static_cast<int>(m_sChoices.size()));
            // ItemClicked sets its flags before it enables this component, so the id read here is
            // the new pick.
            auto* statement = GetComponent<L6NegativeStatement>();
            const int id = statement ? statement->GetStatementID() : -1;
            // Titles and choices share one index: id 1 gives the "Personne ne m’aime..." title.
            // With -1 the title is left alone.
            if (id >= 0 && id < static_cast<int>(titles.size())) dialog->SetTitle(titles[id]);
            dialog->SetHeadings(std::vector<std::string>(headings.begin(), headings.end()));
        }
    }
    auto* dialog = menu ? menu->GetComponent<EnterTextDialog>() : nullptr;
    if (!dialog) return;
    for (std::size_t i = 0; i < m_sChoices.size(); ++i) {
        m_sChoices[i] = dialog->GetText(static_cast<int>(i));
    }
    if (screens::NextRequested(menu.Get())) {
        game::HandBackToConversation(*this, {.next = "L6GuideScene24", .screen = menu.Get()});
    }
}
