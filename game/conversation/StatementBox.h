#pragma once
// A statement box of the dialogue canvas: the speaker's name, the statement
// and the Previous and Next buttons, whose clicks the runner polls.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StatementBox : public engine::Component {
public:
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> characterName;
    engine::Ref<engine::Text> dialogueText;

    // Set by a click, cleared by whoever acts on it.
    bool previousClicked = false;
    bool nextClicked = false;

    // Writes name, colour and statement and shows the box.
    void SetStatementData(std::string_view name, std::string_view statement,
                          const engine::Color& nameColour);
    void ShowPreviousButton(bool show);
    void ShowNextButton(bool show);
    void OnPreviousClicked() { previousClicked = true; }
    void OnNextClicked() { nextClicked = true; }
    bool WasPreviousClicked();
    bool WasNextClicked();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    bool m_filledBeforeStart = false;
};
