#pragma once
// The mood questionnaire's result on "GUI". The conversation runner keeps
// the running total in severityScore while the player answers; the last
// question hands over here. Enabling stores the total as the level's score,
// shows the mood graph of levels 1, 4 and 7, and on Next the guide's
// conversation goes on at the follow-up scene of the score's band.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/conversation/Links.h"

class MoodGraph;

class ResultBarchart : public engine::Component, public ResultBarchartFields {
public:
    std::array<float, 3> scorePercentage{};
    // The totals the bars show; they outlive a run (until the app closes).
    static inline int m_iLevel1Score = 0;
    static inline int m_iLevel4Score = 0;
    static inline int m_iLevel7Score = 0;
    // Bar pictures for low, middle and high totals.
    std::vector<engine::SpritePtr> barColours;
    engine::Ref<MoodGraph> moodGraph;
    engine::Ref<engine::GameObject> m_gScreen;

    // 0-4 -> 0, 5-9 -> 1, 10-14 -> 2, 15-19 -> 3, 20 and more -> 4.
    static int GetAnswerValue(int score);
    // The guide's follow-up scene for a total at level 1, 4 or 7; "" elsewhere.
    static std::string FollowUpScene(int level, int score);
    // The bar picture of a total; none with fewer than three pictures.
    engine::SpritePtr SetTextureByScore(int score) const;
    void BarsDisplay(int level);
    // The scene the conversation goes on at, "" to leave it where it is.
    std::string UpdateCurrentSceneName() const;

protected:
    void OnEnable() override;
    void Update() override;
};
