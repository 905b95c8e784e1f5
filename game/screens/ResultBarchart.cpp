/*
 * Turns a finished questionnaire's total into a stored score, bars and a follow-up scene. OnEnable
 * moves severityScore into the level's slot of Global::userFeedBackScore, BarsDisplay scales the
 * three totals, and Update draws them on the MoodGraph each frame until Next is requested. The
 * scene is then picked from the stored slot, since severityScore is already zero, and handed to
 * the conversation.
 */
#include "game/screens/ResultBarchart.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/MoodGraph.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(ResultBarchart);

// The totals are static, so they are zeroed here and not by a new component.
ENGINE_STATICS_RESET(ResultBarchart) {
    ResultBarchart::m_iLevel1Score = 0;
    ResultBarchart::m_iLevel4Score = 0;
    ResultBarchart::m_iLevel7Score = 0;
}

namespace {

// Follow-up scenes by band 0..4, per questionnaire level.
constexpr std::array<const char*, 5> kLevel1{"GuideScene9_A1", "GuideScene9_A2", "GuideScene9_A3",
                                             "GuideScene9_A5", "GuideScene9_A5"};
constexpr std::array<const char*, 5> kLevel4{"L4GuideScene9_A1", "L4GuideScene9_A4",
                                             "L4GuideScene9_A6", "L4GuideScene9_A9",
                                             "L4GuideScene9_A9"};
constexpr std::array<const char*, 5> kLevel7{"L7GuideScene9_A1", "L7GuideScene9_A2",
                                             "L7GuideScene9_A3", "L7GuideScene9_A5",
                                             "L7GuideScene9_A5"};

// The slot of Global::userFeedBackScore a level's total goes in; -1 when the
// level asks no questionnaire.
int ScoreSlot(int level) {
    switch (level) {
        case 1: return 0;
        case 4: return 1;
        case 7: return 2;
        default: return -1;
    }
}

}  // namespace

// There is no range check: a negative total falls in band 0 and anything above 19 in band 4, so
// the result can index the five-entry tables directly.
int ResultBarchart::GetAnswerValue(int score) {
    if (score <= 4) return 0;
    if (score <= 9) return 1;
    if (score <= 14) return 2;
    if (score <= 19) return 3;
    return 4;
}

// At level 4 a total of 12 is band 2 and gives L4GuideScene9_A6. Bands 3 and 4 share a scene in
// all three tables.
std::string ResultBarchart::FollowUpScene(int level, int score) {
    const std::size_t band = static_cast<std::size_t>(GetAnswerValue(score));
    switch (level) {
        case 1: return kLevel1[band];
        case 4: return kLevel4[band];
        case 7: return kLevel7[band];
        default: return "";
    }
}

engine::SpritePtr ResultBarchart::SetTextureByScore(int score) const {
    if (barColours.size() < 3) return nullptr;
    // The pictures change at 10 and 19, not at the bands' edges.
    if (score < 10) return barColours[0];
    // 18 still gets the middle picture and 19 the last, though 15 to 19 are one band.
    if (score <= 18) return barColours[1];
    return barColours[2];
}

void ResultBarchart::OnEnable() {
    scorePercentage = {0, 0, 0};
    const int level = Global::CurrentLevelNumber();
    // The earlier levels' totals came back with the progress record.
    if (level > 1) m_iLevel1Score = Global::userFeedBackScore[0];
    if (level > 4) m_iLevel4Score = Global::userFeedBackScore[1];
    // Must come before BarsDisplay, which reads this level's total back from the slot. At a level
    // without a questionnaire no slot is written.
    if (const int slot = ScoreSlot(level); slot >= 0)
        Global::userFeedBackScore[static_cast<std::size_t>(slot)] = severityScore;
    BarsDisplay(level);
    // Cleared only after it is stored, so the next questionnaire starts from zero.
    severityScore = 0;

    m_gScreen = nullptr;
    moodGraph = nullptr;
    if (TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get()) {
        m_gScreen = canvas->ShowPrefab("MoodGraph");
        if (m_gScreen) moodGraph = m_gScreen->GetComponent<MoodGraph>();
    }
}

void ResultBarchart::BarsDisplay(int level) {
    if (level == 7) m_iLevel7Score = Global::userFeedBackScore[2];
    if (level == 4) m_iLevel4Score = Global::userFeedBackScore[1];
    if (level == 1) m_iLevel1Score = Global::userFeedBackScore[0];
    const std::array<int, 3> totals{m_iLevel1Score, m_iLevel4Score, m_iLevel7Score};
    // Nine answers of at most 3 each: a full bar at 27.
    const float denominator = 3.f * static_cast<float>(questionCount) + 1.f;
    // The added one keeps an empty total from scaling to nothing: with nine questions 0 gives
    // 1/28, 13 gives 14/28 or half, and 27 gives 28/28.
    for (std::size_t i = 0; i < totals.size(); ++i)
        scorePercentage[i] = (static_cast<float>(totals[i]) + 1.f) / denominator;
}

void ResultBarchart::Update() {
    const std::array<int, 3> totals{m_iLevel1Score, m_iLevel4Score, m_iLevel7Score};
    if (MoodGraph* graph = moodGraph.Get()) {
        for (std::size_t i = 0; i < totals.size() && i < graph->bars.size(); ++i) {
            engine::RectTransform* bar = graph->bars[i].Get();
            if (!bar) continue;
            // A zero total hides its bar, whether the level is still ahead or was answered with
            // zeros.
            bar->gameObject()->SetActive(totals[i] != 0);
            bar->transform()->SetLocalScale({1, scorePercentage[i], 1});
            if (auto* picture = bar->GetComponent<engine::Image>())
                picture->SetSprite(SetTextureByScore(totals[i]));
        }
    }
    if (!screens::NextRequested(m_gScreen.Get())) return;
    const std::string next = UpdateCurrentSceneName();
    game::HandBackToConversation(*this, {.next = next, .screen = m_gScreen.Get()});
}

std::string ResultBarchart::UpdateCurrentSceneName() const {
    // LevelSVisited wins over the score: no follow-up scene is chosen while it is set.
    if (Global::LevelSVisited) return "";
    const int level = Global::CurrentLevelNumber();
    const int slot = ScoreSlot(level);
    if (slot < 0) return "";
    // The scene name tells the score's band, so it stays out of the log.
    if (level == 4) engine::Log::Info("PHQA Scene: ");
    return FollowUpScene(level, Global::userFeedBackScore[static_cast<std::size_t>(slot)]);
}
