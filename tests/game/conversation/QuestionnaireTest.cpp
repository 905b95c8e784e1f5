// The mood questionnaire inside the guide's conversation: nine scored
// answers, the chart's running total, a step back, the follow-up score of
// the ninth question, and the uploads after the ninth answer.

#include <gmock/gmock.h>

#include "ConversationFixture.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "game/conversation/Links.h"
#include "game/online/CapturedDataInput.h"
#include "game/screens/ResultBarchart.h"
#include "game/state/MainThreadDispatcher.h"

namespace {

constexpr const char* kEvent = "https://user.test/svc/event?sid=T";

// Nine questions "GuideScene4_1".."GuideScene4_9", then the chart; a tenth
// question follows the chart for content that asks too many.
std::string Questionnaire() {
    std::string xml = "<t>";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        const std::string next = i == 9    ? "ImagResultBarchart"
                                 : i == 10 ? "TextGuideScene5"
                                           : "TextGuideScene4_" + std::to_string(i + 1);
        xml += "<scene><sceneName>GuideScene4_" + n +
               "</sceneName><PersonName>Guide</PersonName><QuestionType>MultiChoice</"
               "QuestionType>";
        if (i == 1) xml += R"(<object name="QuestionNumber">1</object>)";
        xml += R"(<object name="Question1">Question )" + n + "</object>";
        xml += R"(<object name="Q1OptionA">A) Not at all</object>)";
        xml += R"(<object name="Q1OptionB">B) Several days</object>)";
        xml += R"(<object name="Q1OptionC">C) More than half the days</object>)";
        // The fourth question offers three answers only.
        xml += i == 4 ? R"(<object name="Q1OptionD"></object>)"
                      : R"(<object name="Q1OptionD">D) Nearly every day</object>)";
        xml += R"(<object name="NextSceneName">)" + next +
               R"(</object><object name="NextbuttonExist">yes</object>)";
        if (i > 1) {
            xml += R"(<object name="PreviousSceneName">TextGuideScene4_)" + std::to_string(i - 1) +
                   R"(</object><object name="PreviousbuttonExist">yes</object>)";
        }
        xml += "</scene>";
    }
    xml +=
        R"(<scene><sceneName>GuideScene5</sceneName><PersonName>Guide</PersonName>)"
        R"(<QuestionType>Statement</QuestionType><object name="VoiceText">Thanks</object></scene>)";
    return xml + "</t>";
}

class QuestionnaireTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        MainThreadDispatcher::Init();
        script = std::make_shared<engine::ScriptedTransport>();
        engine().GetModule<engine::HttpModule>().SetTransport(script);
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            engine::NetworkReachability::ViaLocalNetwork);
        script->Reply("POST", kEvent, {.body = "ok"});
        script->Reply("POST", "https://auth.test/*", {.body = R"({"idToken":"ID"})"});
        script->Reply("GET", "https://research.test/*participantStatus*",
                      {.body = R"({"trialStatusPairs":[{"trialId":"T1"}]})"});
        script->Reply("POST", "https://research.test/*", {.body = "ok"});
        CapturedDataInput::settings.vidiveAPI = "https://research.test/v1/{0}";
        CapturedDataInput::settings.authServiceBaseAddress = "https://auth.test";

        client = engine::GameObject::Create("CapturedDataInputHolder")
                     ->AddComponent<CapturedDataInput>();
        client->m_sDynamicURL = "https://user.test/svc/";
        client->m_sGameDynamicToken = "T";
        chart = gui->AddComponent<ResultBarchart>();
        chart->SetEnabled(false);
        Load(Questionnaire());
        Begin(1, "Guide", "GuideScene4_1");
        Step(2);
    }

    // The player types the letter and presses the right arrow.
    void Answer(const char* letter) {
        Global::multiChoice = letter;
        Global::arrowKey = "right";
        Step();
        Global::multiChoice.clear();
        Step();
    }

    void Back() {
        Global::arrowKey = "left";
        Step(2);
    }

    std::string AllLog() const {
        std::string all;
        for (const auto& entry : m_log.Entries()) all += entry.message + "\n";
        return all;
    }

    std::shared_ptr<engine::ScriptedTransport> script;
    CapturedDataInput* client = nullptr;
    ResultBarchart* chart = nullptr;
};

TEST_F(QuestionnaireTest, NineAnswersAreScoredTotalledAndSent) {
    for (bool participant : {false, true}) {
        SCOPED_TRACE(participant);
        if (participant) {
            // A new level run: a fresh runner state for the same file.
            runner->m_PHQAAnswerIndex = 0;
            runner->PHQAData.clear();
            chart->severityScore = 0;
            chart->questionCount = 0;
            chart->SetEnabled(false);
            script->ClearSent();
            runner->SetEnabled(true);
            runner->SetCurrentDialogue("GuideScene4_1");
            Step(2);
        }
        client->isVidiveUser = participant;
        client->vidiveUsername = "P1";
        for (const char* letter : {"B", "A", "D", "C", "A", "A", "B", "C", "D"}) Answer(letter);
        Step(10);

        EXPECT_EQ(runner->m_PHQAAnswers, (std::vector<int>{1, 0, 3, 2, 0, 0, 1, 2, 3}));
        EXPECT_EQ(runner->m_PHQAAnswerIndex, 9);
        EXPECT_EQ(Global::userFeedBackScore[0], 12) << "the chart stores the new total when enabled";
        EXPECT_EQ(chart->questionCount, 9);
        const auto events = script->SentTo("POST", kEvent);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(
            events[0].body,
            testing::StartsWith(
                R"({"userEvent":{"type":1,"data":{"answers":[1,0,3,2,0,0,1,2,3]},"level":1,)"));
        const auto results = script->SentTo("POST", "https://research.test/*SurveyApi/result");
        ASSERT_EQ(results.size(), participant ? 1u : 0u);
        EXPECT_EQ(script->SentTo("POST", "https://auth.test/*").size(), participant ? 1u : 0u);
        if (participant) {
            EXPECT_THAT(results[0].body,
                        testing::HasSubstr(R"({"code":"BrevantioPHQA1","text":"Question 1",)"
                                           R"("answers":[{"score":1,"text":" Several days"}]})"));
            EXPECT_THAT(
                results[0].body,
                testing::HasSubstr(R"({"code":"BrevantioPHQA9","text":"Question 9",)"
                                   R"("answers":[{"score":3,"text":" Nearly every day"}]})"));
        }
    }
    EXPECT_THAT(AllLog(), testing::Not(testing::HasSubstr("1,0,3,2,0,0,1,2,3")));
}

TEST_F(QuestionnaireTest, BackStepUndoesTheLastAnswer) {
    Back();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene4_1") << "the first question has no way back";
    EXPECT_EQ(runner->m_PHQAAnswerIndex, 0);

    Answer("B");
    Answer("C");
    Answer("D");
    ASSERT_EQ(runner->GetCurrentScene(), "GuideScene4_4");
    EXPECT_EQ(chart->severityScore, 6);
    Back();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene4_3");
    EXPECT_EQ(runner->m_PHQAAnswerIndex, 2);
    EXPECT_EQ(chart->severityScore, 3);
    EXPECT_EQ(chart->questionCount, 2);
    ASSERT_EQ(runner->PHQAData.size(), 2u);

    Answer("A");
    EXPECT_EQ(runner->m_PHQAAnswerIndex, 3);
    EXPECT_EQ(chart->severityScore, 3);
    ASSERT_EQ(runner->PHQAData.size(), 3u);
    EXPECT_EQ(runner->PHQAData[2].code, "BrevantioPHQA3");
    EXPECT_EQ(runner->PHQAData[2].answers.at(0).score, 0);
    EXPECT_EQ(runner->PHQAData[2].answers.at(0).text, " Not at all");
}

TEST_F(QuestionnaireTest, EmptyAnswersCannotBeTypedAndTheNinthRemembersItsScore) {
    for (const char* letter : {"A", "A", "A"}) Answer(letter);
    ASSERT_EQ(runner->GetCurrentScene(), "GuideScene4_4");
    Answer("D");  // the fourth question has no answer D
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene4_4");
    EXPECT_EQ(runner->m_PHQAAnswerIndex, 3);

    for (const char* letter : {"B", "A", "A", "A", "A"}) Answer(letter);
    ASSERT_EQ(runner->GetCurrentScene(), "GuideScene4_9");
    Answer("C");
    EXPECT_EQ(runner->m_iQ9Score, 2);
}

TEST_F(QuestionnaireTest, AnAnswerBeyondTheNinthIsNotRecorded) {
    for (int i = 0; i < 9; ++i) Answer("B");
    ASSERT_EQ(runner->m_PHQAAnswerIndex, 9);
    chart->SetEnabled(false);  // the chart's own Next is not what this is about
    runner->SetEnabled(true);
    runner->SetCurrentDialogue("GuideScene4_10");
    Step(2);
    Answer("D");

    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene5") << "the conversation goes on";
    EXPECT_EQ(runner->m_PHQAAnswerIndex, 9);
    EXPECT_EQ(runner->PHQAData.size(), 9u);
    EXPECT_EQ(chart->questionCount, 9);
    EXPECT_EQ(script->SentTo("POST", kEvent).size(), 1u);
    EXPECT_TRUE(m_log.Contains("an answer beyond the ninth question is not recorded"));
}

}  // namespace
