// The information and skill screens: each opened by its guide conversation
// (or from the bag) and left with Next, after which the guide goes on at the
// member's scene; the relaxation pictures, the faces and the descriptions
// under the pointer.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/exercises/skillscreens/HowIFeltFaces.h"
#include "game/exercises/skillscreens/L2RelexYourMusel.h"
#include "game/exercises/skillscreens/RelaxMuscles.h"
#include "game/exercises/skillscreens/SkillScreens.h"
#include "game/exercises/skillscreens/SortItNegotiateDialog.h"
#include "game/world/PlayerMovement.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::InputDriver;
using engine::Vector2;

Vector2 At(const engine::Transform& t) {
    return {t.position().x, t.position().y};
}

// One row drives a whole round trip: Open adds `member` at `level`, hands off from `handOff` and
// looks up `screen`; `next` is the guide scene the runner must stand at after leaving.
struct SkillCase {
    const char* member;
    int level;
    const char* handOff;  // the guide scene whose Next opens it
    const char* screen;
    const char* next;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << c.member;
}

// Tests further down take rows by position: 0 is the feeling-down screen, 1 the relaxation, 2 the
// faces, 8 the sort-it screen. Add new rows at the end, or those tests open another screen.
const SkillCase kCases[] = {
    {"FeelingDownScreen", 2, "L2GuideScene10", "FeelingDown", "L2GuideScene11"},
    {"L2RelaxYourMuscles", 2, "L2GuideScene31", "RelaxMuscles", "L2GuideScene32"},
    {"L3HowIFeelMiniGame", 3, "L3GuideScene7", "WhatIDidHowIFelt", "L3GuideScene8"},
    {"L3StopIt", 3, "L3GuideScene27", "StopIt", "L3GuideScene28"},
    {"L3StopItWithText", 3, "L3GuideScene29", "StopItWithText", "L3GuideScene30"},
    {"L3TrashIt", 3, "L3GuideScene31", "TrashIt", "L3GuideScene32"},
    {"L3TurnItDown", 3, "L3GuideScene32", "TurnItDown", "L3GuideScene33"},
    {"L6StopTrashTurnIt", 6, "L6GuideScene12_1", "StopTrashTurn", "L6GuideScene12_1_1"},
    {"L6SortItNegotiate", 6, "L6GuideScene24", "SortItNegotiate", "L6GuideScene25"},
};

// Holds the member under test and the player's movement. `exercise` stays null until Open or the
// test itself fills it, so ExpectHandedBackAt may only be called after that.
class SkillScreenTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // Only the name of the active scene is changed here. It is the default for the tests; the
        // bag cases overwrite it with the scene of their own row.
        engine().scenes().active.name = "GuideScene";
        movement = engine::GameObject::Create("Boy")->AddComponent<PlayerMovement>();
        Step();  // the player has settled before any screen opens
    }
    // Adds the member, lets the conversation hand off to it and runs two frames before looking the
    // screen up. The result is null when no such screen shows, so callers assert on it. The check
    // on `exercise` is an EXPECT because the fatal ASSERT form cannot be used in a function that
    // returns a value.
    engine::GameObject* Open(const SkillCase& c) {
        exercise = Add(c.level, c.member);
        EXPECT_NE(exercise, nullptr);
        HandOffFrom(c.level, c.handOff);
        Step(2);
        return Screen(c.screen);
    }
    // Checks the signs of a finished hand-back together: member off, conversation on, the right
    // scene, and the arrow key emptied so that the press does not stay behind.
    void ExpectHandedBackAt(const std::string& next) {
        EXPECT_FALSE(exercise->IsEnabled());
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(runner->GetCurrentScene(), next);
        EXPECT_EQ(Global::arrowKey, "");
    }

    engine::Component* exercise = nullptr;
    PlayerMovement* movement = nullptr;
};

class SkillScreenByMemberTest : public SkillScreenTest,
                                public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillScreenByMemberTest, OpensItsScreenAndTheArrowKeyResumesTheConversation) {
    const SkillCase& c = GetParam();
    ASSERT_NE(Open(c), nullptr) << c.screen;
    EXPECT_TRUE(exercise->IsEnabled());
    PressRight();
    Step();
    EXPECT_EQ(Screen(c.screen), nullptr);
    ExpectHandedBackAt(c.next);
}

TEST_P(SkillScreenByMemberTest, TheNextButtonDoesTheSame) {
    const SkillCase& c = GetParam();
    engine::GameObject* screen = Open(c);
    ASSERT_NE(screen, nullptr);
    ClickNext(screen);
    Step();
    EXPECT_EQ(Screen(c.screen), nullptr);
    ExpectHandedBackAt(c.next);
}

// The member name becomes the test name, which googletest requires to be unique within the suite.
// Two rows with the same member would need a longer name, as the bag cases below have.
INSTANTIATE_TEST_SUITE_P(Members, SkillScreenByMemberTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.member); });

TEST_F(SkillScreenTest, AfterTheHubVisitTheFeelingDownScreenNamesNoScene) {
    // Set before the member opens. With the flag up, leaving must keep the runner where it was
    // instead of moving it on to L2GuideScene11.
    Global::LevelSVisited = true;
    ASSERT_NE(Open(kCases[0]), nullptr);
    const std::string before = runner->GetCurrentScene();
    PressRight();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), before);
}

TEST_F(SkillScreenTest, ScreensOpenedWhenEnabledCloseWhenDisabled) {
    ASSERT_NE(Open(kCases[2]), nullptr);
    exercise->SetEnabled(false);
    Step();
    EXPECT_EQ(Screen("WhatIDidHowIFelt"), nullptr);
    // Outside level 3 Next names no scene.
    Global::CurrentLevelNumber() = 4;
    exercise->SetEnabled(true);
    Step(2);
    ASSERT_NE(Screen("WhatIDidHowIFelt"), nullptr);
    PressRight();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_NE(runner->GetCurrentScene(), "L3GuideScene8");
}

// The bag opens the sort-it screen and the RAPA key in a level scene as well
// as in the guide scene; both hold the player while they show.
struct BagCase {
    const char* member;
    const char* screen;
    const char* scene;
    // True when leaving should restart the conversation at L6GuideScene25; false when the runner
    // should stay off at L6GuideScene1, where the test put it.
    bool resumes;
};

void PrintTo(const BagCase& c, std::ostream* os) {
    *os << c.member << " in " << c.scene;
}

class FromTheBagTest : public SkillScreenTest, public testing::WithParamInterface<BagCase> {};

TEST_P(FromTheBagTest, HoldsThePlayerAndGoesOnWithTheGuideOnlyInTheGuideScene) {
    const BagCase& c = GetParam();
    engine().scenes().active.name = c.scene;
    AtLevel(6);
    // A known starting point: with the runner off at L6GuideScene1, the checks at the end can tell
    // a resumed conversation from an untouched one.
    runner->SetEnabled(false);
    runner->SetCurrentDialogue("L6GuideScene1");
    // The player is freed first; otherwise the check for a held player could pass without the
    // screen doing anything.
    movement->SetMovement(true, "test");
    exercise = Add(6, c.member);
    exercise->SetEnabled(true);
    Step(2);
    ASSERT_NE(Screen(c.screen), nullptr);
    EXPECT_FALSE(movement->m_bMovement);

    PressRight();
    Step();
    EXPECT_EQ(Screen(c.screen), nullptr);
    EXPECT_FALSE(exercise->IsEnabled());
    // A resumed conversation holds the player in its turn.
    EXPECT_EQ(movement->m_bMovement, !c.resumes);
    EXPECT_EQ(runner->IsEnabled(), c.resumes);
    EXPECT_EQ(runner->GetCurrentScene(), c.resumes ? "L6GuideScene25" : "L6GuideScene1");
}

INSTANTIATE_TEST_SUITE_P(
    Members, FromTheBagTest,
    testing::Values(BagCase{"KeyButtonScriptRAPA", "RAPAKey", "Level6_Bridge", false},
                    BagCase{"KeyButtonScriptRAPA", "RAPAKey", "GuideScene", true},
                    BagCase{"L6SortItNegotiate", "SortItNegotiate", "Level6_Bridge", false},
                    BagCase{"L6SortItNegotiate", "SortItNegotiate", "GuideScene", true}),
    [](const auto& info) {
        // Each member occurs in two rows, so the suffix keeps the names unique, as in
        // L6SortItNegotiateInLevel and L6SortItNegotiateInGuideScene.
        return std::string(info.param.member) + (info.param.resumes ? "InGuideScene" : "InLevel");
    });

TEST_F(SkillScreenTest, TheRapaKeyTipsByLetter) {
    EXPECT_EQ(KeyButtonScriptRAPA::WordsHoverOverText("B"),
              "Attention à ce que tu dis (n’en dis pas trop).");
    EXPECT_EQ(KeyButtonScriptRAPA::WordsHoverOverText("N"), "N’interromps personne");
    // A letter without a tip gets the dots rather than an empty text.
    EXPECT_EQ(KeyButtonScriptRAPA::WordsHoverOverText("X"), "...");
}

TEST_F(SkillScreenTest, TheSortItScreenDescribesThePictureUnderThePointer) {
    engine::GameObject* screen = Open(kCases[8]);
    ASSERT_NE(screen, nullptr);
    auto* dialog = screen->GetComponent<SortItNegotiateDialog>();
    ASSERT_GE(dialog->images.size(), 3u);
    // Ten units off the picture's position still has to count as being over it.
    InputDriver::MoveMouse(At(*dialog->images[2]->transform()) + Vector2(10, -10));
    Step();
    EXPECT_EQ(dialog->description->text(), dialog->blincDescriptions[2]);
    // This point lies on none of the pictures, so the default text must come back.
    InputDriver::MoveMouse({512, 40});
    Step();
    EXPECT_EQ(dialog->description->text(), dialog->defaultDescription);
    // A finger counts as well.
    InputDriver::BeginTouch(0, At(*dialog->images[0]->transform()));
    Step();
    EXPECT_EQ(dialog->description->text(), dialog->blincDescriptions[0]);
    InputDriver::EndTouch(0);
    Step();
}

TEST_F(SkillScreenTest, TheRelaxationPicturesRunForTenSecondsBeforeNextShows) {
    engine::GameObject* screen = Open(kCases[1]);
    ASSERT_NE(screen, nullptr);
    auto* relax = screen->GetComponent<RelaxMuscles>();
    ASSERT_EQ(relax->images.size(), 4u);
    EXPECT_EQ(relax->textObject->text(), relax->text[0]);
    EXPECT_FALSE(relax->nextButton->activeSelf());

    const float start = engine::Time::time();
    int picture = 0;
    // The twelve-second limit ends the loop if Next never shows; the time check after it then
    // fails instead of the test hanging.
    while (!relax->nextButton->activeSelf() && engine::Time::time() - start < 12) {
        Step();
        // `currentImage` may run past the last picture, so only values below 4 are kept; `picture`
        // then stays a valid index for the check below.
        if (relax->currentImage < 4) picture = relax->currentImage;
        if (relax->currentState == RelaxMuscles::ERelaxState::WAITING) {
            EXPECT_GE(relax->images[picture]->color().a, 1.f);
        }
    }
    EXPECT_NEAR(engine::Time::time() - start, 10.f, 0.3f);  // whole frames per step
    EXPECT_EQ(picture, 3);
    EXPECT_EQ(relax->textObject->text(), relax->text[3]);
    EXPECT_TRUE(exercise->IsEnabled()) << "waits for Next";
}

TEST_F(SkillScreenTest, TheArrowKeyEndsTheRelaxationAtAnyTime) {
    ASSERT_NE(Open(kCases[1]), nullptr);
    Step(30);
    PressRight();
    Step();
    ExpectHandedBackAt("L2GuideScene32");
}

TEST_F(SkillScreenTest, OnlyTheLastFacePickedInARowShowsPicked) {
    engine::GameObject* screen = Open(kCases[2]);
    ASSERT_NE(screen, nullptr);
    auto* faces = screen->GetComponent<WhatIDidHowIFelt>();
    ASSERT_GE(faces->faces.size(), 2u);
    HowIFeltFaces* row = faces->faces[0].Get();
    EXPECT_EQ(row->GetActiveFace(), HowIFeltFaces::FACE_TYPE_INVALID);
    InputDriver::Click(At(*row->happyFace->transform()));
    Step(2);
    EXPECT_EQ(row->GetActiveFace(), HowIFeltFaces::HAPPY);
    InputDriver::Click(At(*row->sadFace->transform()));
    Step(2);
    EXPECT_EQ(row->GetActiveFace(), HowIFeltFaces::SAD);
    // Picking sad must put happy back: happy shows sprite 0, neutral, which was never picked,
    // shows 2, and sad shows 5, its picked look.
    EXPECT_EQ(row->happyFace->sprite(), row->faceSprites[0]);
    EXPECT_EQ(row->neutralFace->sprite(), row->faceSprites[2]);
    EXPECT_EQ(row->sadFace->sprite(), row->faceSprites[5]);
    EXPECT_EQ(faces->faces[1]->GetActiveFace(), HowIFeltFaces::FACE_TYPE_INVALID);
}

TEST_F(SkillScreenTest, TheImmediateModeRelaxationShowsNextOnlyAfterTwelveSeconds) {
    AtLevel(2);
    auto* relax = static_cast<L2RelexYourMusel*>(Add(2, "L2RelexYourMusel"));
    relax->m_tArmTexture1 = engine::Texture::Create("arms", 4, 4);
    relax->SetEnabled(true);
    EXPECT_EQ(relax->m_sTitleName, "RELAXING YOUR MUSCLES.");
    const float start = engine::Time::time();
    // Runs to a time counted from `start`, not for a duration: runTo(7) after runTo(4) adds about
    // three seconds. The last step may overshoot by up to one frame.
    auto runTo = [&](float t) {
        while (engine::Time::time() - start < t) Step();
    };
    runTo(4);
    EXPECT_EQ(relax->m_sTitleName, "Arms");
    EXPECT_EQ(relax->m_displayedTexture, relax->m_tArmTexture1);
    runTo(7);
    EXPECT_EQ(relax->m_sTitleName, "Legs");
    runTo(10);
    EXPECT_EQ(relax->m_sTitleName, "Back and chest");
    PressRight();
    EXPECT_TRUE(relax->IsEnabled()) << "the key waits for the twelve seconds too";
    // The extra 0.2 keeps the press clear of the twelve-second limit.
    runTo(12.2f);
    PressRight();
    EXPECT_FALSE(relax->IsEnabled());
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L2GuideScene32");
}

}  // namespace
