// The choice and text-entry exercises of levels 4 to 7, each opened by its
// guide conversation: what the player picks or types becomes the result the
// notebook page reads, and the conversation resumes at the exercise's scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/exercises/L4EnterTexts.h"
#include "game/exercises/L5EnterTexts.h"
#include "game/exercises/L6AnalyseNegativeStatement.h"
#include "game/exercises/L6NegativeStatement.h"
#include "game/exercises/L7TakingHome.h"
#include "game/exercises/PickAThingDialog.h"
#include "game/exercises/TakeHomeDialog.h"
#include "game/screens/EnterTextDialog.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::InputDriver;

class ChoiceTest : public ExerciseTest {
protected:
    // The guide's level 4 question, answered with the letter's key.
    void AnswerLevelFourQuestion(engine::KeyCode letter) {
        AtLevel(4);
        ASSERT_TRUE(
            reader->GeneralReadFromXML(engine::Resources::LoadText("LevelData/Level 4/guide_4")));
        runner->SetEnabled(true);
        runner->SetCurrentDialogue("L4GuideScene24");
        Step();
        InputDriver::TapKey(letter);
        Step(2);
        PressRight();
    }
    static void Type(EnterTextDialog* dialog, int field, const std::string& text) {
        dialog->inputFields[field]->GetComponent<engine::InputField>()->SetText(text);
    }
    static std::string TextOf(engine::GameObject* o) {
        return o->GetComponentInChildren<engine::Text>(true)->text();
    }
    static engine::Vector2 OnScreen(engine::GameObject* o) {
        const engine::Vector3 p = o->transform()->position();
        return {p.x, p.y};
    }
    void ClickOn(engine::GameObject* o) {
        InputDriver::Click(OnScreen(o));
        Step(3);
    }
};

TEST_F(ChoiceTest, TheLevelFourProblemIsTypedAfterAnswerAOfTheGuidesQuestion) {
    auto* exercise = static_cast<L4EnterTexts*>(Add(4, "L4EnterTexts"));
    AnswerLevelFourQuestion(engine::KeyCode::A);
    Step();
    ASSERT_TRUE(exercise->IsEnabled());
    EXPECT_TRUE(L4EnterTexts::m_bTriggered);
    engine::GameObject* screen = Screen("EnterText");
    ASSERT_NE(screen, nullptr);
    Type(screen->GetComponent<EnterTextDialog>(), 0, "Too much homework");
    Step();
    EXPECT_EQ(L4EnterTexts::m_inputTexts, "Too much homework");
    PressRight();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L4GuideScene25");
    Step();
    EXPECT_EQ(Screen("EnterText"), nullptr);
    EXPECT_EQ(L4EnterTexts::m_inputTexts, "Too much homework");
}

TEST_F(ChoiceTest, AnswerBOfTheGuidesQuestionClearsTheTypingRoute) {
    L4EnterTexts::m_bTriggered = true;
    Add(4, "L4DragDropWords2");
    AnswerLevelFourQuestion(engine::KeyCode::B);
    EXPECT_FALSE(L4EnterTexts::m_bTriggered);
    EXPECT_NE(Screen("ListScreen"), nullptr);
}

TEST_F(ChoiceTest, TheLevelFourProblemLeftUntypedIsWhatTheFieldHolds) {
    auto* exercise = Add(4, "L4EnterTexts");
    AnswerLevelFourQuestion(engine::KeyCode::A);
    Step(2);
    const std::string held =
        Screen("EnterText")->GetComponentInChildren<engine::InputField>()->text();
    PressRight();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_TRUE(L4EnterTexts::m_bTriggered);
    EXPECT_EQ(L4EnterTexts::m_inputTexts, held);
    EXPECT_NE(L4EnterTexts::m_inputTexts, "Click here to enter text") << "not the default";
}

TEST_F(ChoiceTest, TheLevelFiveGnatsAreSixTypedThoughts) {
    auto* exercise = Add(5, "L5EnterTexts");
    HandOffFrom(5, "L5GuideScene25");
    Step(2);
    engine::GameObject* screen = Screen("EnterText");
    ASSERT_NE(screen, nullptr);
    auto* dialog = screen->GetComponent<EnterTextDialog>();
    ASSERT_EQ(dialog->inputFields.size(), 6u);
    EXPECT_EQ(dialog->title->text(),
              "Je REPÈRE les Gnats ennuyeux (pensées sombres négatives automatiques) :");
    EXPECT_EQ(L5EnterTexts::m_inputTexts,
              std::vector<std::string>(6, "Click here to enter text."))
        << "untouched fields hold the prompt";
    Type(dialog, 0, "I always get it wrong");
    Type(dialog, 3, "Nobody wants me there");
    ClickNext(screen);
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L5GuideScene26");
    EXPECT_EQ(L5EnterTexts::m_inputTexts[0], "I always get it wrong");
    EXPECT_EQ(L5EnterTexts::m_inputTexts[3], "Nobody wants me there");
    EXPECT_EQ(L5EnterTexts::m_inputTexts[1], "Click here to enter text.");
}

struct PickCase {
    int item;
    const char* statement;
    const char* titleLine;  // the title's last line
};

class StatementPickTest : public ChoiceTest, public testing::WithParamInterface<PickCase> {};

TEST_P(StatementPickTest, APickedStatementIsAnalysedWithRapaAndHandsBack) {
    const PickCase& c = GetParam();
    auto* pick = static_cast<L6NegativeStatement*>(Add(6, "L6NegativeStatement"));
    auto* analysis = static_cast<L6AnalyseNegativeStatement*>(Add(6, "L6AnalyseNegativeStatement"));
    HandOffFrom(6, "L6GuideScene23");
    Step(2);
    engine::GameObject* list = Screen("PickAThing");
    ASSERT_NE(list, nullptr);
    auto* items = list->GetComponent<PickAThingDialog>();
    ASSERT_EQ(items->buttons.size(), 5u);
    const float heights[] = {-70, -30, 10, 50, 90};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(items->buttons[i]->transform()->localPosition().y, heights[i]);
        EXPECT_EQ(TextOf(items->buttons[i].Get()), pick->choices[i]);
    }

    ClickOn(items->buttons[c.item].Get());
    EXPECT_FALSE(pick->IsEnabled());
    EXPECT_TRUE(analysis->IsEnabled());
    EXPECT_EQ(L6NegativeStatement::m_sChoice, c.statement);
    EXPECT_EQ(pick->GetStatementID(), c.item);
    EXPECT_EQ(Screen("PickAThing"), nullptr);
    EXPECT_FALSE(runner->IsEnabled()) << "the pick does not hand back";

    engine::GameObject* screen = Screen("EnterTextWithHeadings");
    ASSERT_NE(screen, nullptr);
    auto* dialog = screen->GetComponent<EnterTextDialog>();
    const std::string title = dialog->title->text();
    EXPECT_EQ(title.substr(title.rfind('\n') + 1), c.titleLine);
    // Headings read from the top field down; the answers come from the lowest up.
    const char* topDown[] = {"Examen objectif:", "Un autre angle:", "Perspective:", "Action:"};
    for (int i = 0; i < 4; ++i) {
        engine::Transform* heading = dialog->inputFields[3 - i]->transform()->Find("Heading");
        EXPECT_EQ(heading->gameObject()->GetComponent<engine::Text>()->text(), topDown[i]);
        Type(dialog, 3 - i, std::string("answer to ") + topDown[i]);
    }
    PressRight();
    EXPECT_FALSE(analysis->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L6GuideScene24");
    EXPECT_EQ(L6AnalyseNegativeStatement::m_sChoices[0], "answer to Action:");
    EXPECT_EQ(L6AnalyseNegativeStatement::m_sChoices[3], "answer to Examen objectif:");
}

INSTANTIATE_TEST_SUITE_P(
    Statements, StatementPickTest,
    testing::Values(PickCase{0, "Ma vie est plate ou moche...", "Ma vie est plate ou moche..."},
                    PickCase{2, "TAVIK ne sert à rien...", "TAVIK est inutile..."},
                    PickCase{3, "Je ne me sentirai jamais bien à nouveau...",
                             "Je ne me sentirai jamais bien à nouveau..."},
                    PickCase{4, "Ta propre pensée du problème...",
                             "Analyse your own negative statement using RAPA."}));

TEST_F(ChoiceTest, AnAnalysisLeftEmptyStoresFourEmptyAnswers) {
    auto* pick = static_cast<L6NegativeStatement*>(Add(6, "L6NegativeStatement"));
    Add(6, "L6AnalyseNegativeStatement");
    HandOffFrom(6, "L6GuideScene23");
    Step();
    pick->ItemClicked(1);
    Step(2);
    PressRight();
    EXPECT_EQ(L6AnalyseNegativeStatement::m_sChoices, (std::array<std::string, 4>{}));
    EXPECT_EQ(runner->GetCurrentScene(), "L6GuideScene24");
}

class TakeHomeTest : public ChoiceTest {
protected:
    void Open(const std::vector<std::string>& names) {
        exercise = static_cast<L7TakingHome*>(Add(7, "L7TakingHome"));
        for (const std::string& name : names) {
            exercise->m_textures.push_back(engine::Texture::Create(name, 256, 256));
        }
        HandOffFrom(7, "L7GuideScene16");
        Step(2);
        screen = Screen("TakeHome");
        ASSERT_NE(screen, nullptr);
        dialog = screen->GetComponent<TakeHomeDialog>();
    }
    engine::GameObject* Picture(int i) const { return dialog->takeHomeObjects[i]->gameObject(); }

    L7TakingHome* exercise = nullptr;
    engine::GameObject* screen = nullptr;
    TakeHomeDialog* dialog = nullptr;
};

std::vector<std::string> TakeTodayNames() {
    std::vector<std::string> names;
    for (int k = 1; k <= 6; ++k) names.push_back("taketoday_" + std::to_string(k));
    return names;
}

TEST_F(TakeHomeTest, NothingMovesOnBeforeAPictureIsPicked) {
    Open(TakeTodayNames());
    EXPECT_FALSE(dialog->nextButton->gameObject()->activeSelf());
    PressRight();
    ClickNext(screen);
    EXPECT_TRUE(exercise->IsEnabled());
    EXPECT_EQ(L7TakingHome::m_tChoice, nullptr);
    EXPECT_TRUE(screen->GetComponent<NextScreen>()->nextClicked) << "the flag stays unread";
}

TEST_F(TakeHomeTest, TheLastPicturePickedGoesHomeWithItsMessage) {
    Open(TakeTodayNames());
    ClickOn(Picture(1));
    EXPECT_EQ(Picture(1)->transform()->localScale().x, 1.2f);
    ClickOn(Picture(4));
    EXPECT_EQ(Picture(1)->transform()->localScale().x, 1.f);
    EXPECT_EQ(Picture(4)->transform()->localScale().x, 1.2f);
    EXPECT_EQ(dialog->description->text(), exercise->takeHomeArray[4]);
    EXPECT_TRUE(dialog->nextButton->gameObject()->activeSelf());

    PressRight();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L7GuideScene17");
    ASSERT_NE(L7TakingHome::m_tChoice, nullptr);
    EXPECT_EQ(L7TakingHome::m_tChoice->name(), "taketoday_5");
    EXPECT_EQ(Global::userL7NoteBookDataBlocks[0],
              "Je sais que je dispose de toutes ces compétences pour gérer la déprime.");
    EXPECT_EQ(Global::arrowKey, "");
}

TEST_F(TakeHomeTest, APictureOfAnotherNameIsKeptButGivesTheNotebookNoMessage) {
    Open({"taketoday_1", "sunrise", "taketoday_3", "taketoday_4", "taketoday_5", "taketoday_6"});
    Global::userL7NoteBookDataBlocks[0] = "earlier";
    ClickOn(Picture(1));
    PressRight();
    ASSERT_NE(L7TakingHome::m_tChoice, nullptr);
    EXPECT_EQ(L7TakingHome::m_tChoice->name(), "sunrise");
    EXPECT_EQ(Global::userL7NoteBookDataBlocks[0], "");
}

}  // namespace
