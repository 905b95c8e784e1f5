// What a scene does to the world as it shows: the speaker's and another
// object's animations, the movement lock, the walks some scenes end with.

#include <string>

#include "ConversationFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using stand_in::TerminateTalkScene;

const char* kScenes = R"(<t>
  <scene><sceneName>Plain</sceneName><PersonName>Cass</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">plain</object>
    <object name="NextSceneName">TextWaving</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>Waving</sceneName><PersonName>Cass</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">waving</object><object name="ObjectAnimation">wave</object>
    <object name="OtherObjAnimation">Hope_fly_high</object>
    <object name="NextSceneName">TextThinking</object><object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>Thinking</sceneName><PersonName>Cass</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">thinking</object><object name="ObjectAnimation">think</object>
    <object name="OptionA">A) help</object><object name="OptionB">B) alone</object>
    <object name="OptionGotoA">TextPlain</object><object name="OptionGotoB">TextPlain</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>L7PlayerScene1</sceneName><PersonName>Boy</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Ask for help?</object>
    <object name="OptionA">A) yes</object><object name="OptionB">B) no</object>
    <object name="OptionGotoA">TextPlain</object><object name="OptionGotoB">TextPlain</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>L3HopeScene2</sceneName><PersonName>Hope</PersonName><QuestionType>SubMultiChoiceQuestion</QuestionType>
    <object name="VoiceText">Ready?</object>
    <object name="OptionA">A) yes</object><object name="OptionGotoA">TextPlain</object>
    <object name="NextbuttonExist">yes</object></scene>
  <scene><sceneName>AutoTravellerScene4_2</sceneName><PersonName>Traveller</PersonName><QuestionType>Statement</QuestionType>
    <object name="VoiceText">on my way</object>
    <object name="NextSceneName">ImagTerminateTalkScene</object></scene>
</t>)";

class SceneEffectsTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        Load(kScenes);
        gui->AddComponent<TerminateTalkScene>()->SetEnabled(false);
        player = engine::GameObject::Create("Boy");
        movement = player->AddComponent<PlayerMovement>();
        Clips(player, {"idle", "walk", "breath"});
    }

    static engine::Animation* Clips(engine::GameObject* object,
                                    std::initializer_list<const char*> names) {
        auto* animation = object->AddComponent<engine::Animation>();
        for (const char* name : names) animation->AddClip({name, 5.f, engine::WrapMode::Loop});
        animation->Play("idle");
        return animation;
    }

    // A level scene with marker points, children of its level root.
    void Level(const std::string& scene, const std::string& root,
               std::initializer_list<std::pair<const char*, engine::Vector3>> points) {
        engine::Engine::Current().scenes().active.name = scene;
        engine::GameObject* levelRoot = engine::GameObject::Create(root);
        for (const auto& [id, at] : points) {
            engine::GameObject::Create(std::string("_[id]") + id, levelRoot->transform())
                ->transform()
                ->SetPosition(at);
        }
    }

    void Next() {
        canvas->statementBox->nextButton->onClick.Invoke();
        Step();
    }

    engine::GameObject* player = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(SceneEffectsTest, StatementAnimationsPlayOncePerForwardStep) {
    engine::Animation* cass = Clips(engine::GameObject::Create("Cass"), {"idle", "talk", "wave"});
    engine::Animation* hope = Clips(engine::GameObject::Create("Hope"), {"idle", "fly_high"});
    Begin(3, "Cass", "Plain");
    Step();
    Next();
    ASSERT_EQ(runner->GetCurrentScene(), "Waving");
    EXPECT_TRUE(cass->IsPlaying("wave"));
    EXPECT_TRUE(hope->IsPlaying("fly_high"));

    // Shown again and again, the scene does not replay them.
    cass->Play("idle");
    hope->Play("idle");
    Step(3);
    EXPECT_FALSE(cass->IsPlaying("wave"));
    EXPECT_FALSE(hope->IsPlaying("fly_high"));
}

TEST_F(SceneEffectsTest, ChoiceSpeakerAnimationHoldsWhileTheChoiceShows) {
    engine::Animation* cass = Clips(engine::GameObject::Create("Cass"), {"idle", "think"});
    Begin(3, "Cass", "Thinking");
    Step();
    EXPECT_TRUE(cass->IsPlaying("think"));
    cass->Play("idle");
    Step();
    EXPECT_TRUE(cass->IsPlaying("think"));
}

TEST_F(SceneEffectsTest, EnablingFreezesThePlayerUnlessAHandlerHasTheConversation) {
    movement->SetMovement(true, "Test");
    Begin(3, "Cass", "Plain");
    EXPECT_FALSE(movement->GetMovement());
    EXPECT_EQ(Global::LastEntry, "^^SetMovement^^: False FROM:TalkScenes2");

    runner->SetEnabled(false);
    movement->SetMovement(true, "Test");
    runner->SetCurrentDialogue("TerminateTalkScene");
    runner->SetEnabled(true);
    EXPECT_TRUE(movement->GetMovement());
}

TEST_F(SceneEffectsTest, HopesLevelThreeTalkLetsTheCameraGoOnceThePlayerWalksOff) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<CameraMovement>();
    runner->SetCurrentDialogue("TerminateTalkScene");
    Begin(3, "Hope", "L3HopeScene2");
    struct Case {
        float playerZ;
        bool released;
    };
    for (const Case c : {Case{5.f, false}, Case{8.f, true}}) {
        SCOPED_TRACE(c.playerZ);
        cameraObject->transform()->SetPosition({0, 0, 0});
        player->transform()->SetPosition({0, 0, c.playerZ});
        camera->m_bCameraLookAt = true;
        Step();
        EXPECT_EQ(camera->m_bCameraLookAt, !c.released);
    }
}

TEST_F(SceneEffectsTest, AcceptingHelpAtLevelSevenWalksThePlayerToThePeople) {
    Level("Level7_Canyon", "Level7",
          {{"TalkToPeople", {10, 1, 0}}, {"LookAtMiniGameOne", {10, 0, 10}}});
    Begin(7, "Boy", "L7PlayerScene1");
    Step();
    canvas->multiChoiceBox->ASelected();
    Step();
    EXPECT_TRUE(Global::m_bPlayerAcceptHelp);
    ASSERT_TRUE(movement->m_bMovingToPosition());
    ASSERT_TRUE(engine().RunUntil([&] { return !movement->m_bMovingToPosition(); }, 900));
    EXPECT_LT(glm::distance(player->transform()->position(), engine::Vector3(10, 0, 0)), 0.01f);
    EXPECT_NEAR(player->transform()->forward().z, 1.f, 0.01f);
}

TEST_F(SceneEffectsTest, TimedSceneEndingTheTalkWalksThePlayerOffWhenTheSpotExists) {
    struct Case {
        bool spotExists;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.spotExists);
        RestartEngine();
        SetUp();
        if (c.spotExists) {
            Level("Level1_Cave", "Level1", {{"37004", {0, 0, -8}}, {"37001", {-5, 0, -8}}});
        }
        engine().SetFrameTime(0.25f);
        Begin(1, "Traveller", "AutoTravellerScene4_2");
        Step(30);
        EXPECT_EQ(runner->GetCurrentScene(), "TerminateTalkScene");
        EXPECT_FALSE(canvas->textShowing());
        EXPECT_EQ(movement->m_bMovingToPosition(), c.spotExists);
        if (!c.spotExists) {
            EXPECT_EQ(player->transform()->position(), engine::Vector3(0, 0, 0));
            continue;
        }
        ASSERT_TRUE(engine().RunUntil([&] { return !movement->m_bMovingToPosition(); }, 900));
        EXPECT_LT(glm::distance(player->transform()->position(), engine::Vector3(0, 0, -8)), 0.01f);
        EXPECT_NEAR(player->transform()->forward().x, -1.f, 0.01f);
    }
}

}  // namespace
