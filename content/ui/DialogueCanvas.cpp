// The dialogue canvas: two statement boxes, the choice box with its two
// answer grids, the tooltip box, the title line, and the places of the help
// overlay and the cutscene panel. Laid out on a 1024 x 768 screen; the guide
// scene makes it from the template "DynamicUI/DialogueCanvas".

#include <string>

#include "content/ui/CutScenePanel.h"
#include "content/ui/PlayerScreens.h"
#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/TooltipBox.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The labels of the dialogue boxes take the pointer.
ui::LabelStyle Boxed(int fontSize) {
    // Fields not named here keep the defaults of LabelStyle.
    return {.fontSize = fontSize, .hitsPointer = true};
}

// Both statement boxes come from here and differ in name and height. The name line hangs from the
// top edge and the text takes what is left above the buttons. At height 220 the name starts at 180
// and the text runs from 60 to 170; at 420 they are 380 and 60 to 370.
StatementBox* MakeStatementBox(const std::string& name, RectTransform* canvas, float height) {
    RectTransform* rect = ui::PanelAt(name, canvas, 40, 20, 944, height);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* box = rect->gameObject()->AddComponent<StatementBox>();
    box->characterName =
        ui::Label(ui::PanelAt("CharacterName", rect, 30, height - 40, 600, 30), Boxed(18));
    box->dialogueText =
        ui::Label(ui::PanelAt("DialogueText", rect, 30, 60, 880, height - 110), Boxed(16));
    box->previousButton = ui::Button(ui::PanelAt("PreviousButton", rect, 20, 10, 60, 40));
    // Mirrors the previous button: 864 + 60 = 924, which is 20 short of the box's width of 944,
    // just as the other starts at 20.
    box->nextButton = ui::Button(ui::PanelAt("NextButton", rect, 864, 10, 60, 40));
    return box;
}

// Answers are created at the same 0, 0 spot, so their final places are up to the layout group on
// the grid.
engine::GameObject* MakeAnswer(const std::string& name, RectTransform* grid) {
    RectTransform* rect = ui::PanelAt(name, grid, 0, 0, 400, 52);
    rect->gameObject()->AddComponent<engine::Image>();
    rect->gameObject()->AddComponent<engine::Button>();
    ui::Label(ui::PanelAt("Label", rect, 10, 6, 380, 40), Boxed(16))
        ->SetColor(engine::Color::White());
    return rect->gameObject();
}

// The box is stacked in bands by height: buttons from 10 to 50, the answer grids from 60 to 190,
// and the picture with the name and text from 200 to 360. Changing one band means moving its
// neighbours.
MultiChoiceBox* MakeChoiceBox(RectTransform* canvas) {
    RectTransform* rect = ui::PanelAt("MultiChoiceBox", canvas, 40, 20, 944, 360);
    auto* box = rect->gameObject()->AddComponent<MultiChoiceBox>();
    box->dialogueImage =
        ui::PanelAt("Panel", rect, 0, 200, 944, 160)->gameObject()->AddComponent<engine::Image>();
    box->characterName = ui::Label(ui::PanelAt("CharacterName", rect, 30, 320, 600, 30), Boxed(18));
    box->dialogueText = ui::Label(ui::PanelAt("DialogueText", rect, 30, 210, 880, 100), Boxed(16));
    box->previousButton = ui::Button(ui::PanelAt("PreviousButton", rect, 20, 10, 60, 40));
    box->nextButton = ui::Button(ui::PanelAt("NextButton", rect, 864, 10, 60, 40));

    RectTransform* main = ui::PanelAt("GridMain", rect, 100, 60, 744, 130);
    box->gridLayoutMain = main->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Grid1 is 104 high, room for two rows of answers 52 high; Grid2 has room for one.
    RectTransform* grid1 = ui::PanelAt("Grid1", main, 0, 0, 744, 104);
    RectTransform* grid2 = ui::PanelAt("Grid2", main, 0, 0, 744, 52);
    box->gridLayout1 = grid1->gameObject()->AddComponent<engine::GridLayoutGroup>();
    box->gridLayout2 = grid2->gameObject()->AddComponent<engine::GridLayoutGroup>();
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // The names repeat in both grids, so "AnswerA" is not unique within the box; choices1 and
        // choices2 keep the two sets apart by index, 0 for A to 3 for D.
        box->choices1[i] = MakeAnswer(std::string("Answer") + letters[i], grid1);
        box->choices2[i] = MakeAnswer(std::string("Answer") + letters[i], grid2);
    }
    box->selectedColour = engine::Color(1, 0.8f, 0, 1);
    return box;
}

const bool s_registered = [] {
    // Builds the whole tree on the new root. The TextDisplayCanvas component gathers the boxes,
    // the title and the overlays, so that other code can reach them through it, hidden or not.
    engine::Resources::RegisterTemplate("DynamicUI/DialogueCanvas", [](engine::GameObject& root) {
        // The instance goes by this name, not by the template's path.
        root.SetName("TextDisplayCanvas");
        RectTransform* canvasRect = RectTransform::Of(&root);
        root.AddComponent<engine::Canvas>();
        auto* canvas = root.AddComponent<TextDisplayCanvas>();
        // The two statement boxes and the choice box share the corner 40, 20, so they would cover
        // one another if shown together.
        canvas->statementBox = MakeStatementBox("StatementBox", canvasRect, 220);
        canvas->largeStatementBox = MakeStatementBox("LargeStatementBox", canvasRect, 420);
        canvas->multiChoiceBox = MakeChoiceBox(canvasRect);

        // Centred across the screen: (1024 - 400) / 2 = 312. The title, 600 wide, starts at 212 by
        // the same sum. Their heights overlap, 680 to 740 and 700 to 750.
        RectTransform* tooltip = ui::PanelAt("ToolTipBox", canvasRect, 312, 680, 400, 60);
        auto* tooltipBox = tooltip->gameObject()->AddComponent<TooltipBox>();
        tooltipBox->toolTipText =
            ui::Label(ui::PanelAt("ToolTipText", tooltip, 10, 10, 380, 40), Boxed(16));
        canvas->toolTipBox = tooltipBox;

        canvas->title = ui::Label(ui::PanelAt("Title", canvasRect, 212, 700, 600, 50), Boxed(25));
        canvas->title->gameObject()->SetActive(false);
        engine::GameObject* help = ui::PanelAt("Help", canvasRect, 0, 0, 1024, 768)->gameObject();
        // The help overlay is hidden here after it is built, while BuildCutScenePanel hides its
        // own object at its end.
        BuildHelpOverlay(*help);
        help->SetActive(false);
        canvas->help = help;
        canvas->cutSceneCanvas =
            ui::PanelAt("CutScenePanel", canvasRect, 0, 0, 1024, 768)->gameObject();
        // The builder takes a reference through the field, so the field must be set first.
        BuildCutScenePanel(*canvas->cutSceneCanvas);

        // Nothing shows until a conversation or a hint asks for it.
        canvas->statementBox->gameObject()->SetActive(false);
        canvas->largeStatementBox->gameObject()->SetActive(false);
        canvas->multiChoiceBox->gameObject()->SetActive(false);
        tooltip->gameObject()->SetActive(false);
    });
    return true;
}();

}  // namespace
