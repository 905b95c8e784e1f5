// The questionnaire's result chart and the guide's interlude pages: what
// they show, and the scene the guide's conversation goes on at.

#include <gmock/gmock.h>

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/screens/MoodGraph.h"
#include "game/screens/NextScreen.h"
#include "game/screens/ResultBarchart.h"
#include "game/screens/TalkSceneWithImage.h"
#include "game/screens/ThoughsAndFeeling.h"
#include "tests/game/conversation/ConversationFixture.h"

namespace {

// Opens the result chart and the interlude pages by hand, with the conversation runner switched
// off, and then checks that they switch the runner back on at the right scene.
class InterludeTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        // With this flag set the chart leaves the conversation where it is, so the band tests need
        // it cleared.
        Global::LevelSVisited = false;
        chart = gui->AddComponent<ResultBarchart>();
        chart->SetEnabled(false);
        // The order matters: the chart takes its picture from this list by band, and the texture
        // names are what BarPicture reports back.
        for (const char* band : {"low", "middle", "high"}) {
            auto picture = engine::Texture::Create(band, 80, 400);
            chart->barColours.push_back(
                engine::Sprite::Create(picture, {0, 0, 80, 400}, {0.5f, 0}));
        }
        level1 = engine::GameObject::Create("L1GUI", gui->transform());
    }

    // The questionnaire's last answer hands over with this total.
    void FinishQuestionnaire(int level, int total, int answers = 9) {
        Begin(level, "Guide", "GuideScene4_9");
        Step();
        // Switched off as it would be while the chart is up, so a later check that it is enabled
        // shows the chart handed control back.
        runner->SetEnabled(false);
        chart->severityScore = total;
        chart->questionCount = answers;
        // Enabled last, because the chart works from the score and count that must be in place
        // when it opens.
        chart->SetEnabled(true);
        Step();
    }

    engine::GameObject* Graph() { return chart->m_gScreen.Get(); }
    // Null while there is no mood graph.
    engine::RectTransform* Bar(int i) {
        return chart->moodGraph ? chart->moodGraph->bars[static_cast<std::size_t>(i)].Get()
                                : nullptr;
    }
    std::string BarPicture(int i) {
        auto* image = Bar(i)->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->texture()->name() : "";
    }
    // Finds the button by its object name, which the mood graph and the thoughts page share.
    void PressNext(engine::GameObject* screen) {
        auto* next = screen->transform()->Find("NextButton");
        ASSERT_NE(next, nullptr);
        Step(engine::UiDriver::Click(*next->gameObject()->GetComponent<engine::Button>()) + 1);
    }

    ResultBarchart* chart = nullptr;
    engine::GameObject* level1 = nullptr;
};

struct BandCase {
    int level;
    int total;
    const char* next;
};

class ChartBandTest : public InterludeTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ChartBandTest, TheTotalsBandPicksTheGuidesNextScene) {
    const BandCase& c = GetParam();
    FinishQuestionnaire(c.level, c.total);
    // The score list has one place per questionnaire: level 1 uses 0, level 4 uses 1 and level 7
    // uses 2.
    const std::size_t slot = c.level == 1 ? 0 : c.level == 4 ? 1 : 2;
    EXPECT_EQ(Global::userFeedBackScore[slot], c.total);
    ASSERT_NE(Graph(), nullptr) << "the mood graph shows";
    EXPECT_EQ(chart->severityScore, 0) << "ready for the next questionnaire";

    // The key is handed over through this global. The chart has to clear it again, or the next
    // screen to look would find the same press.
    Global::arrowKey = "right";
    Step(2);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_FALSE(chart->IsEnabled());
    EXPECT_EQ(Global::arrowKey, "");
    EXPECT_EQ(runner->GetCurrentScene(), c.next);
    EXPECT_EQ(runner->GetPreviousScene(), "GuideScene4_9");
}

// Every band's edges at each questionnaire level.
std::vector<BandCase> BandCases() {
    // Pairs of total and band. Bands are five points wide except the last: 0 to 4, 5 to 9, 10 to
    // 14, 15 to 19, and 20 to 27. A total of 14 is therefore still band 2, and 15 is band 3.
    const std::vector<std::pair<int, int>> edges{{0, 0}, {4, 0}, {5, 1}, {9, 1},  {10, 2},
                                                 {14, 2}, {15, 3}, {19, 3}, {20, 4}, {27, 4}};
    // Indexed by band. The two highest bands share a scene at each level, so five bands lead to
    // four different scenes.
    const std::map<int, std::array<const char*, 5>> scenes{
        {1, {"GuideScene9_A1", "GuideScene9_A2", "GuideScene9_A3", "GuideScene9_A5",
             "GuideScene9_A5"}},
        {4, {"L4GuideScene9_A1", "L4GuideScene9_A4", "L4GuideScene9_A6", "L4GuideScene9_A9",
             "L4GuideScene9_A9"}},
        {7, {"L7GuideScene9_A1", "L7GuideScene9_A2", "L7GuideScene9_A3", "L7GuideScene9_A5",
             "L7GuideScene9_A5"}}};
    std::vector<BandCase> cases;
    for (const auto& [level, names] : scenes)
        for (const auto& [total, band] : edges)
            cases.push_back({level, total, names[static_cast<std::size_t>(band)]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Totals, ChartBandTest, ::testing::ValuesIn(BandCases()),
                         [](const auto& info) {
                             // gtest needs unique names made of letters, digits and underscores;
                             // level 4 with total 15 becomes Level4Total15.
                             return "Level" + std::to_string(info.param.level) + "Total" +
                                    std::to_string(info.param.total);
                         });

// The shipped guide files hold every band's follow-up, and each one leads,
// in a few statements, back into the guide's conversation.
TEST_F(InterludeTest, EveryFollowUpSceneIsInTheGuidesFileAndLeadsOn) {
    for (int level : {1, 4, 7}) {
        SCOPED_TRACE(level);
        const std::string n = std::to_string(level);
        auto file = engine::Resources::LoadText("LevelData/Level " + n + "/guide_" + n);
        ASSERT_TRUE(file);
        Load(*file);
        // One total from each band, at its lower edge.
        for (int total : {0, 5, 10, 15, 20}) {
            std::string scene = ResultBarchart::FollowUpScene(level, total);
            SCOPED_TRACE(scene);
            int steps = 0;
            // Follows the answer scenes until the name no longer contains 9_A. The limit of five
            // turns a loop in the data into a failed expectation below instead of a hang.
            while (scene.find("9_A") != std::string::npos && steps++ < 5) {
                ASSERT_FALSE(reader->LoadVoiceText(scene).empty()) << scene;
                scene = reader->GetNextSceneName(scene);
            }
            EXPECT_EQ(scene.find("9_A"), std::string::npos) << "the answer ends";
            // An empty name would also pass the check above, so the chain must end at a named
            // scene.
            EXPECT_FALSE(scene.empty());
        }
    }
}

TEST_F(InterludeTest, BarsShowEachLevelsTotalWithItsPicture) {
    struct Case {
        int total;
        bool shown;
        const char* picture;
    };
    // The pictures change at other totals than the scenes do: 10 to 18 is middle and 19 is already
    // high, although 15 starts a new scene band.
    for (const Case& c : {Case{0, false, ""}, Case{9, true, "low"}, Case{10, true, "middle"},
                          Case{14, true, "middle"}, Case{18, true, "middle"},
                          Case{19, true, "high"}, Case{27, true, "high"}}) {
        SCOPED_TRACE(c.total);
        FinishQuestionnaire(1, c.total);
        ASSERT_NE(Bar(0), nullptr);
        EXPECT_EQ(Bar(0)->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(BarPicture(0), c.picture);
        }
        // One is added before dividing by 28, so the highest total, 27, gives full height and 9
        // gives 10/28. A total of 0 still scales to 1/28, but its bar is hidden.
        EXPECT_FLOAT_EQ(Bar(0)->transform()->localScale().y, (c.total + 1) / 28.f);
        // Closing the graph also readies the chart for the next round, which enables it again.
        PressNext(Graph());
        EXPECT_FALSE(chart->IsEnabled()) << "the Next button closes the graph too";
    }
}

TEST_F(InterludeTest, LevelFourShowsLevelOneBesideItAndKeepsTheBandOutOfTheLog) {
    // Level 1's total is planted in place 0; the run below adds 21 in place 1, and place 2 stays
    // 0, which hides the third bar.
    Global::userFeedBackScore = {6, 0, 0};
    FinishQuestionnaire(4, 21);
    EXPECT_TRUE(Bar(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Bar(0)->transform()->localScale().y, 7 / 28.f);
    EXPECT_EQ(BarPicture(0), "low");
    EXPECT_FLOAT_EQ(Bar(1)->transform()->localScale().y, 22 / 28.f);
    EXPECT_EQ(BarPicture(1), "high");
    EXPECT_FALSE(Bar(2)->gameObject()->activeSelf());
    Global::arrowKey = "right";
    Step(2);
    EXPECT_EQ(runner->GetCurrentScene(), "L4GuideScene9_A9");
    // Shows that the log line was written at all, so the next check cannot pass merely because
    // nothing was logged.
    EXPECT_TRUE(m_log.Contains("PHQA Scene: "));
    EXPECT_FALSE(m_log.Contains("PHQA Scene: L4")) << "the scene name tells the score";
}

TEST_F(InterludeTest, AfterTheHubTheConversationStaysWhereItIs) {
    Global::LevelSVisited = true;
    // A total of 12 would otherwise lead to GuideScene9_A3.
    FinishQuestionnaire(1, 12);
    Global::arrowKey = "right";
    Step(2);
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene4_9");
}

TEST_F(InterludeTest, ThoughtsPageGoesOnAfterTheSceneThatOpenedIt) {
    auto* page = level1->AddComponent<ThoughsAndFeeling>();
    page->SetEnabled(false);
    struct Case {
        const char* previous;
        const char* next;
    };
    // Two scenes have a successor of their own; the third stands for the rest, where the
    // conversation stays at the scene it came from.
    for (const Case& c : {Case{"GuideScene10", "GuideScene11"}, Case{"GuideScene22", "GuideScene23"},
                          Case{"GuideScene15", "GuideScene15"}}) {
        SCOPED_TRACE(c.previous);
        Begin(1, "Guide", c.previous);
        Step();
        runner->SetEnabled(false);
        // Set before the page is enabled, since the page goes by this name when choosing where to
        // go on.
        Global::PreviousSceneName = c.previous;
        page->SetEnabled(true);
        Step();
        ASSERT_NE(page->obj.Get(), nullptr);
        EXPECT_EQ(page->obj->name(), "ThoughtsFeelings(Clone)");
        PressNext(page->obj.Get());
        EXPECT_FALSE(page->IsEnabled());
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(runner->GetCurrentScene(), c.next);
        // The page object is removed a frame after the click has been handled, when the reference
        // reads as null.
        Step();
        EXPECT_EQ(page->obj.Get(), nullptr) << "the page is gone";
    }
}

TEST_F(InterludeTest, FacePageShowsTheSpokenTextAndGoesOnAtSceneTwentyFour) {
    // The script names the next scene with a Text prefix, while the runner is expected at plain
    // GuideScene24.
    Load(R"(<t><scene><sceneName>GuideScene23</sceneName><PersonName>Guide</PersonName>)"
         R"(<QuestionType>Statement</QuestionType><object name="VoiceText">Take a slow breath.</object>)"
         R"(<object name="NextSceneName">TextGuideScene24</object></scene></t>)");
    Begin(1, "Guide", "GuideScene23");
    Step();
    runner->SetEnabled(false);
    auto* page = gui->AddComponent<TalkSceneWithImage>();
    page->m_tCharacterFaceTexture = engine::Texture::Create("guide_face", 500, 250);
    Step();
    bool spoken = false, face = false;
    // Text and face may come in separate draw records, so each is noted over the whole list.
    for (const engine::DrawRecord& r : Drawn()) {
        spoken = spoken || r.text == "Take a slow breath.";
        face = face || r.texture == "guide_face";
    }
    EXPECT_TRUE(spoken);
    EXPECT_TRUE(face);
    Global::arrowKey = "right";
    Step(2);
    EXPECT_FALSE(page->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene24");
    EXPECT_EQ(Global::arrowKey, "");
}

}  // namespace
