// The two screens that close a level run: the level-finished screen after
// the level's notebook page, and the goodbye before the next run.

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"

namespace {

using engine::RectTransform;

// Shared layout for both closing screens, which differ only in title and text. The dark image sits
// on the root itself, and its alpha of 0.9 lets a little of the scene show through. NextButton
// puts the NextScreen component on the same root.
void BuildRunEndScreen(engine::GameObject& root, const char* title, const char* text) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    root.AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.15f, 0.25f, 0.9f));
    ui::Label(ui::Panel("Title", rect, {900, 70}, {0, 220}), {.text = title, .fontSize = 34});
    ui::Label(ui::Panel("Text", rect, {800, 240}, {0, 0}), {.text = text, .fontSize = 24});
    ui::NextButton(root, {420, -330});
}

void BuildFinishedTavikLevel(engine::GameObject& root) {
    BuildRunEndScreen(root, "Level finished",
                      "Well done for sticking with it.\n"
                      "Your notebook page is saved, so you can look back at it any time.\n"
                      "Try one of the ideas before you come back.");
}

void BuildGoodbye(engine::GameObject& root) {
    BuildRunEndScreen(root, "See you soon",
                      "Thank you for spending this time here.\n"
                      "Small steps count, even on the hard days.\n"
                      "The next level will be ready when you are.");
}

// Registers the builders at program start without running them. Everything in this file has
// internal linkage, so no other code can refer to it directly: the screens are reached by these
// two names alone, and the file has to be linked in for them to exist.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/FinishedTavikLevel", BuildFinishedTavikLevel);
    engine::Resources::RegisterTemplate("UI/Goodbye", BuildGoodbye);
    return true;
}();

}  // namespace
