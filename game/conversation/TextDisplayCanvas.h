#pragma once
// The one dialogue canvas of the game (keep-first): the statement boxes, the
// choice box, a self-hiding tooltip box, a title line, the help overlay and
// the cutscene panel; every screen of the game is opened under it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class StatementBox;
class MultiChoiceBox;
class TooltipBox;
namespace engine {
class Text;
}

class TextDisplayCanvas : public engine::Component {
public:
    // The first canvas that started; every caller goes through it.
    static inline engine::Ref<TextDisplayCanvas> instance;

    engine::Ref<StatementBox> statementBox;
    engine::Ref<StatementBox> largeStatementBox;
    engine::Ref<MultiChoiceBox> multiChoiceBox;
    engine::Ref<TooltipBox> toolTipBox;
    engine::Ref<engine::Text> title;
    // Carries the help overlay component `HelpCanvas`.
    engine::Ref<engine::GameObject> help;
    // Carries the cutscene panel component `CutSceneCanvas`.
    engine::Ref<engine::GameObject> cutSceneCanvas;

    std::string lastText;
    engine::Ref<StatementBox> box;

    // True while a statement box or the choice box shows: the player cannot
    // walk then. Read from the boxes themselves, so hiding one box does not
    // free the player while another still shows.
    bool textShowing() const;

    // A new instance of the screen template "UI/" + name under the canvas,
    // or null (logged) when there is none. The caller owns and destroys it.
    engine::GameObject* ShowPrefab(std::string_view name);
    // Call on every frame the tooltip is to stay.
    void ShowTooltip(std::string_view text);
    void ShowHelp();
    void CloseHelp();
    void ShowCutSceneCanvas(int pageNumber);
    void HideCutSceneCanvas();
    void ShowTitle(std::string_view text);

    StatementBox* ShowStatementBox(std::string_view speakerName, std::string_view statement,
                                   const engine::Color& nameColour, bool previousButton,
                                   bool nextButton);
    // The large box for texts of five lines or more.
    StatementBox* GetStatementBox(std::string_view statement) const;
    void HideStatement();
    void HideMultiChoice();
    void HideDialogue();

protected:
    void Awake() override;
};
