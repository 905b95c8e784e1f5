// A running conversation as the player sees it: statements and choices in
// the dialogue boxes, text-only scenes drawn by the runner, and the steps
// the buttons and keys take.

#include <array>
#include <string>
#include <vector>

#include "ConversationFixture.h"
#include "content/ui/ConversationGui.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawRecords.h"
#include "game/conversation/Links.h"
#include "game/state/Links.h"
#include "game/world/CameraMovement.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using stand_in::CameraMovement;
using stand_in::TerminateTalkScene;

// Drives the runner and the dialogue canvas frame by frame and reads back what they show. A test
// points a speaker at a scene with Begin, lets Step draw it, acts through a button, an answer, a
// key or a tap on screen, and steps again, since the action takes effect in a later frame. Results
// are read from the boxes, the scene pointers, the draw records and the shared flags in Global.
// Hope's talks move a pointer of her own, so her tests check it and the runner's pointer
// separately. A link can also name a component, which then takes the talk over.
const std::string k99 = std::string(98, 'x') + "\xC3\xA9";  // 99 characters, 100 bytes
// Both texts take 100 bytes, because the last letter of k99 needs two in UTF-8, but they differ in
// characters: 98 + 1 = 99 against 100. Scenes N1 and N2 use them to pin the size limit: 99
// characters go to the normal box, 100 to the full-size one. A count in bytes would treat both
// alike.
const std::string k100 = std::string(100, 'y');

// Links carry a four-letter prefix that tells their kind: TextS2 leads to scene S2, while
// ImagTerminateTalkScene names the component TerminateTalkScene. The string is raw, so the line
// breaks in S2 reach the reader as a backslash and an n, and the tests expect real breaks in the
// box. C1 leaves answer C empty yet gives it the target S2, so a choice of C let through by
// mistake would show as a move away from C1.
std::string Scenes() {
    return R"(<t>
  <scene><sceneName>S1</sceneName><PersonName>Cass</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">Hello there</object>
    <object name="NextSceneName">TextS2</object><object name="NextbuttonExist">yes</object>
    <object name="PreviousbuttonExist">no</object><object name="CameraID">33001</object></scene>
  <scene><sceneName>S2</sceneName><PersonName>Cass</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">one\ntwo\nthree\nfour\nfive</object>
    <object name="PreviousSceneName">TextS1</object><object name="PreviousbuttonExist">yes</object>
    <object name="NextSceneName">TextC1</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>C1</sceneName><PersonName>Cass</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Which way?</object>
    <object name="OptionA">A) Left</object><object name="OptionB">B) Right</object>
    <object name="OptionC"></object><object name="OptionD"></object>
    <object name="OptionGotoA">TextS1</object><object name="OptionGotoB">TextN1</object>
    <object name="OptionGotoC">TextS2</object><object name="OptionGotoD"></object>
    <object name="CameraID">33002</object>
    <object name="PreviousSceneName">TextS2</object><object name="PreviousbuttonExist">yes</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>N1</sceneName><PersonName>Cass</PersonName><QuestionType>NonVoiceStatement</QuestionType>
    <object name="NonVoiceText">)" +
           k99 + R"(</object>
    <object name="NextSceneName">TextN2</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>N2</sceneName><PersonName>Cass</PersonName><QuestionType>NonVoiceStatement</QuestionType>
    <object name="NonVoiceText">)" +
           k100 + R"(</object>
    <object name="NextSceneName">TextEnd</object><object name="NextbuttonExist">no</object></scene>
  <scene><sceneName>End</sceneName><PersonName>Cass</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">Goodbye</object>
    <object name="NextSceneName">ImagTerminateTalkScene</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>Leave</sceneName><PersonName>Cass</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Stay or go?</object>
    <object name="OptionA">A) Stay</object><object name="OptionB">B) Go</object>
    <object name="OptionGotoA">TextS1</object><object name="OptionGotoB">ImagTerminateTalkScene</object>
    <object name="PreviousSceneName">TextS2</object><object name="PreviousbuttonExist">yes</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>L3MentorScene2</sceneName><PersonName>Mentor</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">Take this.</object>
    <object name="NextSceneName">TextS1</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>GuideScene9_A3</sceneName><PersonName>Guide</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">How often?</object>
    <object name="NextSceneName">TextGuideScene9_A4</object><object name="NextbuttonExist">yes</object></scene>
</t>)";
}

// Adds the scenes above to the canvas, reader and runner that ConversationTest builds. A test that
// needs other records calls Load again before it begins a talk.
class ConversationDisplayTest : public ConversationTest {
protected:
    // The base SetUp has to run first, because Load goes through the reader it creates.
    void SetUp() override {
        ConversationTest::SetUp();
        Load(Scenes());
    }

    // Fires the button's click event directly, with no pointer or screen position involved. The
    // runner acts on it in the following Step, so the current scene is read after that.
    void ClickNext(StatementBox* box) { box->nextButton->onClick.Invoke(); }
};

// S1 has one line of text, a Next button and PreviousbuttonExist set to no, so the normal box has
// to come up with just one of its two buttons.
TEST_F(ConversationDisplayTest, StatementShowsInTheNormalBoxWithItsButtons) {
    Begin(3, "Cass", "S1");
    Step();
    StatementBox* box = canvas->statementBox.Get();
    EXPECT_TRUE(Shows(box));
    EXPECT_FALSE(Shows(canvas->largeStatementBox));
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
    EXPECT_EQ(TextOf(box->characterName), "Cass");
    EXPECT_EQ(TextOf(box->dialogueText), "Hello there");
    EXPECT_TRUE(Shows(box->nextButton));
    EXPECT_FALSE(Shows(box->previousButton));
    EXPECT_TRUE(canvas->textShowing());

    // On screen: the speaker and the statement, nothing of the choice box.
    const auto shown = engine::UiDrawRecords();
    // The draw records tell what reached the screen, which the active flags checked above do not
    // prove. "Which way?" is the question of C1, so finding it here would mean that the choice box
    // is drawn as well.
    EXPECT_NE(engine::FindUiText(shown, "Hello there"), nullptr);
    EXPECT_NE(engine::FindUiText(shown, "Cass"), nullptr);
    EXPECT_EQ(engine::FindUiText(shown, "Which way?"), nullptr);
}

// The scene is S1 in each case and its PersonName stays Cass, so the colour has to come from the
// speaker that Begin sets, not from the record.
TEST_F(ConversationDisplayTest, SpeakerNameColourFollowsTheSpeaker) {
    struct Case {
        const char* speaker;
        engine::Color colour;
    };
    const Case cases[] = {
        {"Guide", {0.07f, 0.14f, 0.4f, 1}},
        {"Mentor", {0.64f, 0, 0, 1}},
        {"Cass", {0.82f, 0, 0.54f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        Begin(3, c.speaker, "S1");
        Step();
        EXPECT_EQ(canvas->statementBox->characterName->color(), c.colour);
        // The same colour must also reach the skin, at custom style 30. The fixture pads its skin
        // to 31 styles, indexes 0 to 30, so that this entry exists.
        EXPECT_EQ(runner->m_skin->customStyles[30].normal.textColor, c.colour);
    }
}

// Replaces the fixture's bare skin, whose styles have little more than names, before anything is
// drawn. The name is then checked as it was drawn, not as the style was set.
TEST_F(ConversationDisplayTest, TextOnlySpeakerNameIsDrawnInItsColourWithTheShippedSkin) {
    runner->m_skin = MakeConversationSkin();
    struct Case {
        const char* speaker;
        engine::Color colour;
    };
    for (const Case& c : {Case{"Mentor", {0.64f, 0, 0, 1}}, Case{"Cass", {0.82f, 0, 0.54f, 1}},
                          Case{"Guide", {0.07f, 0.14f, 0.4f, 1}}}) {
        SCOPED_TRACE(c.speaker);
        Begin(3, c.speaker, "N1");
        Step();
        const engine::DrawRecord* name = nullptr;
        for (const engine::DrawRecord& r : Drawn()) {
            // N1 gives Cass as its PersonName, so the drawn name reads Cass whoever the speaker
            // is. The pointer goes into the list that Drawn refers to, so it has to be used before
            // another Step draws anew.
            if (r.owner == "TalkScenes" && r.text == "Cass") name = &r;
        }
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->style, "CharacterNameColor");
        EXPECT_EQ(name->textColor, c.colour);
    }
}

// Walks S1, S2 and back to S1. Each click is followed by a check of the pointer, so a click that
// counted twice would show: S2 leads on to C1.
TEST_F(ConversationDisplayTest, NextAndPreviousButtonsStepOneSceneEach) {
    Begin(3, "Cass", "S1");
    Step();
    ClickNext(canvas->statementBox.Get());
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S2");
    EXPECT_EQ(runner->GetPreviousScene(), "S1");
    // The Step after the click has moved the pointer; this one gives the runner a frame to show S2
    // in its box.
    Step();
    // Five lines go to the large box, with both buttons.
    StatementBox* large = canvas->largeStatementBox.Get();
    EXPECT_TRUE(Shows(large));
    EXPECT_FALSE(Shows(canvas->statementBox));
    EXPECT_EQ(TextOf(large->dialogueText), "one\ntwo\nthree\nfour\nfive");
    EXPECT_TRUE(Shows(large->previousButton));
    EXPECT_TRUE(Shows(large->nextButton));

    // S2 names TextS1 as its previous scene, and that link decides where the button leads.
    large->previousButton->onClick.Invoke();
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
}

// Goes through the input driver at the button's place on screen, so layout and hit testing take
// part, unlike in the tests that invoke onClick directly.
TEST_F(ConversationDisplayTest, TappingTheNextButtonOnScreenSteps) {
    Begin(3, "Cass", "S1");
    Step();
    auto* next = engine::RectTransform::Of(canvas->statementBox->nextButton->gameObject());
    engine::InputDriver::Click(next->ScreenCenter());
    // Three frames leave room for the tap to be delivered and for the runner to act on it; a
    // directly invoked click needs one.
    Step(3);
    EXPECT_EQ(runner->GetCurrentScene(), "S2");

    // An answer tapped on screen selects it and answers at once.
    runner->SetCurrentDialogue("C1");
    // The choice box has to be up and laid out before the centre of an answer is read, or the tap
    // would land in the wrong place.
    Step(2);
    // Index 1 is answer B, whose target in C1 is TextN1.
    auto* answerB = engine::RectTransform::Of(canvas->multiChoiceBox->choices1[1].Get());
    engine::InputDriver::Click(answerB->ScreenCenter());
    Step(3);
    EXPECT_EQ(runner->GetCurrentScene(), "N1");
}

// The Global component is created here because the test presses real keys; the text-only test
// below sets Global::arrowKey itself and does without it. If each interface pass took the arrow
// again, one press would run from S1 through S2 to C1.
TEST_F(ConversationDisplayTest, OneArrowPressStepsOneSceneHoweverManyPasses) {
    engine::GameObject::Create("Global")->AddComponent<Global>();
    Begin(3, "Cass", "S1");
    Step();
    // A typed character adds an interface pass to the frame.
    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
    engine::InputDriver::TypeText("x");
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S2");
    engine::InputDriver::TapKey(engine::KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
    // A scene without a Previous button cannot be left backward.
    engine::InputDriver::TapKey(engine::KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
}

// C1 gives two answers, so C stays hidden and the second grid, which the box uses for three
// answers, stays off.
TEST_F(ConversationDisplayTest, ChoiceShowsTheGivenAnswersAndATapAnswers) {
    Begin(3, "Cass", "C1");
    Step();
    MultiChoiceBox* box = canvas->multiChoiceBox.Get();
    ASSERT_TRUE(Shows(box));
    EXPECT_FALSE(Shows(canvas->statementBox));
    EXPECT_EQ(TextOf(box->dialogueText), "Which way?");
    EXPECT_EQ(box->Label(1, 0)->text(), "A) Left");
    EXPECT_EQ(box->Label(1, 1)->text(), "B) Right");
    EXPECT_TRUE(box->choices1[1]->activeSelf());
    EXPECT_FALSE(box->choices1[2]->activeSelf());
    EXPECT_FALSE(box->gridLayout2->gameObject()->activeSelf());
    EXPECT_TRUE(Shows(box->previousButton));
    EXPECT_TRUE(canvas->textShowing());
    const auto shown = engine::UiDrawRecords();
    EXPECT_NE(engine::FindUiText(shown, "Which way?"), nullptr);
    EXPECT_NE(engine::FindUiText(shown, "A) Left"), nullptr);
    EXPECT_NE(engine::FindUiText(shown, "B) Right"), nullptr);
    EXPECT_EQ(engine::FindUiText(shown, "Hello there"), nullptr);

    // A tap selects the answer and counts as Next too, so one Step is enough to leave the scene. B
    // leads to the text-only scene N1, which is why the choice box is gone afterwards.
    box->BSelected();
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "N1");
    EXPECT_EQ(runner->GetPreviousScene(), "C1");
    // The detector has one entry for each letter, A to D, and still tells which answer was given
    // after the scene has moved on.
    EXPECT_EQ(runner->m_bChiceSelectedDetector, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
}

// By keyboard an answer takes two actions: a number key selects it and the right arrow confirms
// it. The arrow without a selection must not move the scene, even though C1 has a Next button.
TEST_F(ConversationDisplayTest, KeyboardChoiceNeedsAShownAnswer) {
    engine::GameObject::Create("Global")->AddComponent<Global>();
    Begin(3, "Cass", "C1");
    Step();
    // Key 3 names answer C, which this scene does not give.
    engine::InputDriver::TapKey(engine::KeyCode::Alpha3);
    Step();
    // Had key 3 selected answer C, this arrow would follow its target to S2.
    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "C1");
    EXPECT_FALSE(canvas->multiChoiceBox->IsAnyOptionSelected());

    // Key 1 selects answer A, and the selection must already show in the box and in the detector
    // before the arrow confirms it.
    engine::InputDriver::TapKey(engine::KeyCode::Alpha1);
    Step();
    EXPECT_EQ(canvas->multiChoiceBox->SelectedLetter(), "A");
    EXPECT_EQ(runner->m_bChiceSelectedDetector, (std::vector<bool>{true, false, false, false}));
    engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
}

// Checks each text-only scene by its draw records, since the runner draws it itself instead of
// filling a canvas box. The box style and the text rectangle have to change together at the limit
// between 99 and 100 characters.
TEST_F(ConversationDisplayTest, TextOnlySceneIsDrawnInTheBoxItsLengthCalls) {
    struct Case {
        const char* scene;
        const char* boxStyle;
        engine::Rect textRect;
        std::string text;
    };
    const Case cases[] = {
        {"N1", "NormalSizeDilogBox", {120, 407, 725, 100}, k99},
        {"N2", "FullSizeDialogBox", {130, 75, 700, 400}, k100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Begin(3, "Cass", c.scene);
        Step();
        const auto& drawn = Drawn();
        // Looks through the runner's own records, so a match drawn by another owner does not
        // count. The cast on the last return gives both returns the same pointer type, which the
        // lambda's deduced return type requires.
        auto find = [&](auto pred) {
            for (const engine::DrawRecord& r : drawn) {
                if (r.owner == "TalkScenes" && pred(r)) return &r;
            }
            return static_cast<const engine::DrawRecord*>(nullptr);
        };
        const auto* name = find([](const auto& r) { return r.style == "CharacterNameColor"; });
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, "Cass");
        // The name's place is a fraction of a 1024 by 768 screen: 0.13 * 1024 = 133.12 across and
        // 0.69 * 768 = 529.92 down. It is the same for both box sizes.
        EXPECT_EQ(name->rect, engine::Rect(0.13f * 1024, 0.69f * 768, 725, 100));
        EXPECT_NE(find([&](const auto& r) { return r.style == c.boxStyle; }), nullptr);
        const auto* text = find([&](const auto& r) { return r.text == c.text; });
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->rect, c.textRect);
    }
    // N2 has no Next button; N1's takes the right arrow.
    EXPECT_EQ(runner->GetCurrentScene(), "N2");
    // Writes the arrow straight into Global, where the runner looks for it, so no Global component
    // or key press is needed.
    Begin(3, "Cass", "N1");
    Global::arrowKey = "right";
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "N2");
}

// End links to a component, so Next enables that component and disables the runner. The talk
// resumes once the runner is enabled again and pointed at a scene.
TEST_F(ConversationDisplayTest, HandOffAndBackAtTheSceneItNames) {
    auto* handler = gui->AddComponent<TerminateTalkScene>();
    handler->SetEnabled(false);
    // With the component disabled and its count back at zero, the 1 checked later can come from
    // the hand-over alone.
    handler->enables = 0;
    Begin(3, "Cass", "End");
    Step();
    ClickNext(canvas->statementBox.Get());
    Step();
    EXPECT_EQ(handler->enables, 1);
    EXPECT_FALSE(runner->IsEnabled());
    // The pointer takes the component's name without its prefix, and the scene that was left is
    // kept in Global::PreviousSceneName.
    EXPECT_EQ(runner->GetCurrentScene(), "TerminateTalkScene");
    EXPECT_EQ(Global::PreviousSceneName, "End");
    EXPECT_FALSE(canvas->textShowing());

    // The handler hands back.
    runner->SetEnabled(true);
    runner->SetCurrentDialogue("S2");
    Step();
    EXPECT_TRUE(Shows(canvas->largeStatementBox));
    EXPECT_EQ(TextOf(canvas->largeStatementBox->dialogueText), "one\ntwo\nthree\nfour\nfive");
}

// Differs from the hand-over by a statement in one point: the runner stays enabled. Answer B of
// Leave names the component, while A would lead to S1.
TEST_F(ConversationDisplayTest, ChoiceThatNamesAComponentHandsOverAndKeepsTheRunner) {
    auto* handler = gui->AddComponent<TerminateTalkScene>();
    handler->SetEnabled(false);
    handler->enables = 0;
    Begin(3, "Cass", "Leave");
    Step();
    canvas->multiChoiceBox->BSelected();
    Step();
    EXPECT_EQ(handler->enables, 1);
    EXPECT_EQ(Global::PreviousSceneName, "Leave");
    EXPECT_EQ(runner->GetCurrentScene(), "TerminateTalkScene");
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_FALSE(canvas->textShowing());
    // Its pointer names no scene: nothing more is drawn.
    Step();
    EXPECT_FALSE(canvas->textShowing());
}

// Choice scenes whose answers other components read.
constexpr const char* kChoiceFlagScenes = R"(<t>
  <scene><sceneName>Help</sceneName><PersonName>Cass</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Would some help be good?</object>
    <object name="OptionA">A) Yes</object><object name="OptionB">B) No</object>
    <object name="OptionC">C) Maybe</object><object name="OptionD">D) Later</object>
    <object name="NextbuttonExist">no</object></scene>
  <scene><sceneName>L4GuideScene24</sceneName><PersonName>Guide</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Type it or say it?</object>
    <object name="OptionA">A) Type</object><object name="OptionB">B) Say</object>
    <object name="OptionC">C) Skip</object><object name="OptionD">D) Back</object>
    <object name="NextbuttonExist">no</object></scene>
  <scene><sceneName>L7CanyonDwellerScene2_1</sceneName><PersonName>Fireperson</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">The fire is out.</object>
    <object name="OptionA">A) Good</object><object name="OptionGotoA">TextS1</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>HopeAsk</sceneName><PersonName>Hope</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Shall we look?</object>
    <object name="OptionA">A) Yes</object><object name="OptionB">B) Not yet</object>
    <object name="OptionGotoA">ImagTerminateTalkScene</object><object name="OptionGotoB">TextS2</object>
    <object name="NextbuttonExist">yes</object></scene>
</t>)";

// The states before the tap are chosen so that a wrong write shows. A starts from all clear and
// must set its own flag, B starts from all set and must clear the flag of A, and C and D must
// leave their starting state as it is. The third flag follows A and B in L4GuideScene24 and stays
// untouched in Help.
TEST_F(ConversationDisplayTest, EachAnswerSetsOnlyItsOwnLettersFlags) {
    struct Flags {
        bool needHelpA, noHelpB, typeTheProblem;
        bool operator==(const Flags&) const = default;
    };
    struct Case {
        const char* scene;
        int letter;
        Flags before, after;
    };
    const Flags allSet{true, true, true}, noneSet{false, false, false};
    const Case cases[] = {
        {"Help", 0, noneSet, {true, false, false}},
        {"Help", 1, allSet, {false, true, true}},
        {"Help", 2, allSet, allSet},
        {"Help", 3, noneSet, noneSet},
        {"L4GuideScene24", 0, noneSet, {true, false, true}},
        {"L4GuideScene24", 1, allSet, {false, true, false}},
        {"L4GuideScene24", 2, allSet, allSet},
        {"L4GuideScene24", 3, noneSet, noneSet},
    };
    // In both scenes used here NextbuttonExist is no, so an answer does not step forward. That
    // matters because a step forward clears the help flags before they could be read.
    Load(kChoiceFlagScenes);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + "ABCD"[c.letter]);
        Begin(4, "Cass", c.scene);
        Step();
        // The flags are set after the scene is up and right before the tap, so that what is read
        // back is the work of this one answer.
        runner->m_bL7NeedHelpOptionA = c.before.needHelpA;
        runner->m_bL7UnNeedHelpOptionB = c.before.noHelpB;
        L4EnterTextsFields::m_bTriggered = c.before.typeTheProblem;
        MultiChoiceBox* box = canvas->multiChoiceBox.Get();
        // Pointers to the four tap methods, in letter order, let the number in the case choose the
        // answer: 0 is A and 3 is D.
        const std::array<void (MultiChoiceBox::*)(), 4> taps{
            &MultiChoiceBox::ASelected, &MultiChoiceBox::BSelected, &MultiChoiceBox::CSelected,
            &MultiChoiceBox::DSelected};
        (box->*taps[c.letter])();
        Step();
        const Flags after{runner->m_bL7NeedHelpOptionA, runner->m_bL7UnNeedHelpOptionB,
                          L4EnterTextsFields::m_bTriggered};
        EXPECT_TRUE(after == c.after);
        // Exactly one entry may be set, so a mark left over from the case before would fail here
        // too.
        std::vector<bool> marked(4, false);
        marked[c.letter] = true;
        EXPECT_EQ(runner->m_bChiceSelectedDetector, marked);
        // The cases share one box, and four in a row use the same scene, so the selection has to
        // be cleared by hand before the next case.
        box->ResetSelection();
    }
}

// Follows three answers to what they change elsewhere: a flag in Global, the camera's look-at flag
// and an enabled component. The talks run one after another in the same world, so each part sets
// the state it depends on again.
TEST_F(ConversationDisplayTest, AnsweredChoicesReachTheComponentsThatWaitOnThem) {
    Load(kChoiceFlagScenes);
    auto* handler = gui->AddComponent<TerminateTalkScene>();
    handler->SetEnabled(false);
    handler->enables = 0;
    // The follow camera itself: the runner lets it go by its own flag.
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<::CameraMovement>();

    // The canyon dweller's thanks after the fire.
    Global::m_bPlayerAfterFire = false;
    Begin(7, "Fireperson", "L7CanyonDwellerScene2_1");
    Step();
    canvas->multiChoiceBox->ASelected();
    Step();
    EXPECT_TRUE(Global::m_bPlayerAfterFire);
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
    EXPECT_FALSE(runner->m_bL7NeedHelpOptionA) << "a step forward clears the help answers";

    // Hope at level 4 lets the camera go whatever she is answered.
    runner->SetCurrentDialogue("L4GuideScene4");
    Begin(4, "Hope", "HopeAsk");
    // Set after Begin and before the Step, so that the cleared flag can be put down to this talk.
    // Answer B leads to S2 and names no component, yet the camera must be let go.
    camera->m_bCameraLookAt = true;
    Step();
    canvas->multiChoiceBox->BSelected();
    Step();
    EXPECT_FALSE(camera->m_bCameraLookAt);
    EXPECT_TRUE(m_log.Contains("Releasing Camera"));
    EXPECT_EQ(runner->m_currentTuiScene(), "S2");
    EXPECT_EQ(runner->GetCurrentScene(), "L4GuideScene4");

    // Hope's answer that names a component hands over and keeps her pointer.
    Begin(1, "Hope", "HopeAsk");
    camera->m_bCameraLookAt = true;
    Step();
    canvas->multiChoiceBox->ASelected();
    Step();
    EXPECT_EQ(handler->enables, 1);
    // Her pointer stays at the scene she was left in, unlike the runner's pointer, which takes the
    // component's name when another speaker hands over.
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeAsk");
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_TRUE(camera->m_bCameraLookAt) << "only at level 4";
}

// The Previous button of a choice works for Hope as well: Leave names TextS2, and her pointer
// follows it while the runner's stays at L1GuideScene4.
TEST_F(ConversationDisplayTest, HopesChoiceStepsBackOnHerPointerOnly) {
    runner->SetCurrentDialogue("L1GuideScene4");
    Begin(1, "Hope", "Leave");
    Step();
    canvas->multiChoiceBox->previousButton->onClick.Invoke();
    Step();
    EXPECT_EQ(runner->m_currentTuiScene(), "S2");
    EXPECT_EQ(runner->GetCurrentScene(), "L1GuideScene4");
}

// The hand-over is set up by the step forward from L3MentorScene2. It consists of names left in
// Global: who gives, which object, who takes it and the animation to play.
TEST_F(ConversationDisplayTest, MentorHandsOverTheLevelsKeyObjectAsHeSpeaksOn) {
    engine::GameObject::Create("Boy");
    Begin(3, "Mentor", "L3MentorScene2");
    Step();
    ClickNext(canvas->statementBox.Get());
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "S1");
    EXPECT_EQ(Global::m_giveAwayNPCName, "Mentor");
    EXPECT_EQ(Global::m_giveAwayObjName, "_[id]30008_blinc");
    EXPECT_EQ(Global::m_pickNPCName, "Boy");
    EXPECT_EQ(Global::m_PickAniName, "take");
}

// Statements keep the two pointers apart too: Next moves hers from S1 to S2, and the runner's
// keeps the value set before the talk.
TEST_F(ConversationDisplayTest, HopesTalkMovesOnlyHerPointer) {
    runner->SetCurrentDialogue("L1GuideScene4");
    Begin(1, "Hope", "S1");
    Step();
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText), "Hello there");
    ClickNext(canvas->statementBox.Get());
    Step();
    EXPECT_EQ(runner->m_currentTuiScene(), "S2");
    EXPECT_EQ(runner->GetCurrentScene(), "L1GuideScene4");
}

// The record of GuideScene9_A3 links to GuideScene9_A4. A score of 2 overrides that link with
// GuideScene9_A11, while 0 follows it. The score is back at zero after either step, so it cannot
// affect a later one.
TEST_F(ConversationDisplayTest, GuideFollowsUpTheLastQuestionnaireAnswer) {
    struct Case {
        int q9Score;
        const char* next;
    };
    for (const Case c : {Case{2, "GuideScene9_A11"}, Case{0, "GuideScene9_A4"}}) {
        SCOPED_TRACE(c.q9Score);
        Begin(1, "Guide", "GuideScene9_A3");
        // Set before the click, because the score is looked at when the scene is left.
        runner->m_iQ9Score = c.q9Score;
        Step();
        ClickNext(canvas->statementBox.Get());
        Step();
        EXPECT_EQ(runner->GetCurrentScene(), c.next);
        EXPECT_EQ(runner->m_iQ9Score, 0);
    }
}

// S1 asks for camera 33001 and C1 for 33002. The objects that carry these numbers in their names
// get different positions, so the last recorded view tells which one was used.
TEST_F(ConversationDisplayTest, CameraFramesStatementsOutsideTheGuideSceneAndChoicesEverywhere) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<CameraMovement>();
    engine::Engine::Current().scenes().active.name = "Level3_Lava";
    // The camera points are children of an object named for the level, and their names are built
    // from the CameraID in the record.
    engine::GameObject* root = engine::GameObject::Create("Level3");
    engine::GameObject::Create("_[id]33001", root->transform())
        ->transform()
        ->SetPosition({1, 2, 3});
    engine::GameObject::Create("_[id]33002", root->transform())
        ->transform()
        ->SetPosition({4, 5, 6});

    Begin(3, "Cass", "S1");
    Step();
    ASSERT_FALSE(camera->views.empty());
    EXPECT_EQ(camera->views.back(), engine::Vector3(1, 2, 3));

    engine::Engine::Current().scenes().active.name = "GuideScene";
    // Views recorded for the earlier scene have to go first, or the empty list expected after the
    // next Step would prove nothing.
    camera->views.clear();
    Step();
    EXPECT_TRUE(camera->views.empty());
    // Still in GuideScene: a choice is framed where a statement was not. Its position is checked
    // after the switch back to the level.
    runner->SetCurrentDialogue("C1");
    Step();
    EXPECT_FALSE(camera->views.empty());
    engine::Engine::Current().scenes().active.name = "Level3_Lava";
    Step();
    EXPECT_EQ(camera->views.back(), engine::Vector3(4, 5, 6));
}

}  // namespace
