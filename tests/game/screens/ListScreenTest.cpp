// The shared word list: picking words up (one at a time in the whole game),
// snapping them onto slots, the descriptions and the chosen words.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Text.h"
#include "game/screens/CommonListCode.h"
#include "game/screens/DragObject.h"
#include "game/screens/ListScreen.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;

// Each test opens a real screen through LoadMenu and drives it with simulated pointer input. Word,
// Slot, Drag and Description read straight through `list`, so they may be called only after Open
// has built a screen.
class ListScreenTest : public ScreenTest {
protected:
    ListScreen* Open(const std::vector<std::string>& words,
                     const std::vector<std::string>& descriptions) {
        // A null first argument asks LoadMenu to build a new screen. The empty last argument
        // leaves the descriptions to SetupDescriptions below, which lets a test pass a list whose
        // length does not match the words. The Step then runs one frame before positions are read.
        screen = CommonListCode::LoadMenu(nullptr, "Pick", words, {});
        list = screen ? screen->GetComponent<ListScreen>() : nullptr;
        if (list) list->SetupDescriptions(descriptions);
        Step();
        return list;
    }
    engine::RectTransform* Word(int i) const { return list->dragAndDrops[i].Get(); }
    engine::RectTransform* Slot(int i) const { return list->snapPoints[i].Get(); }
    DragObject* Drag(int i) const { return Word(i)->GetComponent<DragObject>(); }
    std::string Description() const { return list->description->text(); }
    // Drops word i with its pivot `off` away from slot s.
    void DropNear(int i, int s, Vector2 off = {0, 0}) {
        // OnScreen turns anchored positions into screen pixels by adding (512, 384), so an
        // anchored (0, 0) is pressed at (512, 384). The press lands on the word's pivot, so the
        // pivot ends exactly `off` from the slot.
        DragMouse(OnScreen(Word(i)), OnScreen(Slot(s)) + off);
    }

    engine::GameObject* screen = nullptr;
    ListScreen* list = nullptr;
};

const std::vector<std::string> kThree{"Sleep", "Food", "Music"};
const std::vector<std::string> kThreeTexts{"sleeping", "eating", "listening"};

TEST_F(ListScreenTest, LaysTheWordsOutInTwoColumnsOfRows) {
    ASSERT_NE(Open({"a", "b", "c", "d", "e"}, {}), nullptr);
    ASSERT_EQ(list->dragAndDrops.size(), 5u);
    const Vector2 left = list->leftWordsSpawner->anchoredPosition();
    const Vector2 right = list->rightWordsSpawner->anchoredPosition();
    // Even indices go to the left column and odd ones to the right, with row i / 2 counted
    // downwards. Word 4 is therefore in the left column, two spacings below its spawner.
    const Vector2 expected[] = {left, right, left - Vector2(0, list->ySpacing),
                                right - Vector2(0, list->ySpacing),
                                left - Vector2(0, 2 * list->ySpacing)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Word(i)->anchoredPosition(), expected[i]) << i;
        EXPECT_EQ(Word(i)->transform()->parent(), screen->transform());
        EXPECT_EQ(Word(i)->gameObject()->GetComponentInChildren<engine::Text>()->text(),
                  std::string(1, static_cast<char>('a' + i)));
    }
}

TEST_F(ListScreenTest, LoadMenuBuildsOnceAndHandsTheScreenBack) {
    std::vector<std::string> asked;
    // Records the words it is asked about, so the test can check both the order and the number of
    // calls.
    auto describe = [&](std::string_view w) {
        asked.emplace_back(w);
        return "about " + std::string(w);
    };
    engine::GameObject* first = CommonListCode::LoadMenu(nullptr, "Title", kThree, describe);
    ASSERT_NE(first, nullptr);
    // Given an existing screen, LoadMenu returns it unchanged. `asked` is compared only after this
    // second call, so three entries also prove that the descriptions were not requested again.
    EXPECT_EQ(CommonListCode::LoadMenu(first, "Title", kThree, describe), first);
    auto* l = first->GetComponent<ListScreen>();
    EXPECT_EQ(l->title->text(), "Title");
    EXPECT_EQ(asked, kThree);
    EXPECT_EQ(*l->descriptions,
              (std::vector<std::string>{"about Sleep", "about Food", "about Music"}));

    // Without its template the screen cannot be instantiated. LoadMenu must then log the problem
    // and return null, which is why Open checks `screen` before using it.
    engine::Resources::UnregisterTemplate("UI/ListScreen");
    EXPECT_EQ(CommonListCode::LoadMenu(nullptr, "Title", kThree, describe), nullptr);
    EXPECT_TRUE(m_log.Contains("Couldn't find ListScreen"));
}

// The two results are separate because snapping and occupying a slot have different limits: at
// exactly 20 units a word does not snap, yet the slot counts as taken.
struct SnapCase {
    const char* name;
    Vector2 offset;  // from the slot, where the word is let go
    bool snaps;
    bool slotTaken;  // for readiness and for other words
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SnapCase. Failures then show the case name instead of raw bytes.
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class SnapDistanceTest : public ListScreenTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(SnapDistanceTest, SnapsOnlyStrictlyWithinTwentyUnits) {
    const SnapCase& c = GetParam();
    Open(kThree, kThreeTexts);
    DropNear(0, 0, c.offset);
    Step();
    EXPECT_EQ(Drag(0)->snapped, c.snaps);
    // A snapped word takes over the slot's exact position, while one that missed stays where it
    // was let go, at slot plus offset.
    EXPECT_EQ(Word(0)->anchoredPosition(),
              c.snaps ? Slot(0)->anchoredPosition() : Slot(0)->anchoredPosition() + c.offset);
    // Readiness follows occupation, not snapping. In the ExactlyTwenty case the list is ready and
    // the button shows, although GetChosenStrings is still empty.
    EXPECT_EQ(list->bReadyToContinue, c.slotTaken);
    EXPECT_EQ(list->nextButton->activeSelf(), c.slotTaken);
    EXPECT_EQ(list->GetChosenStrings(),
              c.snaps ? std::vector<std::string>{"Sleep"} : std::vector<std::string>{});

    // A second word dropped right on the slot is kept off it while it is taken.
    DropNear(1, 0);
    Step();
    // The second word lands at distance 0, so only the first word can keep it from snapping. It
    // snaps in the Outside case alone, where the first word lies 25 units away.
    EXPECT_EQ(Drag(1)->snapped, !c.slotTaken);
}

// The offset (12, 16) has length sqrt(144 + 256) = 20 with no rounding, so it tests the boundary
// itself. 19.9 and 25 lie on either side of it.
INSTANTIATE_TEST_SUITE_P(
    Distances, SnapDistanceTest,
    testing::Values(SnapCase{"OnTheSlot", {0, 0}, true, true},
                    SnapCase{"JustInside", {19.9f, 0}, true, true},
                    SnapCase{"ExactlyTwenty", {12, 16}, false, true},
                    SnapCase{"Outside", {0, 25}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListScreenTest, AWordOffItsSlotLosesItAndSnapsBackOnIt) {
    Open(kThree, kThreeTexts);
    DropNear(0, 2);
    ASSERT_TRUE(Drag(0)->snapped);
    // The target is a raw screen point, far from the slots, so the word's world x can be compared
    // with 900 directly.
    DragMouse(OnScreen(Word(0)), {900, 700});
    EXPECT_FALSE(Drag(0)->snapped);
    EXPECT_EQ(Word(0)->transform()->position().x, 900.f) << "it stays where it was dropped";
    // (3, -3) is about 4.2 units long, well inside the snap range. Snapping again also shows that
    // the word's earlier stay on slot 2 does not block its return.
    DropNear(0, 2, {3, -3});
    EXPECT_TRUE(Drag(0)->snapped);
    EXPECT_EQ(Word(0)->anchoredPosition(), Slot(2)->anchoredPosition());
}

TEST_F(ListScreenTest, ChosenWordsComeInListOrderNotSlotOrder) {
    Open(kThree, kThreeTexts);
    // Music is dropped first and on the lower slot, so both drop order and slot order would give
    // Music before Sleep. Only the order of the word list gives the expected result.
    DropNear(2, 0);
    DropNear(0, 3);
    EXPECT_EQ(list->GetChosenStrings(), (std::vector<std::string>{"Sleep", "Music"}));
}

TEST_F(ListScreenTest, ShowsTheDraggedWordsDescriptionUntilTheNextDrag) {
    Open(kThree, kThreeTexts);
    const std::string before = Description();
    // Press and move are scheduled on consecutive frames and Step(2) plays both, leaving the
    // button down. DragMouse would release it, and the description could not be read in mid-drag.
    const int frame = static_cast<int>(InputDriver::NextFrame());
    InputDriver::PressMouse(OnScreen(Word(1)), frame);
    InputDriver::MoveMouse({700, 300}, frame + 1);
    Step(2);
    EXPECT_TRUE(Drag(1)->IsDragging());
    EXPECT_EQ(Description(), "eating");
    InputDriver::ReleaseMouse({700, 300});
    Step(2);
    EXPECT_EQ(Description(), "eating");
    DropNear(2, 1);
    EXPECT_EQ(Description(), "listening");
    EXPECT_NE(before, "listening");
}

TEST_F(ListScreenTest, DescriptionsThatDoNotPairWithTheWordsAreNeverShown) {
    // Ten words against eleven texts: the counts differ by one, which is enough for the list to
    // drop the descriptions altogether.
    std::vector<std::string> words, texts;
    for (int i = 0; i < 10; ++i) words.push_back("w" + std::to_string(i));
    for (int i = 0; i < 11; ++i) texts.push_back("d" + std::to_string(i));
    Open(words, texts);
    const std::string before = Description();
    // Hidden by hand so that a change would be noticed. The drop makes the list ready, and a list
    // that still drove the button would switch it on.
    list->nextButton->SetActive(false);
    DropNear(0, 0);
    Step();
    EXPECT_TRUE(list->bReadyToContinue);
    EXPECT_EQ(Description(), before);
    EXPECT_FALSE(list->nextButton->activeSelf()) << "the button keeps the template's state";
}

TEST_F(ListScreenTest, AMousePressPicksUpOneWordAndNoOther) {
    Open(kThree, kThreeTexts);
    const Vector2 second = OnScreen(Word(1));
    const int frame = static_cast<int>(InputDriver::NextFrame());
    InputDriver::PressMouse(OnScreen(Word(0)), frame);
    // The pointer carries word 0 onto the place of word 1 with the button still down. Word 1 must
    // not join the drag, because dragOne is shared by all DragObjects and is already set.
    InputDriver::MoveMouse(second, frame + 1);
    Step(3);
    EXPECT_TRUE(Drag(0)->IsDragging());
    EXPECT_FALSE(Drag(1)->IsDragging());
    EXPECT_TRUE(DragObject::dragOne);
    EXPECT_EQ(Word(0)->transform()->position().x, second.x) << "the pivot follows the pointer";
    InputDriver::ReleaseMouse(second);
    Step();
    EXPECT_FALSE(DragObject::dragOne);
    EXPECT_FALSE(Drag(0)->IsDragging());
}

TEST_F(ListScreenTest, TwoFingersPickUpOneWordThatFollowsTheFirstTouch) {
    Open(kThree, kThreeTexts);
    InputDriver::BeginTouch(7, {100, 100});  // over nothing
    InputDriver::BeginTouch(8, OnScreen(Word(2)));
    // Finger 8 picks up word 2, but finger 7 touched first. The word therefore goes to (300, 150),
    // where finger 7 moves, and not to the finger that is on it.
    Step();
    InputDriver::BeginTouch(9, OnScreen(Word(0)));
    InputDriver::MoveTouch(7, {300, 150});
    Step();
    EXPECT_TRUE(Drag(2)->IsDragging());
    EXPECT_FALSE(Drag(0)->IsDragging()) << "no second word while one is held";
    EXPECT_EQ(Word(2)->transform()->position().x, 300.f);
    EXPECT_EQ(Word(2)->transform()->position().y, 150.f);
}

TEST_F(ListScreenTest, AWordThatCannotBeDraggedStaysPut) {
    Open(kThree, kThreeTexts);
    Drag(0)->dragable = false;
    const Vector2 at = Word(0)->anchoredPosition();
    DragMouse(OnScreen(Word(0)), OnScreen(Slot(0)));
    EXPECT_EQ(Word(0)->anchoredPosition(), at);
    // A refused drag must not set the shared flag either, or it would block the other words.
    EXPECT_FALSE(DragObject::dragOne);
}

TEST_F(ListScreenTest, AScreenClosedWhileAWordIsHeldLeavesLaterDragsFree) {
    Open(kThree, kThreeTexts);
    const int frame = static_cast<int>(InputDriver::NextFrame());
    InputDriver::PressMouse(OnScreen(Word(0)), frame);
    InputDriver::MoveMouse({600, 300}, frame + 1);
    Step(2);
    ASSERT_TRUE(DragObject::dragOne);
    // dragOne is static and outlives the screen. If destroying the held word left it set, no word
    // on a later screen could be picked up, which the second Open and drop check.
    engine::Destroy(screen);
    InputDriver::ReleaseMouse({600, 300});
    Step(2);
    EXPECT_FALSE(DragObject::dragOne);

    Open(kThree, kThreeTexts);
    DropNear(1, 0);
    EXPECT_EQ(list->GetChosenStrings(), (std::vector<std::string>{"Food"}));
}

TEST_F(ListScreenTest, SlotTestsOnAListNeverSetUpReportTheSlotFree) {
    // ShowPrefab creates the screen without LoadMenu, so the list has slots but was given no
    // words. The slot test must then answer true and log the problem instead of failing.
    engine::GameObject* bare = canvas->ShowPrefab("ListScreen");
    auto* l = bare->GetComponent<ListScreen>();
    EXPECT_TRUE(l->NoOneOccupiesThis(*l->snapPoints[0], nullptr));
    EXPECT_TRUE(m_log.Contains("List items have not been set up correctly."));
}

}  // namespace
