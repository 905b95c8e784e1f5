/*
 * Shows one statement and turns clicks on its two buttons into flags for a poller.
 * SetStatementData fills the texts and activates the box; the buttons are asked for after that,
 * because OnEnable hides both and would undo an earlier request.
 */
#include "game/conversation/StatementBox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(StatementBox);

namespace {

void Show(engine::Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void StatementBox::Awake() {
    if (previousButton) previousButton->onClick.AddListener(*this, [this] { OnPreviousClicked(); });
    if (nextButton) nextButton->onClick.AddListener(*this, [this] { OnNextClicked(); });
}

void StatementBox::Start() {
    // The box waits hidden until a statement is shown, unless one already was.
    if (!m_filledBeforeStart) gameObject()->SetActive(false);
}

void StatementBox::OnEnable() {
    // A box that comes up shows no button until its scene asks for one.
    Show(previousButton.Get(), false);
    Show(nextButton.Get(), false);
}

void StatementBox::SetStatementData(std::string_view name, std::string_view statement,
                                    const engine::Color& nameColour) {
    if (characterName) {
        characterName->SetText(std::string(name));
        characterName->SetColor(nameColour);
    }
    if (dialogueText) dialogueText->SetText(std::string(statement));
    // Set before the box is activated, so that a Start that runs afterwards leaves it visible.
    m_filledBeforeStart = true;
    gameObject()->SetActive(true);
}

void StatementBox::ShowPreviousButton(bool show) {
    Show(previousButton.Get(), show);
}

void StatementBox::ShowNextButton(bool show) {
    Show(nextButton.Get(), show);
}

bool StatementBox::WasPreviousClicked() {
    // Taking the flag clears it, so one click moves the talk on once however often the runner
    // polls.
    const bool clicked = previousClicked;
    previousClicked = false;
    return clicked;
}

bool StatementBox::WasNextClicked() {
    const bool clicked = nextClicked;
    nextClicked = false;
    return clicked;
}
