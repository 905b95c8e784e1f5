// The notebook page templates "UI/L1Notebook".."UI/L7Notebook": for each
// block of the level its heading, then the page's display texts (what the
// exercises gave), its entry fields (the player's own words) and pictures.
// The saved pages show the same templates read-only.

#include <array>
#include <string>
#include <vector>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/notebook/CanvasNotebook.h"
#include "game/state/Global.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

struct PageLayout {
    std::vector<int> blocks;  // headed on the page, in block order
    int texts = 0;
    int fields = 0;
    int images = 0;
};

// Level n's blocks (0-1, 2-3, 4-6, 7-9, 10-11, 12-14, 15) and what the pages fill.
const std::array<PageLayout, 7> kPages{{
    {{0, 1}, 1, 3, 0},
    {{2, 3}, 1, 3, 0},
    {{4, 5, 6}, 3, 0, 0},
    {{7, 8, 9}, 2, 5, 0},
    {{10, 11}, 1, 3, 0},
    {{12, 13, 14}, 5, 3, 0},
    {{15}, 0, 0, 1},
}};

void BuildPage(engine::GameObject& root, int level) {
    const PageLayout& layout = kPages[level - 1];
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    root.AddComponent<engine::Image>();
    auto* page = root.AddComponent<CanvasNotebook>();
    ui::Label(ui::Panel("Title", rect, {900, 50}, {0, 340}),
              {.text = "Mon cahier de notes", .fontSize = 26});

    const std::vector<std::string> headings = Global::DefaultQuestionNames();
    float y = 280;
    for (int block : layout.blocks) {
        ui::Label(ui::Panel("Heading" + std::to_string(block), rect, {440, 30}, {-250, y}),
                  {.text = headings[block], .fontSize = 18});
        y -= 36;
    }
    // Display texts down the left half, entry fields and pictures down the right.
    for (int i = 0; i < layout.texts; ++i) {
        const float height = layout.texts == 1 ? 300.f : 480.f / layout.texts;
        page->ChangeableText.emplace_back(ui::Label(ui::Panel(
            "Text" + std::to_string(i), rect, {440, height - 8}, {-250, 120 - i * height})));
    }
    for (int i = 0; i < layout.fields; ++i) {
        RectTransform* f =
            ui::Panel("Field" + std::to_string(i), rect, {420, 40}, {250, 200.f - 60 * i});
        f->gameObject()->AddComponent<engine::Image>();
        auto* field = f->gameObject()->AddComponent<engine::InputField>();
        field->SetTextComponent(ui::Label(ui::Panel("Text", f, {410, 36})));
        field->SetPlaceholder(ui::Label(ui::Panel("Placeholder", f, {410, 36}),
                                        {.text = "Click here to enter text"}));
        page->fields.emplace_back(field);
    }
    for (int i = 0; i < layout.images; ++i) {
        page->images.emplace_back(ui::Panel("Image" + std::to_string(i), rect, {256, 256}, {200, 0})
                                      ->gameObject()
                                      ->AddComponent<engine::Image>());
    }
    ui::NextButton(root, {420, -330});
}

const bool s_registered = [] {
    for (int level = 1; level <= 7; ++level) {
        engine::Resources::RegisterTemplate(
            "UI/L" + std::to_string(level) + "Notebook",
            [level](engine::GameObject& root) { BuildPage(root, level); });
    }
    return true;
}();

}  // namespace
