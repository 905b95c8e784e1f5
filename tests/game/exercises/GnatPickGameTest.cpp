// Level 5's pick-a-gnat question game as the swamp holds it: the trigger
// walks the player up, Hope lands and talks, and once her talk has handed
// over the player clicks gnats and answers their questions until the gem.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/level5/SwampGnatQuestions.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/StatementBox.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/Level5MiniGame2.h"
#include "game/levels/GetGem.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerMovement.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kStep = 0.02f;

class GnatPickGameTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        MakeSwampGnatQuestions(*InLevelScene(5, "Level5_Swamp"));
        // The level's gem, which the game leads to.
        GameObject* gem = GameObject::Create("Gem");
        gem->transform()->SetPosition({40, 1, 76});
        gem->AddComponent<GetGem>()->SetEnabled(false);
        levels[4]->AddComponent<stand_in::L5TuiTerminateScene>();
        game = GameObject::Find("MiniGame2")->GetComponent<Level5MiniGame2>();
        Step();
    }

    GameObject* Gnat(int n) { return game->transform()->Find("Gnat" + std::to_string(n))->gameObject(); }
    MultiChoiceBox& Choices() { return *canvas->multiChoiceBox; }
    StatementBox& Statement() { return *canvas->statementBox; }

    // Walks up, waits for Hope and takes her talk to its end.
    std::vector<std::string> Begin() {
        game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
        std::vector<std::string> heard;
        while (runner->m_currentTuiScene() != "L5TuiTerminateScene") {
            if (!engine().RunUntil([&] { return Shows(canvas->statementBox); }, 2000)) break;
            heard.push_back(TextOf(Statement().characterName) + ": " + TextOf(Statement().dialogueText));
            Statement().OnNextClicked();
            Step(2);
        }
        Step();
        return heard;
    }
    // A click on whatever lies at the point, held for its frame.
    void ClickAt(const Vector3& at) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }
    // The question the gnat asks, once it has flown down.
    std::string Asked(int n) {
        ClickAt(Gnat(n)->transform()->position());
        EXPECT_TRUE(engine().RunUntil([&] { return Shows(canvas->multiChoiceBox); }, 300)) << n;
        return TextOf(Choices().dialogueText);
    }
    void Answer(int option) {
        Choices().OnOptionSelected(option);
        Choices().OnNextClicked();
        Step(2);
    }
    std::string TavikSays() {
        EXPECT_TRUE(engine().RunUntil([&] { return Shows(canvas->statementBox); }, 300));
        const std::string said = TextOf(Statement().characterName) + ":" + TextOf(Statement().dialogueText);
        Statement().OnNextClicked();
        Step(2);
        return said;
    }

    Level5MiniGame2* game = nullptr;
};

// Right answers (B, C, A) for the three gnats, in the swamp's order.
constexpr int kRight[] = {1, 2, 0};

TEST_F(GnatPickGameTest, HopesTalkThenThreeRightAnswersFreeTheTaviksAndLeadToTheGem) {
    const std::vector<std::string> heard = Begin();
    // Her talk is one scene, the one her follow-up script knows.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("Hope: More gnats are guarding the gem.", 0), 0u) << heard[0];
    EXPECT_FALSE(game->GetComponent<engine::BoxCollider>()->IsEnabled());

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(Asked(n).find('\n'), std::string::npos);
        Answer(kRight[n - 1]);
        EXPECT_EQ(TavikSays().rfind("Tavik: ", 0), 0u);
        ASSERT_TRUE(engine().RunUntil([&] { return game->Status != Lv5MiniGame2Status::TavikFlyAway; }, 600));
        EXPECT_FALSE(Gnat(n)->activeSelf());
        if (n < 3) {
            EXPECT_EQ(game->Status, Lv5MiniGame2Status::PickingGnat);
        }
    }
    EXPECT_EQ(game->Status, Lv5MiniGame2Status::WalkToGemPos);
    ASSERT_TRUE(engine().RunUntil([&] { return !game->IsEnabled(); }, 2000));
    EXPECT_TRUE(Global::GemObtainedForTheLevel);
    EXPECT_TRUE(GameObject::Find("Gem")->GetComponent<GetGem>()->IsEnabled());
    EXPECT_TRUE(Global::GetPlayer()->GetComponent<PlayerMovement>()->GetMovement());
}

TEST_F(GnatPickGameTest, AWrongAnswerSendsTheGnatBackToBeAskedAgain) {
    Begin();
    const Vector3 home = Gnat(2)->transform()->position();
    const std::string question = Asked(2);
    Answer(0);
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
    ASSERT_TRUE(engine().RunUntil([&] { return game->Status == Lv5MiniGame2Status::PickingGnat; }, 300));
    EXPECT_EQ(Gnat(2)->transform()->position(), home);
    EXPECT_TRUE(Gnat(2)->activeSelf());
    // Disabled while back at its place, the question does not ask itself.
    Step(int(2.f / kStep));
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
    EXPECT_EQ(Asked(2), question);
    Answer(kRight[1]);
    EXPECT_EQ(TavikSays().rfind("Tavik: ", 0), 0u);
}

// A hit on a gnat that is not one of this game's live gnats with a question
// leaves the game waiting for a pick.
TEST_F(GnatPickGameTest, AStrayGnatHitIsIgnored) {
    Begin();
    const Vector3 front = Gnat(1)->transform()->position();
    GameObject* stray = GameObject::Create("SwarmGnat");
    stray->transform()->SetPosition(front);
    stray->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
    Gnat(1)->SetActive(false);
    ClickAt(front);
    Step(5);
    EXPECT_EQ(game->Status, Lv5MiniGame2Status::PickingGnat);
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));

    engine::Destroy(stray);
    Gnat(1)->SetActive(true);
    Step();
    EXPECT_NE(Asked(1), "");
}

}  // namespace
