// The matching exercises, each switched on by its guide conversation: a name
// or phrase stays only where it belongs, Next shows once everything is
// matched, and the conversation resumes at the member's scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/exercises/matching/MatchGnatsScreen.h"
#include "game/exercises/matching/MatchMultipleLessons.h"
#include "game/exercises/matching/MatchingExercises.h"
#include "game/screens/DragObject.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;

// Drops z, so a place in the screen's layout can be handed to the mouse driver as a point and
// compared as a 2D vector.
engine::Vector2 At(const engine::Transform& t) {
    return {t.position().x, t.position().y};
}

// One row per member. The index ties the lists together: names[i] is the text on dragAndDrops[i],
// and that name belongs on snapPoints[i], so a row must list the names in item order.
struct MatchGnatsCase {
    const char* member;
    int level;
    const char* handOff;  // the guide scene whose Next opens it
    const char* next;     // the scene it resumes at
    std::vector<std::string> names;
    int quotedText;  // a fixed text the game quotes exactly, by index
    const char* quoted;
};

// GoogleTest finds this through the type's own namespace and prints the member for a failing case
// instead of the raw bytes of the struct. It has to stay in the same namespace as MatchGnatsCase.
void PrintTo(const MatchGnatsCase& c, std::ostream* os) {
    *os << c.member;
}

// Shared by the last two rows of kCases, which copy it. It must stay above them, because objects
// in one source file are initialised from top to bottom and a later definition would be copied
// before it was filled.
const std::vector<std::string> kByQuestion{"Catastrophe",  "Coupable",          "Déprimant",
                                           "Tout-ou-rien", "Liseur de pensées", "Perfectionniste"};

// The fixed tests below pick rows by index: row 0 for the wrong-place, nearer-place and shuffle
// tests, row 1 for the R key. A new row belongs at the end, or those tests change their member.
const MatchGnatsCase kCases[] = {
    {"L5DragDropWords",
     5,
     "L5GuideScene20",
     "L5GuideScene21",
     {"Coupable", "Perfectionniste", "Déprimant", "Catastrophe", "Tout-ou-rien",
      "Liseur de pensées"},
     3,
     "Perdre le sens des proportions.\n'« Nous avons perdu ce match, c’est la fin du monde! »'"},
    {"L5DragDropWords2", 5, "L5GuideScene21", "L5GuideScene22", kByQuestion, 0,
     "'Est-ce que j’accorde plus d'importance à cela qu’il en est réellement?'"},
    {"L6MatchingTextDragDrop", 6, "L6GuideScene12_1_1", "L6GuideScene12_2", kByQuestion, 0,
     "'« Est-ce que j’accorde plus d'importance à cela qu’il en est réellement? »'"},
};

class MatchGnatsTest : public ExerciseTest {
protected:
    // The member has to exist before the hand-off, which switches it on. The Step after it lets
    // the exercise put up its screen, and only then can the screen be looked up and its six names
    // counted.
    void Open(const MatchGnatsCase& c) {
        exercise = Add(c.level, c.member);
        ASSERT_NE(exercise, nullptr);
        HandOffFrom(c.level, c.handOff);
        Step();
        screen = Screen("MatchGnats");
        ASSERT_NE(screen, nullptr);
        match = screen->GetComponent<MatchGnatsScreen>();
        ASSERT_EQ(match->dragAndDrops.size(), 6u);
    }
    // Item(i) and Place(i) share an index on purpose: name i is right on place i and wrong on
    // another. Both return the live transform, so a later read sees where a drag has left the
    // name.
    engine::Transform& Item(int i) const { return *match->dragAndDrops[i]->transform(); }
    engine::Transform& Place(int i) const { return *match->snapPoints[i]->transform(); }
    std::string Name(int i) const {
        return match->dragAndDrops[i]->gameObject()->GetComponentInChildren<engine::Text>()->text();
    }
    // The start point is read at the moment of the call, so a name left on a wrong place by an
    // earlier drop is picked up from there. The Step lets the screen judge the drop before the
    // test looks.
    void Drop(int item, Vector2 to) {
        DragMouse(At(Item(item)), to);
        Step();
    }
    bool NextShown() const { return match->nextButton->activeSelf(); }

    engine::Component* exercise = nullptr;
    engine::GameObject* screen = nullptr;
    MatchGnatsScreen* match = nullptr;
};

class MatchGnatsByMemberTest : public MatchGnatsTest,
                               public testing::WithParamInterface<MatchGnatsCase> {};

TEST_P(MatchGnatsByMemberTest, EveryNameLocksOnItsOwnPlaceThenNextResumesTheConversation) {
    const MatchGnatsCase& c = GetParam();
    Open(c);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Name(i), c.names[i]) << i;
    EXPECT_EQ(match->descriptions[c.quotedText]->text(), c.quoted);

    // Next is checked before each drop, so the last pass proves that five placed names out of six
    // are not enough. A placed name must also stop being dragable, which is what locks it on its
    // place.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(NextShown()) << "before name " << i;
        Drop(i, At(Place(i)));
        EXPECT_FALSE(match->dragAndDrops[i]->dragable) << i;
        EXPECT_EQ(At(Item(i)), At(Place(i)));
    }
    // Drop has already stepped once after the sixth name. This further step gives the screen time
    // to see that nothing is left to place before the finished state is read.
    Step();
    EXPECT_TRUE(match->isFinished);
    EXPECT_TRUE(NextShown());

    PressRight();
    Step();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(Screen("MatchGnats"), nullptr);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), c.next);
    // The arrow press that meant Next must be used up by the exercise. Left in the global, it
    // could still be read as a press by the conversation that has just resumed.
    EXPECT_EQ(Global::arrowKey, "");
}

// GoogleTest builds the test names from this string and accepts only letters, digits and
// underscores in it, so the member names must keep to those and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Members, MatchGnatsByMemberTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.member); });

TEST_F(MatchGnatsTest, ANameOnAWrongPlaceStaysLooseAndNextIsNotTaken) {
    Open(kCases[0]);
    // Copied before the drag, so the later comparison is against the point of release and not
    // against something the drop may have moved.
    const Vector2 wrong = At(Place(1));
    Drop(0, wrong);
    EXPECT_TRUE(match->dragAndDrops[0]->dragable);
    EXPECT_EQ(At(Item(0)), wrong) << "stays where it was dropped";
    EXPECT_FALSE(NextShown());
    PressRight();
    Step();
    // The right arrow is pressed with no name placed, so an exercise that took it would be
    // disabled here and the conversation would resume too early.
    EXPECT_TRUE(exercise->IsEnabled());
    // It can be picked up again and put right.
    Drop(0, At(Place(0)));
    EXPECT_FALSE(match->dragAndDrops[0]->dragable);
}

TEST_F(MatchGnatsTest, ANearerWrongPlaceKeepsANameFromItsOwn) {
    Open(kCases[0]);
    // Both places within reach, the wrong one nearer.
    const engine::Vector3 own = Place(0).position();
    // Place 1 is moved 20 to the right of place 0. A release 12 to the right of place 0 is then 12
    // from the name's own place but 8 from the wrong one, so the nearer place decides and the name
    // stays loose. The second drop, 31 to the left, is 31 from its own place and 51 from the
    // other.
    Place(1).SetPosition(own + engine::Vector3(20, 0, 0));
    Drop(0, At(Place(0)) + Vector2(12, 0));
    EXPECT_TRUE(match->dragAndDrops[0]->dragable);
    // Out of reach of both it is not taken either.
    Drop(0, At(Place(0)) + Vector2(-31, 0));
    EXPECT_TRUE(match->dragAndDrops[0]->dragable);
}

TEST_F(MatchGnatsTest, TheNamesStartShuffledAmongTheTemplatesPlacesForThem) {
    Open(kCases[0]);
    std::vector<std::pair<float, float>> start;
    for (int i = 0; i < 6; ++i) start.emplace_back(Item(i).position().x, Item(i).position().y);
    std::vector<std::pair<float, float>> column;
    for (int i = 0; i < 6; ++i) {
        // The x comes from one name and the y from each place in turn, so a match proves two
        // things at once: the names share a single column, and their rows are level with the
        // places.
        column.emplace_back(Item(0).position().x, Place(i).position().y);  // one column, a row each
    }
    // A permutation check accepts any order but no missing or doubled row, so two names starting
    // on top of each other would fail. The floats are compared exactly.
    EXPECT_TRUE(std::is_permutation(start.begin(), start.end(), column.begin(), column.end()));
    // Rules out just the arrangement in which all six names start level with their own places. A
    // single name may still start on its own row.
    EXPECT_NE(start, column) << "not in the places' order";
}

// The testers' R key, by build.
class MatchingShortcutTest : public MatchGnatsTest, public testing::WithParamInterface<bool> {
protected:
    // Takes the base fixture's config and changes one switch, so the two builds under test differ
    // in nothing else.
    engine::EngineConfig MakeConfig() override {
        engine::EngineConfig config = MatchGnatsTest::MakeConfig();
        config.developmentBuild = GetParam();
        return config;
    }
    // The restart must come before the base SetUp, so that what the base prepares belongs to the
    // engine built with this test's config and not to the one being replaced.
    void SetUp() override {
        RestartEngine();  // the first engine was made before this config was seen
        MatchGnatsTest::SetUp();
    }
};

// The parameter is also the expected result: with true the key finishes both screens, with false
// it leaves both unfinished. No name or phrase is placed, so a finished state can come only from
// the key.
TEST_P(MatchingShortcutTest, TheRKeyFinishesAScreenOnlyInADevelopmentBuild) {
    const bool development = GetParam();
    Open(kCases[1]);
    InputDriver::TapKey(engine::KeyCode::R);
    Step(2);
    EXPECT_EQ(match->isFinished, development);
    EXPECT_EQ(NextShown(), development);

    // The level 7 exercise is opened without closing the first one, and its screen is reached
    // through the exercise's own menu reference.
    auto* lessons = static_cast<L7LessonsMatch*>(Add(7, "L7LessonsMatch"));
    HandOffFrom(7, "L7GuideScene15");
    Step();
    InputDriver::TapKey(engine::KeyCode::R);
    Step(2);
    EXPECT_EQ(lessons->menu->GetComponent<MatchMultipleLessons>()->bFinished, development);
}

// testing::Bool() supplies false and then true, which this names Release and Development.
INSTANTIATE_TEST_SUITE_P(Builds, MatchingShortcutTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

class LessonsMatchTest : public ExerciseTest {
protected:
    // The cast is unchecked, so the member name given to Add must really be an L7LessonsMatch.
    // Eight draggables means two phrases for each of the four questions.
    void SetUp() override {
        ExerciseTest::SetUp();
        exercise = static_cast<L7LessonsMatch*>(Add(7, "L7LessonsMatch"));
        HandOffFrom(7, "L7GuideScene15");
        Step(2);
        screen = Screen("MatchMultipleLessons");
        ASSERT_NE(screen, nullptr);
        lessons = screen->GetComponent<MatchMultipleLessons>();
        ASSERT_EQ(lessons->draggables.size(), 8u);
    }
    // Phrase k: the relate phrases 0 to 3, then the message phrases 0 to 3.
    engine::GameObject* Phrase(int k) const { return lessons->draggables[k].obj.Get(); }
    void Drop(int k, const engine::Ref<engine::RectTransform>& target) {
        DragMouse(At(*Phrase(k)->transform()), At(*target->transform()));
        Step();
    }
    std::string Question() const { return lessons->questionText->text(); }

    L7LessonsMatch* exercise = nullptr;
    engine::GameObject* screen = nullptr;
    MatchMultipleLessons* lessons = nullptr;
};

// Phrases fill the rows from left to right, two at a time: even k on the left, odd k on the right.
// k - k % 2 gives both the same drop, so k = 2 and 3 hang 2 * gap below the spawners, and k = 6
// and 7 hang 6 * gap below.
TEST_F(LessonsMatchTest, ThePhrasesStandInTwoColumnsInQuestionOrder) {
    const Vector2 left = At(*lessons->leftSpawner->transform());
    const Vector2 right = At(*lessons->rightSpawner->transform());
    for (int k = 0; k < 8; ++k) {
        const Vector2 expected =
            (k % 2 == 0 ? left : right) - Vector2(0, lessons->gap * static_cast<float>(k - k % 2));
        EXPECT_EQ(At(*Phrase(k)->transform()), expected) << k;
        // Both halves of the list count through the questions, so phrases 1 and 5 answer question
        // 1.
        EXPECT_EQ(lessons->draggables[k].correctAnswer, k % 4);
        const std::string& text =
            k < 4 ? exercise->strHowDoesItRelate[k] : exercise->strWhatsTheMessage[k - 4];
        EXPECT_EQ(Phrase(k)->GetComponentInChildren<engine::Text>()->text(), text);
    }
    EXPECT_EQ(Question(), "Tu ne peux pas tirer sur tous les Gnats.");
}

TEST_F(LessonsMatchTest, EachQuestionTakesOnlyItsOwnPairThenNextResumesTheConversation) {
    // The message of question 1 while question 0 is up: not taken.
    Drop(5, lessons->whatsTheMessage);
    EXPECT_FALSE(lessons->draggables[5].placedCorrectly);
    EXPECT_TRUE(Phrase(5)->GetComponent<DragObject>()->dragable);
    // A relate phrase on the message target: not taken either.
    Drop(0, lessons->whatsTheMessage);
    EXPECT_FALSE(lessons->draggables[0].placedCorrectly);

    // For question q the pair is q and 4 + q, for example phrases 2 and 6 for question 2. Next
    // must stay hidden at the start of each round, including the one for the last question.
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(Question(), exercise->questions[q]);
        EXPECT_FALSE(lessons->nextButton->activeSelf());
        Drop(q, lessons->howDoesItRelate);
        EXPECT_TRUE(lessons->draggables[q].placedCorrectly) << q;
        Drop(4 + q, lessons->whatsTheMessage);
        // The pair goes and the index moves on after both halves are in. This extra step leaves
        // time for that before the references are checked for being empty.
        Step();
        EXPECT_FALSE(lessons->draggables[q].obj) << "a placed pair goes away";
        EXPECT_FALSE(lessons->draggables[4 + q].obj);
        EXPECT_EQ(lessons->currentAnswerIndex, q + 1);
    }
    EXPECT_TRUE(lessons->bFinished);
    EXPECT_TRUE(lessons->nextButton->activeSelf());
    // By now currentAnswerIndex is 4, one past the last question, so the text must not follow the
    // index any further.
    EXPECT_EQ(Question(), exercise->questions[3]) << "the last question stays up";

    PressRight();
    Step();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(Screen("MatchMultipleLessons"), nullptr);
    EXPECT_EQ(runner->GetCurrentScene(), "L7GuideScene16");
}

TEST_F(LessonsMatchTest, EnabledAgainItStartsOverOnANewScreen) {
    PressRight();  // not finished: nothing happens
    EXPECT_TRUE(exercise->IsEnabled());
    // Finishes the screen without placing a phrase, which lets the test reach Next quickly and
    // keep to what happens on a second run.
    lessons->overrideDone = true;
    Step();
    ClickNext(screen);
    Step();
    ASSERT_FALSE(exercise->IsEnabled());
    HandOffFrom(7, "L7GuideScene15");
    Step();
    engine::GameObject* again = Screen("MatchMultipleLessons");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen);
    EXPECT_EQ(again->GetComponent<MatchMultipleLessons>()->currentAnswerIndex, 0);
}

}  // namespace
