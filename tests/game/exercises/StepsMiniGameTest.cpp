// The level 4 STEPS game on the level's own content, played in the world
// test level: the gem click calls Hope, the Taviks gather after her talk,
// each is grabbed, walked to the talking point and says its step through
// the Taviks' talk file, the letters light in order, and the rock breaks to
// free the gem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/level4/Steps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/StatementBox.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/L4StepsMiniGame.h"
#include "game/exercises/L4Tavik.h"
#include "game/levels/GetGem.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/screens/MouseCursorChange.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kLetters[] = {"STexture", "TTexture", "ETexture", "PTexture", "LastSTexture"};

class StepsMiniGameTest : public world_test::WorldLevelTest {
protected:
    void SetUp() override {
        Global::CurrentLevelNumber() = 4;
        Global::levelStarted = true;
        LoadLevelWith([] {
            engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
            // Turns the arrow keys into the one-frame key value.
            GameObject::Create("Global")->AddComponent<Global>();
            GameObject* gui = GameObject::Create("GUI");
            gui->SetActive(false);
            gui->AddComponent<LoadTalkSceneXMLData>();
            auto* runner = gui->AddComponent<TalkScenes>();
            runner->SetEnabled(false);
            runner->m_skin = engine::GuiSkin::Create();
            while (runner->m_skin->customStyles.size() < 31)
                runner->m_skin->AddCustomStyle(engine::GuiStyle("speaker"));
            gui->AddComponent<TerminateTalkScene>()->SetEnabled(false);
            gui->AddComponent<MouseCursorChange>();
            gui->SetActive(true);
            MakeSteps(*GameObject::Find("Level4"));
        });
        RunAsScene("Level4_Cliff");
        Settle();
        game = GameObject::Find("Steps minigame")->GetComponent<L4StepsMiniGame>();
        runner = GameObject::Find("GUI")->GetComponent<TalkScenes>();
    }

    GameObject& Tavik(int i) { return *game->m_Taviks[std::size_t(i)]; }
    L4Tavik& StepOf(int i) { return *Tavik(i).GetComponent<L4Tavik>(); }
    static bool Lit(const char* letter) {
        return GameObject::Find(letter)->GetComponent<engine::Renderer>()->IsEnabled();
    }
    static std::vector<std::string> LitLetters() {
        std::vector<std::string> lit;
        for (const char* letter : kLetters)
            if (Lit(letter)) lit.emplace_back(letter);
        return lit;
    }

    void StandAt(Vector3 at) {
        Player()->transform()->SetPosition(at);
        Step();
    }
    // The pointer over the object, seen from two units in front of it; and
    // a click there.
    void PointAt(GameObject& object) {
        const Vector3 at = object.transform()->position();
        Camera().SnapCameraTo(at, at + Vector3(0, 0.5f, 2));
        engine::InputDriver::MoveMouse({512, 384});
        Step();
    }
    void Click(GameObject& object) {
        PointAt(object);
        engine::InputDriver::Click({512, 384});
        Step(2);
    }

    // The gem click from the game's point, Hope's flight and talk, and the
    // end of that talk as the level's follow-up script reports it.
    void CallHopeAndGather() {
        StandAt({12, 0, 2.5f});
        Click(*game->m_Gem);
        ASSERT_TRUE(engine().RunUntil([&] { return !game->m_bTuiFlyingDown; }, 600));
        ASSERT_EQ(runner->m_currentTuiScene(), "L4HopeScene9");
        // Her talk ends as a hand-off ends it: the runner off, the boxes hidden.
        runner->SetEnabled(false);
        TextDisplayCanvas::instance->HideDialogue();
        game->m_bInteracted = true;
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_bGameActive; }, 100));
    }

    // Grabs the Tavik from beside it.
    void Grab(int i) {
        const Vector3 at = Tavik(i).transform()->position();
        StandAt({at.x, 0, at.z - 0.5f});
        Click(Tavik(i));
        ASSERT_TRUE(StepOf(i).m_bTavikIsInteracting) << "Tavik " << i + 1;
        ASSERT_TRUE(engine().RunUntil([&] { return StepOf(i).m_bGrabbed; }, 100));
    }

    // What the player reads in the dialogue box, and Next on it.
    static std::string Shown() {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        for (StatementBox* box : {canvas->statementBox.Get(), canvas->largeStatementBox.Get()}) {
            if (box && box->gameObject()->activeInHierarchy() && box->dialogueText)
                return box->dialogueText->text();
        }
        return "";
    }

    // The grabbed Tavik's talk, read to its end: the scenes the player saw,
    // and what the first of them said.
    std::vector<std::string> Talk(std::string* firstLine = nullptr) {
        std::vector<std::string> scenes;
        EXPECT_TRUE(engine().RunUntil([&] { return !Shown().empty(); }, 1000));
        if (firstLine) *firstLine = Shown();
        for (int guard = 0; guard < 10 && !Shown().empty(); ++guard) {
            scenes.push_back(runner->GetCurrentScene());
            engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
            Step(2);
        }
        return scenes;
    }

    L4StepsMiniGame* game = nullptr;
    TalkScenes* runner = nullptr;
};

TEST_F(StepsMiniGameTest, FourTaviksSayTheirStepsInOrderLightingTheLettersAndFreeTheGem) {
    CallHopeAndGather();
    EXPECT_EQ(LitLetters(), std::vector<std::string>{"STexture"});
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(glm::distance(Tavik(i).transform()->position(),
                                game->m_TaviksWaitPos[std::size_t(i)]->transform()->position()),
                  0.01f);

    struct Round {
        int tavik;  // grabbed in this order, not the array's
        std::vector<std::string> scenes;
        const char* step;  // in the first line the player reads
        std::vector<std::string> lit;
    };
    const Round rounds[] = {
        {2, {"L4TavikScene1", "L4TavikScene1_1"}, "T is for Think of ideas", {"STexture", "TTexture"}},
        {0, {"L4TavikScene2", "L4TavikScene2_1"}, "E is for Explore each idea",
         {"STexture", "TTexture", "ETexture"}},
        {3, {"L4TavikScene3", "L4TavikScene3_1"}, "P is for Pick one and Plan it",
         {"STexture", "TTexture", "ETexture", "PTexture"}},
        {1, {"L4TavikScene4", "L4TavikScene4_1"}, "S is for See how it went",
         {"STexture", "TTexture", "ETexture", "PTexture", "LastSTexture"}},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE("Tavik" + std::to_string(r.tavik + 1));
        Grab(r.tavik);
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_bTalkingToTavik; }, 1000));
        std::string said;
        EXPECT_EQ(Talk(&said), r.scenes);
        EXPECT_NE(said.find(r.step), std::string::npos) << said;
        EXPECT_EQ(Global::CurrentInteractNPC(), Tavik(r.tavik).name());
        // The talk's end freed the player; the Tavik then takes its step's letter.
        ASSERT_TRUE(engine().RunUntil([&] { return StepOf(r.tavik).m_bCollected; }, 500));
        EXPECT_EQ(LitLetters(), r.lit);
        ASSERT_TRUE(engine().RunUntil([&] { return !Tavik(r.tavik).activeSelf(); }, 100));
    }

    // The end: the letters go out, the Taviks hover and break the rock, and
    // the gem rises to be taken.
    ASSERT_TRUE(engine().RunUntil([&] { return game->m_bEndScene; }, 10));
    EXPECT_TRUE(LitLetters().empty());
    ASSERT_TRUE(engine().RunUntil([&] { return game->m_EndStatus == EndPartStatus::Default; }, 400));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tavik(i).activeSelf());
    EXPECT_TRUE(game->m_Gem->GetComponent<GetGem>()->IsEnabled());
    EXPECT_TRUE(game->m_Gem->GetComponent<ObjectMovement>()->m_bStartMoving);
}

TEST_F(StepsMiniGameTest, TheGemCallsHopeOnlyFromNearTheGameAndOnlyBeforeItStarts) {
    StandAt({12, 0, 5.5f});  // 3.5 units from the game's point
    Click(*game->m_Gem);
    Step(100);
    EXPECT_EQ(runner->m_currentTuiScene(), "");
    EXPECT_FALSE(game->m_bTuiFlyingDown);

    CallHopeAndGather();
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    runner->m_currentTuiScene() = "";
    StandAt({12, 0, 2.5f});
    Click(*game->m_Gem);
    Step(100);
    EXPECT_EQ(runner->m_currentTuiScene(), "");
}

TEST_F(StepsMiniGameTest, TaviksGrabbedTogetherGoInArrayOrderAndALaterGrabWaitsItsTurn) {
    CallHopeAndGather();
    // Two grabs that end in the same frame.
    StepOf(3).m_bGrabbed = true;
    StepOf(1).m_bGrabbed = true;
    Step();
    EXPECT_EQ(game->m_iCurrentQuestion, 1);
    EXPECT_TRUE(game->m_bMovingPlayer);
    // A third, grabbed while the first is walked over, waits as well.
    StepOf(0).m_bGrabbed = true;
    ASSERT_TRUE(engine().RunUntil([&] { return game->m_bTalkingToTavik; }, 1000));
    EXPECT_EQ(game->m_iCurrentQuestion, 1);
    EXPECT_EQ(Talk(), (std::vector<std::string>{"L4TavikScene1", "L4TavikScene1_1"}));
    for (int expected : {0, 3}) {
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_bMovingPlayer; }, 1000));
        EXPECT_EQ(game->m_iCurrentQuestion, expected);
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_bTalkingToTavik; }, 1000));
        Talk();
    }
    EXPECT_EQ(LitLetters(), (std::vector<std::string>{"STexture", "TTexture", "ETexture"}));
}

TEST_F(StepsMiniGameTest, ATavikAnswersThePointerAndTheClickOnlyWithinReach) {
    CallHopeAndGather();
    auto* cursor = GameObject::Find("GUI")->GetComponent<MouseCursorChange>();
    const Vector3 at = Tavik(0).transform()->position();

    StandAt({at.x, 0, at.z - 1.6f});  // just over 1.5 units away
    PointAt(Tavik(0));
    EXPECT_NE(cursor->cursorTexture, StepOf(0).MouseOverTexture);
    Click(Tavik(0));
    EXPECT_FALSE(StepOf(0).m_bTavikIsInteracting);

    StandAt({at.x, 0, at.z - 0.5f});
    PointAt(Tavik(0));
    EXPECT_EQ(cursor->cursorTexture, StepOf(0).MouseOverTexture);
    Click(Tavik(0));
    EXPECT_TRUE(StepOf(0).m_bTavikIsInteracting);
    EXPECT_EQ(Tavik(0).GetComponent<engine::SphereCollider>(), nullptr);
}

}  // namespace
