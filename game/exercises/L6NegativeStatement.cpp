/*
 * Shows the "PickAThing" screen with the five statements and waits for a click. The click records
 * the pick as a flag list and as text, closes the screen, and passes control to
 * L6AnalyseNegativeStatement on the same object, which reads the pick back by index.
 */
#include "game/exercises/L6NegativeStatement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/L6AnalyseNegativeStatement.h"
#include "game/exercises/PickAThingDialog.h"

ENGINE_REGISTER_COMPONENT(L6NegativeStatement);

ENGINE_STATICS_RESET(L6NegativeStatement) { L6NegativeStatement::m_sChoice.clear(); }

void L6NegativeStatement::Update() {
    // Once menu is set the screen is not opened again, so the items are wired up once.
    if (menu || !TextDisplayCanvas::instance) return;
    menu = TextDisplayCanvas::instance->ShowPrefab("PickAThing");
    auto* dialog = menu ? menu->GetComponent<PickAThingDialog>() : nullptr;
    if (!dialog) return;
    // The callback checks this reference, so a click that comes after the component is gone does
    // nothing.
    engine::Ref<L6NegativeStatement> self(this);
    dialog->SetItems(std::vector<std::string>(choices.begin(), choices.end()), [self](int i) {
        if (self) self->ItemClicked(i);
    });
}

void L6NegativeStatement::ItemClicked(int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) return;
    if (menu) engine::Destroy(menu.Get());
    // Rebuilt in full so that an earlier pick is cleared; index 1 gives false, true, false, false,
    // false.
    m_bNegativeStatementSelectList.assign(choices.size(), false);
    m_bNegativeStatementSelectList[index] = true;
    if (auto* analysis = GetComponent<L6AnalyseNegativeStatement>()) analysis->SetEnabled(true);
    m_sChoice = choices[index];
    // This screen has no Next: the analysis hands back to the conversation.
    SetEnabled(false);
}

std::string L6NegativeStatement::GetStatementChoice() const {
    const int id = GetStatementID();
    return id < 0 ? std::string() : choices[id];
}

int L6NegativeStatement::GetStatementID() const {
    for (std::size_t i = 0; i < m_bNegativeStatementSelectList.size(); ++i) {
        if (m_bNegativeStatementSelectList[i]) return static_cast<int>(i);
    }
    return -1;
}
