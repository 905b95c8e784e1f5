// The BLINC letters minigame as the level 3 guide opens it: letters dragged
// onto the places named like them, their tips while held, and the Next
// button that hands the player back to the guide.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "engine/core/Screen.h"
#include "game/exercises/L3DragAndDropBlinc.h"
#include "game/exercises/L3DragAndDropBlinc_DragHandler.h"
#include "game/exercises/L3DragAndDropBlinc_Inventory.h"
#include "game/exercises/L3DragAndDropBlinc_Item.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class BlincTest : public ExerciseTest {
protected:
    // The guide's choice at L3GuideScene35, answered "A) Let me try.".
    void Open() {
        AtLevel(3);
        Global::CurrentInteractNPC() = "Guide";
        Global::TempTalkCharacter = "Guide";
        ASSERT_TRUE(reader->GeneralReadFromXML(engine::Resources::LoadText("LevelData/Level 3/guide_3")));
        runner->SetEnabled(true);
        runner->SetCurrentDialogue("L3GuideScene35");
        Step();
        engine::InputDriver::TapKey(engine::KeyCode::A);
        Step(2);
        PressRight();
        game = GameObject::Find("L3DragAndDropBlinc");
        ASSERT_NE(game, nullptr);
        manager = game->GetComponent<L3DragAndDropBlinc_Inventory>();
    }
    void SetUp() override {
        ExerciseTest::SetUp();
        Open();
    }

    // The letter and the place of a name: the letter is the one with a drag handler.
    GameObject* Letter(const std::string& name) const {
        for (auto* handler : game->GetComponentsInChildren<L3DragAndDropBlinc_DragHandler>(true))
            if (handler->gameObject()->name() == name) return handler->gameObject();
        return nullptr;
    }
    GameObject* Place(const std::string& name) const {
        for (auto* place : game->GetComponentsInChildren<L3DragAndDropBlinc_Item>(true))
            if (place->gameObject()->name() == name) return place->gameObject();
        return nullptr;
    }
    static Vector2 Centre(GameObject* o) { return engine::RectTransform::Of(o)->ScreenCenter(); }

    void Carry(GameObject* letter, Vector2 to) {
        Step(engine::UiDriver::Drag(Centre(letter), to, 4) + 1);
    }
    std::string Tip() const {
        return game->transform()->Find("TipText")->gameObject()->GetComponent<engine::Text>()->text();
    }
    bool NextShows() const { return manager->oNextButton->activeSelf(); }

    GameObject* game = nullptr;
    L3DragAndDropBlinc_Inventory* manager = nullptr;
};

TEST_F(BlincTest, FiveLettersPlacedShowNextWhichHandsBackAtL3GuideScene36) {
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
    const char* letters[] = {"B", "L", "I", "N", "C"};
    for (const char* name : letters) {
        EXPECT_FALSE(NextShows()) << name;
        Carry(Letter(name), Centre(Place(name)));
        EXPECT_EQ(Letter(name)->transform()->parent()->gameObject(), Place(name)) << name;
    }
    EXPECT_EQ(manager->nItems, 5);
    Step();
    ASSERT_TRUE(NextShows());
    Step(2);
    EXPECT_TRUE(NextShows()) << "the button stays";

    Step(engine::UiDriver::Click(*manager->oNextButton->GetComponent<engine::Button>()) + 1);
    EXPECT_FALSE(game->activeSelf());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L3GuideScene36");
    Step();
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText).rfind("Well done.", 0), 0u);

    // The instance is kept but inactive, so the next request makes a fresh one.
    runner->SetCurrentDialogue("L3GuideScene35");
    Step();
    engine::InputDriver::TapKey(engine::KeyCode::A);
    Step(2);
    PressRight();
    GameObject* fresh = GameObject::Find("L3DragAndDropBlinc");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
    EXPECT_EQ(fresh->GetComponent<L3DragAndDropBlinc_Inventory>()->nItems, 0);
}

// A letter dropped on another letter's place, on a full place or beside
// every place goes back to where its drag began, and nothing is counted.
TEST_F(BlincTest, ALetterOffItsOwnPlaceGoesBackAndCountsNothing) {
    Carry(Letter("L"), Centre(Place("L")));
    ASSERT_EQ(manager->nItems, 1);
    struct Case {
        const char* letter;
        const char* onto;  // null: beside every place
    };
    for (const Case& c : {Case{"B", "L"}, Case{"B", "I"}, Case{"N", nullptr}}) {
        GameObject* letter = Letter(c.letter);
        const engine::Vector3 before = letter->transform()->position();
        Carry(letter, c.onto ? Centre(Place(c.onto)) : Vector2(60, 700));
        EXPECT_EQ(letter->transform()->position(), before) << c.letter;
        EXPECT_NE(letter->transform()->parent()->gameObject()->name(), c.letter);
        EXPECT_EQ(manager->nItems, 1) << c.letter;
    }
    EXPECT_EQ(Place("I")->transform()->childCount(), 0);
    EXPECT_EQ(Place("L")->transform()->childCount(), 1);
}

TEST_F(BlincTest, TheTipShowsOnlyWhileALetterIsHeld) {
    EXPECT_EQ(Tip(), "");
    GameObject* letter = Letter("I");
    const int frames = engine::UiDriver::Drag(Centre(letter), Vector2(60, 700), 4);
    Step(3);
    EXPECT_EQ(Tip(), "Montre de l’intérêt (si ce n’est pas le cas, fais au moins semblant).");
    Step(frames);
    EXPECT_EQ(Tip(), "");
}

TEST_F(BlincTest, APlacedLetterDraggedAgainStaysWhereReleasedOnItsPlace) {
    GameObject* letter = Letter("C");
    Carry(letter, Centre(Place("C")));
    ASSERT_EQ(manager->nItems, 1);
    Carry(letter, Vector2(100, 120));
    EXPECT_EQ(letter->transform()->parent()->gameObject(), Place("C"));
    EXPECT_EQ(Centre(letter), Vector2(100, 120));
    EXPECT_EQ(manager->nItems, 1);
}

// The older drawn version of the game, switched on by hand: the same drag
// rules and the same way back to the guide.
class DrawnBlincTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        engine::Screen::SetSize(1024, 768);
        AtLevel(3);
        Global::CurrentInteractNPC() = "Guide";
        ASSERT_TRUE(reader->GeneralReadFromXML(engine::Resources::LoadText("LevelData/Level 3/guide_3")));
        drawn = levels[2]->AddComponent<L3DragAndDropBlinc>();
        Step();
    }
    // The GUI's space runs top-down; the pointer's bottom-up.
    static Vector2 OnScreen(Vector2 gui) { return {gui.x, 768.f - gui.y}; }
    Vector2 LetterCentre(int letter) const {
        const engine::Vector2 at = drawn->m_letters[std::size_t(letter)].position;
        return OnScreen(at + Vector2(20, 25));
    }
    // The middle of place `place` in the row.
    static Vector2 PlaceCentre(int place) { return OnScreen({390.f + 70.f * float(place), 385.f}); }
    void Carry(int letter, Vector2 to) { Step(engine::InputDriver::Drag(LetterCentre(letter), to, 4) + 1); }

    L3DragAndDropBlinc* drawn = nullptr;
};

TEST_F(DrawnBlincTest, LettersGoOnlyToTheirOwnPlacesAndNextHandsBack) {
    const Vector2 before = drawn->m_letters[0].position;
    Carry(0, PlaceCentre(1));
    EXPECT_FALSE(drawn->m_letters[0].placed);
    EXPECT_EQ(drawn->m_letters[0].position, before);

    engine::InputDriver::MoveMouse(LetterCentre(2));
    Step(2);
    EXPECT_EQ(drawn->m_sHoverText, "Montre de l’intérêt (si ce n’est pas le cas, fais au moins semblant).");

    for (int letter = 0; letter < 5; ++letter) Carry(letter, PlaceCentre(letter));
    for (const auto& letter : drawn->m_letters) EXPECT_TRUE(letter.placed);
    runner->SetEnabled(false);
    engine::InputDriver::Click(OnScreen({924, 713}));
    Step(3);
    EXPECT_FALSE(drawn->IsEnabled());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L3GuideScene36");
}

}  // namespace
