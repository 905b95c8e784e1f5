// The BLINC letters minigame "L3DragAndDropBlinc": the word's five letters
// in a tray, a row of places named like them, the tip text and the Next
// button that shows once every letter is placed. It is a resource at the top
// of the resource tree and lies over the level's screens.

#include <array>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/exercises/L3DragAndDropBlinc_Canvas.h"
#include "game/exercises/L3DragAndDropBlinc_DragHandler.h"
#include "game/exercises/L3DragAndDropBlinc_Inventory.h"
#include "game/exercises/L3DragAndDropBlinc_Item.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// The order here is the order of the places from left to right, and each index also picks the
// letter's start in the tray. Both tables need the same length.
constexpr std::array<const char*, 5> kLetters{"B", "L", "I", "N", "C"};
// The tray mixes the letters up, so that each one has to be carried over.
constexpr std::array<Vector2, 5> kTray{{{-80, -150}, {160, -130}, {-240, -140}, {240, -160}, {40, -170}}};
// Measured from one place to the next: with places 100 wide, 20 stays free between neighbours.
constexpr float kPlaceGap = 120.f;
constexpr Vector2 kPlaceSize{100, 110};
constexpr Vector2 kLetterSize{80, 90};

// Builds the screen on the given root, whose inventory component serves as manager for the places
// and the Next button. A place and its letter get the same name under the same canvas, so a lookup
// by name alone cannot tell the two apart; their components can.
void BuildBlinc(engine::GameObject& root) {
    RectTransform* canvas = RectTransform::Of(&root);
    canvas->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    root.AddComponent<engine::Canvas>()->SetSortingOrder(20);
    root.AddComponent<L3DragAndDropBlinc_Canvas>();
    auto* manager = root.AddComponent<L3DragAndDropBlinc_Inventory>();

    ui::Stretch(RectTransform::CreateElement("Background", canvas))
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(Color(0.12f, 0.1f, 0.16f, 0.85f));
    ui::Label(ui::Panel("Title", canvas, {900, 60}, {0, 300}),
              {.text = "Place each letter of BLINC on its spot.", .fontSize = 30, .colour = Color::White()});
    // Made without a text and before the letters, because each drag handler below is given this
    // same label.
    engine::Text* tip = ui::Label(ui::Panel("TipText", canvas, {900, 90}, {0, -280}),
                                  {.fontSize = 26, .colour = Color::White()});

    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        // Subtracting 2, the middle index, centres the row: "B" at index 0 lands at x = -240, "I"
        // at 0 and "C" at 240.
        const Vector2 at{(float(i) - 2.f) * kPlaceGap, 80};
        RectTransform* place = ui::Panel(kLetters[i], canvas, kPlaceSize, at);
        place->gameObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.25f));
        // The place points at the root object, not at the inventory component that sits on it.
        place->gameObject()->AddComponent<L3DragAndDropBlinc_Item>()->oMinigameManager = &root;
        // The hint is a sibling of the place, not its child, so its position adds the place's own:
        // y = 80 + 75 = 155.
        ui::Label(ui::Panel("Hint", canvas, {kPlaceSize.x, 30}, at + Vector2(0, 75)),
                  {.text = std::string(kLetters[i]), .fontSize = 20, .colour = Color(1, 1, 1, 0.6f)});
    }
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        // The letter starts at its tray spot, away from its place: "B" begins at (-80, -150) while
        // its place is at (-240, 80).
        RectTransform* letter = ui::Panel(kLetters[i], canvas, kLetterSize, kTray[i]);
        letter->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.95f, 0.75f, 0.3f, 1));
        letter->gameObject()->AddComponent<engine::CanvasGroup>();
        letter->gameObject()->AddComponent<L3DragAndDropBlinc_DragHandler>()->oText = tip;
        ui::Label(ui::Stretch(RectTransform::CreateElement("Text", letter)),
                  {.text = std::string(kLetters[i]), .fontSize = 48});
    }

    RectTransform* next = ui::Panel("NextButton", canvas, {140, 56}, {400, -330});
    engine::Button* button = ui::Button(next, Color(0.18f, 0.55f, 0.34f, 1));
    ui::Label(ui::Panel("Text", next, {130, 50}), {.text = "Next", .fontSize = 26, .colour = Color::White()});
    // The lambda holds a plain pointer, so the manager must still exist when the button is
    // clicked; both belong to this one screen.
    button->onClick.AddListener(*manager, [manager] { manager->NextButton(); });
    // The manager gets the button's object before it is hidden, and so can reach it without a
    // search.
    manager->oNextButton = next->gameObject();
    next->gameObject()->SetActive(false);
}

// The builder is local to this unit, so registering it is the one way in. The constant exists so
// that its initialiser runs the registration along with the program's other statics.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("L3DragAndDropBlinc", BuildBlinc);
    return true;
}();

}  // namespace
