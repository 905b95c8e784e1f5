/*
 * Turns calls from the rest of the game into showing, filling or hiding objects held by reference,
 * and does nothing where the reference is empty. A statement goes through ShowStatementBox, which
 * picks the small or the large box by line count and keeps the choice in box and the text in
 * lastText. The hide methods switch off the boxes' objects but leave those two fields as they are.
 * The help overlay and the cutscene panel are reached through interfaces, found by dynamic_cast
 * among their objects' components.
 */
#include "game/conversation/TextDisplayCanvas.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/Links.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TooltipBox.h"

ENGINE_REGISTER_COMPONENT(TextDisplayCanvas);

namespace {

// An empty reference counts as not showing, so textShowing works on a canvas that lacks some of
// its boxes.
bool Shows(const engine::Component* box) {
    return box && box->gameObject()->activeInHierarchy();
}

void Deactivate(engine::Component* box) {
    if (box) box->gameObject()->SetActive(false);
}

}  // namespace

void TextDisplayCanvas::Awake() { engine::KeepFirst(instance, *this); }

bool TextDisplayCanvas::textShowing() const {
    return Shows(statementBox.Get()) || Shows(largeStatementBox.Get()) ||
           Shows(multiChoiceBox.Get());
}

engine::GameObject* TextDisplayCanvas::ShowPrefab(std::string_view name) {
    const std::string path = "UI/" + std::string(name);
    // The template is checked before it is instantiated, so an unknown name ends in a log line and
    // null. The name "Menu" would be looked up as "UI/Menu".
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("Couldn't find " + std::string(name));
        return nullptr;
    }
    return engine::Resources::Instantiate(path, transform());
}

void TextDisplayCanvas::ShowTooltip(std::string_view text) {
    if (!toolTipBox) return;
    // Activated before the text is set: SetText raises the flag that keeps the box up through its
    // next Update.
    toolTipBox->gameObject()->SetActive(true);
    toolTipBox->SetText(text);
}

void TextDisplayCanvas::ShowHelp() {
    if (help) help->SetActive(true);
}

void TextDisplayCanvas::CloseHelp() {
    if (!help) return;
    for (const auto& component : help->components()) {
        if (auto* overlay = dynamic_cast<HelpCanvasCalls*>(component.get())) overlay->Close();
    }
}

void TextDisplayCanvas::ShowCutSceneCanvas(int pageNumber) {
    if (!cutSceneCanvas) return;
    for (const auto& component : cutSceneCanvas->components()) {
        if (auto* panel = dynamic_cast<CutSceneCanvasCalls*>(component.get())) {
            panel->Show(pageNumber);
        }
    }
}

void TextDisplayCanvas::HideCutSceneCanvas() {
    if (!cutSceneCanvas) return;
    for (const auto& component : cutSceneCanvas->components()) {
        if (auto* panel = dynamic_cast<CutSceneCanvasCalls*>(component.get())) panel->Close();
    }
}

void TextDisplayCanvas::ShowTitle(std::string_view text) {
    if (!title) return;
    title->gameObject()->SetActive(true);
    title->SetText(std::string(text));
}

StatementBox* TextDisplayCanvas::GetStatementBox(std::string_view statement) const {
    // Four newlines make five lines and pick the large box, three still fit the small one. Lines
    // that come from wrapping are not counted.
    const auto newlines = std::count(statement.begin(), statement.end(), '\n');
    return newlines >= 4 ? largeStatementBox.Get() : statementBox.Get();
}

StatementBox* TextDisplayCanvas::ShowStatementBox(std::string_view speakerName,
                                                  std::string_view statement,
                                                  const engine::Color& nameColour,
                                                  bool previousButton, bool nextButton) {
    // Hidden first only for a new text, so a box keeps its click flags while
    // the same scene shows through many passes.
    if (statement != lastText) HideStatement();
    // Stored before the box is known, so the text counts as the last one even when the chosen box
    // is missing and null is returned.
    lastText = std::string(statement);
    box = GetStatementBox(statement);
    if (!box) return nullptr;
    box->SetStatementData(speakerName, statement, nameColour);
    box->ShowPreviousButton(previousButton);
    box->ShowNextButton(nextButton);
    return box.Get();
}

void TextDisplayCanvas::HideStatement() {
    Deactivate(statementBox.Get());
    Deactivate(largeStatementBox.Get());
}

void TextDisplayCanvas::HideMultiChoice() {
    Deactivate(multiChoiceBox.Get());
}

void TextDisplayCanvas::HideDialogue() {
    Deactivate(statementBox.Get());
    Deactivate(multiChoiceBox.Get());
    Deactivate(largeStatementBox.Get());
}
