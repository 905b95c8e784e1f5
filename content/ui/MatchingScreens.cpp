// The matching screens "UI/MatchGnats" (six fixed texts, each with its place
// to its right, and six draggable names in a column on the left) and
// "UI/MatchMultipleLessons" (a question, two targets and two columns of
// phrases made from "UI/LessonPhrase"). Laid out in the 1024 x 768 design
// space, everything anchored at the screen's centre.

#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/matching/MatchGnatsScreen.h"
#include "game/exercises/matching/MatchMultipleLessons.h"
#include "game/screens/DragObject.h"

namespace {

using engine::RectTransform;

// Also sets the height of the gnats screen's columns: six rows run from y = 250 down to -200. A
// seventh would land at -290, close to the Next button at -340.
constexpr int kPairs = 6;
constexpr float kRowHeight = 90;

// Something the pointer looks through, to drop on.
RectTransform* Target(const std::string& name, RectTransform* parent, engine::Vector2 size,
                      engine::Vector2 at) {
    RectTransform* rect = ui::Panel(name, parent, size, at);
    rect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    return rect;
}

// Returns the drag component, since that is what the gnats screen keeps. The label is 10 narrower
// and 6 lower than the box: for a size of 170 by 44 it is 160 by 38.
DragObject* Draggable(const std::string& name, RectTransform* parent, engine::Vector2 size,
                      engine::Vector2 at, int fontSize) {
    RectTransform* rect = ui::Panel(name, parent, size, at);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* drag = rect->gameObject()->AddComponent<DragObject>();
    ui::Label(ui::Panel("Text", rect, size - engine::Vector2(10, 6)), {.fontSize = fontSize});
    return drag;
}

// One pass of the loop makes a full row and adds one entry to each of the three lists, so equal
// indexes mean the same row, not necessarily a matching pair. The descriptions and names are
// created without text.
void BuildMatchGnats(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* match = root.AddComponent<MatchGnatsScreen>();
    ui::Label(ui::Panel("Title", rect, {900, 50}, {0, 340}),
              {.text = "Glisse chaque Gnat à côté de ce qui le décrit.", .fontSize = 22});
    for (int i = 0; i < kPairs; ++i) {
        // Rows go down from 250 in steps of 90: the third, i = 2, is at 250 - 180 = 70.
        const float y = 250.f - kRowHeight * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        match->descriptions.emplace_back(
            ui::Label(ui::Panel("Description" + n, rect, {460, 80}, {30, y}), {.fontSize = 14}));
        match->snapPoints.emplace_back(Target("Place" + n, rect, {180, 50}, {370, y}));
        match->dragAndDrops.emplace_back(Draggable("Gnat" + n, rect, {170, 44}, {-400, y}, 16));
    }
    // Here the screen keeps the button's object, so showing it later needs no step through a
    // component.
    match->nextButton = ui::NextButton(root, {420, -340});
    match->nextButton->SetActive(false);
}

// Lays out the fixed parts. The phrases are not created here; the two spawners just mark where
// their columns belong.
void BuildMatchMultipleLessons(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1024, 768});
    auto* lessons = root.AddComponent<MatchMultipleLessons>();
    lessons->questionText =
        ui::Label(ui::Panel("Question", rect, {900, 60}, {0, 320}), {.fontSize = 22});
    // A small element without an image, so there is nothing to see. The columns stand 280 apart,
    // which leaves 20 between phrases 260 wide.
    lessons->leftSpawner = ui::Panel("LeftPhrases", rect, {10, 10}, {-370, 200});
    lessons->rightSpawner = ui::Panel("RightPhrases", rect, {10, 10}, {-90, 200});
    ui::Label(ui::Panel("RelateHeading", rect, {300, 40}, {340, 230}),
              {.text = "Quel est le lien avec ta vie ?"});
    // A phrase of 260 by 90 fits this target of 270 by 90. In both pairs the heading is 70 above
    // its target: 230 over 160, and 40 over -30.
    lessons->howDoesItRelate = Target("HowDoesItRelate", rect, {270, 90}, {340, 160});
    ui::Label(ui::Panel("MessageHeading", rect, {300, 40}, {340, 40}),
              {.text = "Quel est le message ?"});
    lessons->whatsTheMessage = Target("WhatsTheMessage", rect, {270, 90}, {340, -30});
    lessons->nextButton = ui::NextButton(root, {420, -340});
    lessons->nextButton->SetActive(false);
}

// The root itself is the thing to drag, unlike in Draggable, which makes a child for it. The label
// is again a child named "Text", so both kinds are built alike inside.
void BuildLessonPhrase(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({260, 90});
    root.AddComponent<engine::Image>();
    root.AddComponent<DragObject>();
    ui::Label(ui::Panel("Text", rect, {250, 84}), {.fontSize = 13});
}

// The builders are private to this unit and are reached by these names alone, so renaming a
// template means changing its users too.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/MatchGnats", BuildMatchGnats);
    engine::Resources::RegisterTemplate("UI/MatchMultipleLessons", BuildMatchMultipleLessons);
    engine::Resources::RegisterTemplate("UI/LessonPhrase", BuildLessonPhrase);
    return true;
}();

}  // namespace
