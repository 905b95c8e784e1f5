// The mood questionnaire inside the guide's conversation: nine "MultiChoice"
// scenes, each answer A..D scored 0..3. The runner keeps the scores, a
// running total and count in the chart on its object, and one record per
// answer; the ninth answer sends the scores as a user event and, for a
// research participant, the records to the research platform.
//
// Scores and answers are the player's health data: they are never logged.

#include <array>

#include "engine/core/Log.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/Links.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"

using engine::Log;

namespace {

constexpr std::array<const char*, 4> kLetters{"A", "B", "C", "D"};
// The "_9" question's score by answer index; it equals the index.
constexpr std::array<int, 4> kQ9Scores{0, 1, 2, 3};

bool TakeArrow(std::string_view direction) {
    if (Global::arrowKey != direction) return false;
    Global::arrowKey.clear();
    return true;
}

// The option without its letter and closing parenthesis ("B) Often" -> " Often").
std::string AnswerText(const std::string& option) {
    return option.size() > 2 ? option.substr(2) : std::string();
}

}  // namespace

void TalkScenes::DisplayMultiChoiceText(int /*_levelNum*/) {
    Log::Info("DisplayMultiChoiceText");
    const engine::Color colour = SwitchCharacterNameColor();
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    MultiChoiceBox* box = canvas ? canvas->multiChoiceBox.Get() : nullptr;
    if (!box) {
        Log::Error("Couldn't find the multi choice box.");
        return;
    }
    LoadTalkSceneXMLData* data = m_loadSceneData.Get();
    if (!data) return;

    const std::string scene = m_currentScene;
    box->gameObject()->SetActive(true);
    box->SetStatementData(data->GetCharacterName(scene), data->GetQuestionText(scene, 1), colour,
                          "");
    std::array<std::string, 4> options;
    int shownCount = 0;
    for (int i = 0; i < 4; ++i) {
        options[i] = data->GetQuestionOptions(scene, 1, kLetters[i]);
        int shown = 0;
        box->SetChoice(i, options[i], shown);
        shownCount += shown;
    }
    box->ChangeSize(shownCount);

    // An answer whose text is empty can be neither tapped nor typed.
    int answer = -1;
    for (int i = 0; i < 4 && answer < 0; ++i) {
        if (options[i].empty()) continue;
        if (box->IsOptionSelected(i) || Global::multiChoice == kLetters[i]) answer = i;
    }
    if (answer >= 0 && scene.find("_9") != std::string::npos) {
        m_iQ9Score = kQ9Scores[static_cast<std::size_t>(answer)];
    }

    auto* chart = dynamic_cast<ResultBarchartFields*>(gameObject()->GetComponent("ResultBarchart"));

    if (data->PreviousButtonExist(scene)) {
        box->ShowPreviousButton(true);
        if (box->WasPreviousClicked() || TakeArrow("left")) {
            box->ResetSelection();
            StopVoice();
            _mPriviousScene = m_currentScene;
            m_currentScene = data->GetPreSceneName(scene);
            m_voiceCanStart = true;
            if (m_PHQAAnswerIndex > 0) {
                --m_PHQAAnswerIndex;
                if (chart) {
                    chart->severityScore -= m_PHQAAnswers[std::size_t(m_PHQAAnswerIndex)];
                    chart->questionCount -= 1;
                }
                if (!PHQAData.empty()) PHQAData.pop_back();
            }
            return;
        }
    }

    if (!data->NextButtonExist(m_currentScene) || answer < 0) return;
    box->ShowNextButton(true);
    if (!box->WasNextClicked() && Global::arrowKey != "right") return;
    box->ResetSelection();
    Global::arrowKey.clear();

    const int score = answer;
    // Content with more questions than the questionnaire has: the
    // conversation goes on, the answer is not scored.
    const bool recorded = m_PHQAAnswerIndex < kPHQAQuestionCount;
    if (recorded) {
        if (chart) {
            chart->severityScore += score;
            chart->questionCount += 1;
        }
        m_iPerPHQAQuestionScore = score;
    } else {
        Log::Warning("<PHQA_Warning>: an answer beyond the ninth question is not recorded");
    }

    // The chart, when the next link names it, is enabled in here and sees the new total.
    _mPriviousScene = m_currentScene;
    m_currentScene = data->GetNextSceneName(scene);
    m_voiceCanStart = true;
    if (!recorded) return;

    if (m_PHQAAnswers.size() < std::size_t(kPHQAQuestionCount)) {
        m_PHQAAnswers.resize(std::size_t(kPHQAQuestionCount), 0);
    }
    m_PHQAAnswers[std::size_t(m_PHQAAnswerIndex)] = score;
    PHQAData.push_back(Question{"BrevantioPHQA" + std::to_string(m_PHQAAnswerIndex + 1),
                                data->GetQuestionText(_mPriviousScene, 1),
                                {Answer{score, AnswerText(options[std::size_t(answer)])}}});

    if (m_PHQAAnswerIndex == kPHQAQuestionCount - 1) {
        const int level = Global::CurrentLevelNumber();
        if (auto* client = dynamic_cast<CapturedDataInput*>(instance.Get())) {
            if (client->isVidiveUser) client->SavePHQAToVidive(level, PHQAData);
            const auto& a = m_PHQAAnswers;
            StartSequence(client->SaveUserPHQAEventToServer_NewJsonSchema(
                1, level, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]));
        } else {
            Log::Warning("<PHQA_Warning>: no web-service client; the answers are not uploaded");
        }
    }
    ++m_PHQAAnswerIndex;
}
