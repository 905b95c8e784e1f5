/*
 * Builds the cutscene picture panel on the object it is given and hands its parts to one
 * CutSceneCanvas component there. That component holds the background, the panel, the picture's
 * image and the sprites in story order, and its Close method answers the close button. The
 * picture's image gets no sprite while the panel is built.
 */
#include "content/ui/CutScenePanel.h"

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/CutSceneCanvas.h"

void BuildCutScenePanel(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Of(&root);
    auto* pictures = root.AddComponent<CutSceneCanvas>();
    pictures->background = ui::Stretch(ui::Panel("Background", rect, {0, 0}))
                               ->gameObject()
                               ->AddComponent<engine::Image>();
    engine::RectTransform* panel = ui::Panel("Panel", rect, {800, 600});
    panel->gameObject()->AddComponent<engine::Image>();
    pictures->panel = panel;
    pictures->image = ui::Panel("Picture", panel, {760, 500}, {0, 30})->gameObject()->AddComponent<engine::Image>();
    // The guardian's story at level 1, in the order of its scenes.
    for (int i = 1; i <= 4; ++i) {
        // Names count from 1 but the list from 0, so scenes[0] is "guardian_1". The size equals
        // the picture element's 760 by 500, which keeps the proportions.
        auto texture = engine::Texture::Register("UI/CutScenes/guardian_" + std::to_string(i), 760, 500);
        pictures->scenes.push_back(engine::Sprite::Create(texture, {0, 0, 760, 500}, {0.5f, 0.5f}));
    }
    engine::RectTransform* close = ui::Panel("Close", panel, {120, 50}, {0, -260});
    ui::Label(ui::Panel("Text", close, {110, 40}), {.text = "Close"});
    ui::Button(close)->onClick.AddListener(*pictures, [pictures] { pictures->Close(); });
    root.SetActive(false);
}
