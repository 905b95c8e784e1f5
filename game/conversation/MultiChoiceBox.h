#pragma once
// The choice box of the dialogue canvas: a question and up to four answers A
// to D, laid out in two grids (half-width answers and a full-width row). A
// tap on an answer selects it and counts as Next; keys 1-4 and A-D select too.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine

class MultiChoiceBox : public engine::Component {
public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Text> characterName;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::Image> dialogueImage;
    // The answers A to D of grid 1 and of grid 2; each holds a text label.
    std::array<engine::Ref<engine::GameObject>, 4> choices1;
    std::array<engine::Ref<engine::GameObject>, 4> choices2;
    engine::Ref<engine::GridLayoutGroup> gridLayoutMain;
    engine::Ref<engine::GridLayoutGroup> gridLayout1;
    engine::Ref<engine::GridLayoutGroup> gridLayout2;
    engine::Color selectedColour{1, 0.8f, 0, 1};
    engine::Color normalChoiceColour = engine::Color::White();

    // Keeps the box up while the runner is disabled (a gnat's question).
    bool overrideSelfHide = false;
    std::array<bool, 4> selectedChoices{};
    int lastChosen = -1;
    bool nextClicked = false;
    bool previousClicked = false;

    void SetStatementData(std::string_view name, std::string_view question,
                          const engine::Color& nameColour, std::string_view answer);
    // Writes one answer into both grids; `shown` is 1 when it is not empty.
    void SetChoice(int index, std::string_view text, int& shown);
    void ChangeSize(int count);
    void hideChoises();
    void ShowPreviousButton(bool show);
    // The box never shows a Next button: a tap on an answer is Next.
    void ShowNextButton(bool /*show*/) {}

    void OnOptionSelected(int index);
    void ASelected() { Selected(0); }
    void BSelected() { Selected(1); }
    void CSelected() { Selected(2); }
    void DSelected() { Selected(3); }
    bool IsOptionSelected(int index) const;
    bool IsAnyOptionSelected() const;
    int SelectedOption() const;
    std::string SelectedLetter() const;
    void ResetSelection();

    void OnPreviousClicked() { previousClicked = true; }
    void OnNextClicked() { nextClicked = true; }
    bool WasPreviousClicked();
    bool WasNextClicked();

    // The answer's label in grid 1 or 2 (null when the answer has none).
    engine::Text* Label(int grid, int index) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Selected(int index);
    void ClearSelection();
    std::string AnswerText(int index) const;

    bool m_filledBeforeStart = false;
};
