/*
 * Runs a question box whose answers A to D exist twice, once in each of two grids carrying the
 * same texts, so that a layout can show an answer in whichever grid suits it. Taps and the letter
 * in Global::multiChoice both end up in selectedChoices, which Update paints onto the labels.
 * Button clicks raise flags, which WasNextClicked and WasPreviousClicked hand out once.
 * SetStatementData comes first, since it overwrites all answer labels, then SetChoice for each
 * answer, then ChangeSize, which with three answers reads the texts back.
 */
#include "game/conversation/MultiChoiceBox.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/Utf8Text.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(MultiChoiceBox);

namespace {

// The position is the answer's index: Update turns a letter into an index with it and
// SelectedLetter goes the other way, so the order must match choices1 and choices2.
constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};
constexpr float kCellHeight = 52;

std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void Arrange(engine::GridLayoutGroup* grid, float cellWidth, int columns) {
    if (!grid) return;
    grid->SetCellSize(engine::Vector2(cellWidth, kCellHeight));
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
}

}  // namespace

// A grid other than 1 means grid 2. The index is checked before it is used, so callers may pass
// any number and need only test for null.
engine::Text* MultiChoiceBox::Label(int grid, int index) const {
    const auto& answers = grid == 1 ? choices1 : choices2;
    if (index < 0 || index >= int(answers.size()) || !answers[index]) return nullptr;
    return answers[index]->GetComponentInChildren<engine::Text>(true);
}

std::string MultiChoiceBox::AnswerText(int index) const {
    engine::Text* label = Label(1, index);
    return label ? label->text() : std::string();
}

void MultiChoiceBox::Awake() {
    if (previousButton) previousButton->onClick.AddListener(*this, [this] { OnPreviousClicked(); });
    if (nextButton) nextButton->onClick.AddListener(*this, [this] { OnNextClicked(); });
    for (auto* answers : {&choices1, &choices2}) {
        for (int i = 0; i < 4; ++i) {
            if (!(*answers)[i]) continue;
            if (auto* button = (*answers)[i]->GetComponent<engine::Button>()) {
                button->onClick.AddListener(*this, [this, i] { Selected(i); });
            }
        }
    }
}

void MultiChoiceBox::Start() {
    if (engine::Text* first = Label(1, 0)) normalChoiceColour = first->color();
    // SetStatementData may have shown the box before this runs; hiding it then would lose the
    // question.
    if (!m_filledBeforeStart) gameObject()->SetActive(false);
}

void MultiChoiceBox::OnEnable() {
    overrideSelfHide = false;
    SetActive(nextButton.Get(), false);
    SetActive(previousButton.Get(), false);
    if (dialogueImage) dialogueImage->SetEnabled(true);
    ClearSelection();
    // A click left over from an earlier question must not answer this one.
    nextClicked = false;
    previousClicked = false;
}

void MultiChoiceBox::Update() {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    TalkScenes* runner = gui ? gui->GetComponent<TalkScenes>() : nullptr;
    if (runner && !runner->IsEnabled() && !overrideSelfHide) gameObject()->SetActive(false);

    for (int i = 0; i < 4; ++i) {
        const engine::Color colour = selectedChoices[i] ? selectedColour : normalChoiceColour;
        for (int grid : {1, 2}) {
            if (engine::Text* label = Label(grid, i)) label->SetColor(colour);
        }
    }

    if (Global::multiChoice.empty()) return;
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (Global::multiChoice == kLetters[i]) index = i;
    }
    // A key for an answer that is not there chooses nothing.
    if (index < 0 || AnswerText(index).empty()) return;
    // With A chosen by key and then C, slot 2 is set while lastChosen is still 0, so slot 0 is
    // cleared before lastChosen becomes 2.
    selectedChoices[index] = true;
    // The keyboard clears only its own earlier choice, never a tap's.
    if (lastChosen != -1 && lastChosen != index) selectedChoices[lastChosen] = false;
    lastChosen = index;
}

void MultiChoiceBox::SetStatementData(std::string_view name, std::string_view question,
                                      const engine::Color& nameColour, std::string_view answer) {
    // Shown first: its enabling step would undo a panel image hidden below.
    m_filledBeforeStart = true;
    gameObject()->SetActive(true);
    if (characterName) {
        characterName->SetText(std::string(name));
        characterName->SetColor(nameColour);
    }
    if (dialogueText) dialogueText->SetText(std::string(question));
    // All eight labels start from the same text. An empty answer therefore wipes the previous
    // question's texts, and an answer without text can be selected neither by key nor by tap.
    for (int grid : {1, 2}) {
        for (int i = 0; i < 4; ++i) {
            if (engine::Text* label = Label(grid, i)) label->SetText(std::string(answer));
        }
    }
    if (name.empty() && question.empty() && dialogueImage) dialogueImage->SetEnabled(false);
}

void MultiChoiceBox::SetChoice(int index, std::string_view text, int& shown) {
    shown = 0;
    if (index < 0 || index >= int(choices1.size())) {
        engine::Log::Error("Invalid choice! What happened here?");
        return;
    }
    const bool visible = !text.empty();
    for (int grid : {1, 2}) {
        // Written even when empty: Update and OnOptionSelected judge an answer by its label's
        // text, not by whether it is active.
        if (engine::Text* label = Label(grid, index)) label->SetText(std::string(text));
    }
    SetActive(choices1[index], visible);
    SetActive(choices2[index], visible);
    shown = visible ? 1 : 0;
}

void MultiChoiceBox::ChangeSize(int count) {
    const float width =
        gridLayoutMain ? gridLayoutMain->GetComponent<engine::RectTransform>()->rect().width : 0.f;
    // A width of 650 gives a cell of 600 and halves of 300.
    const float cell = width - 50;
    const float half = cell * 0.5f;
    engine::Log::Info("Count : " + std::to_string(count));
    engine::Log::Info("Parent Width  : " + Number(width));
    engine::Log::Info("Cell  Width  : " + Number(half));

    Arrange(gridLayoutMain.Get(), cell, 1);
    SetActive(gridLayoutMain.Get(), true);

    if (count <= 2) {
        // One full-width column.
        Arrange(gridLayout1.Get(), cell, 1);
        SetActive(gridLayout2.Get(), false);
    } else if (count == 3) {
        // Two half-width answers, the longest on a full-width row of its own.
        SetActive(gridLayout1.Get(), true);
        SetActive(gridLayout2.Get(), true);
        Arrange(gridLayout1.Get(), half, 2);
        Arrange(gridLayout2.Get(), cell, 1);
        // Length is counted in characters, not bytes, so a letter of two bytes weighs no more than
        // a plain one. Only a greater length replaces the leader, so lengths 5, 9 and 9 pick index
        // 1.
        int longest = 0;
        std::size_t longestLength = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t length = game::Utf8CharacterCount(AnswerText(i));
            if (length > longestLength) {
                longest = i;
                longestLength = length;
            }
        }
        // Each answer appears in one grid only. If B is the longest, A and C share the two columns
        // and B gets the wide row.
        for (int i = 0; i < 3; ++i) {
            SetActive(choices1[i], i != longest);
            SetActive(choices2[i], i == longest);
        }
        if (gridLayoutMain) {
            // The test is on the text, so the answers must bring their "A)" with them. When A is
            // the longest, the main grid fills from its lower corner, which turns the order of its
            // rows round.
            gridLayoutMain->SetStartCorner(AnswerText(longest).starts_with("A)")
                                               ? engine::GridLayoutGroup::Corner::LowerLeft
                                               : engine::GridLayoutGroup::Corner::UpperLeft);
        }
    } else {
        // Two columns of half-width answers.
        SetActive(gridLayout1.Get(), true);
        SetActive(gridLayout2.Get(), false);
        Arrange(gridLayout1.Get(), half, 2);
        for (int i = 0; i < 4; ++i) SetActive(choices1[i], true);
    }
}

void MultiChoiceBox::hideChoises() {
    for (int i = 0; i < 4; ++i) {
        SetActive(choices1[i], false);
        SetActive(choices2[i], false);
    }
}

void MultiChoiceBox::ShowPreviousButton(bool show) {
    SetActive(previousButton.Get(), show);
}

void MultiChoiceBox::OnOptionSelected(int index) {
    if (index < 0 || index >= 4) return;
    for (int grid : {1, 2}) {
        engine::Text* label = Label(grid, index);
        // An answer without text in both grids leaves the earlier selection as it was; otherwise
        // the new one replaces all others.
        if (!label || label->text().empty()) continue;
        selectedChoices = {};
        selectedChoices[index] = true;
    }
}

void MultiChoiceBox::Selected(int index) {
    // The selection is made before the flag is raised, so whoever sees the click finds the answer
    // in place.
    OnOptionSelected(index);
    nextClicked = true;
}

bool MultiChoiceBox::IsOptionSelected(int index) const {
    return index >= 0 && index < 4 && selectedChoices[index];
}

bool MultiChoiceBox::IsAnyOptionSelected() const {
    return SelectedOption() >= 0;
}

int MultiChoiceBox::SelectedOption() const {
    // Should several slots be set, the lowest index wins; SelectedLetter and IsAnyOptionSelected
    // follow from this.
    for (int i = 0; i < 4; ++i) {
        if (selectedChoices[i]) return i;
    }
    return -1;
}

std::string MultiChoiceBox::SelectedLetter() const {
    const int index = SelectedOption();
    return index < 0 ? std::string() : std::string(kLetters[index]);
}

void MultiChoiceBox::ClearSelection() {
    selectedChoices = {};
}

void MultiChoiceBox::ResetSelection() {
    ClearSelection();
    nextClicked = false;
    previousClicked = false;
    // Left standing, the letter would make the next Update select the same answer again.
    Global::multiChoice.clear();
}

bool MultiChoiceBox::WasPreviousClicked() {
    // Reading uses the click up: later calls return false until another click, and two clicks
    // between calls count as one.
    const bool clicked = previousClicked;
    previousClicked = false;
    return clicked;
}

bool MultiChoiceBox::WasNextClicked() {
    const bool clicked = nextClicked;
    nextClicked = false;
    return clicked;
}
