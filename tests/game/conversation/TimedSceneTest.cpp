// Timed scenes: "Auto" scenes of the listed speakers advance by themselves
// after their delay, with their side effects.

#include <string>

#include "ConversationFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/levels/TerminateCassFiremanScene.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/state/Links.h"
#include "tests/game/state/SceneFixture.h"

namespace {


// Loads a short chain of talk scenes and lets simulated frames pass, checking which scene becomes
// current, after how long, and what else changes on the way. The fixture fills the talk data
// before a test begins a talk; from then on the tests just step the engine, with no click, and the
// runner follows the NextSceneName links. The loaded records hold no delays, so the expected times
// stand in the tests. The component declared here has no behaviour: one test checks that it gets
// switched off.
class CharacterInteraction : public engine::Component {};

// The scene's name doubles as its spoken text, so a test can tell from the statement box which
// scene is on show. The next link carries a four-letter prefix that is not part of the scene name:
// "TextAutoTravellerScene4_1" leads to "AutoTravellerScene4_1".
std::string Timed(const char* name, const char* speaker, const char* next) {
    return std::string("<scene><sceneName>") + name + "</sceneName><PersonName>" + speaker +
           "</PersonName><QuestionType>Statement</QuestionType><object name=\"VoiceText\">" + name +
           "</object><object name=\"NextSceneName\">" + next + "</object></scene>";
}

class TimedSceneTest : public ConversationTest {
protected:
    void SetUp() override {
        KeepTalkFilesOut();
        ConversationTest::SetUp();
        // One frame is 0.05 s, the slack that the delay checks allow on either side; change them
        // together.
        engine().SetFrameTime(0.05f);
        Load("<t>" + Timed("AutoTravellerScene4", "Traveller", "TextAutoTravellerScene4_1") +
             Timed("AutoTravellerScene4_1", "Traveller", "TextAutoTravellerScene4_2") +
             Timed("AutoTravellerScene4_2", "Traveller", "ImagTerminateTalkScene") +
             Timed("AutoL2CassScene2", "Cass", "TextAutoL2FireScene5") +
             Timed("AutoL2FireScene5", "Fireperson", "TextL2CassScene9") +
             Timed("AutoStranger", "Traveller", "TextNowhere") + "</t>");
    }

    // Seconds of game time until the runner leaves the current scene.
    float SecondsShown(int maxFrames = 1000) {
        // Kept as a copy to compare with, since the runner's current name changes under the loop.
        // If the scene stays, the loop gives up after 1000 frames, about 50 s, so an upper bound
        // on the result fails instead of the test hanging.
        const std::string scene = runner->GetCurrentScene();
        const float start = engine::Time::time();
        for (int i = 0; i < maxFrames && runner->GetCurrentScene() == scene; ++i) Step();
        return engine::Time::time() - start;
    }
};

TEST_F(TimedSceneTest, TravellerScenesAdvanceAfterTheirDelays) {
    // Added switched off, so that the single log message checked at the end comes from the chain's
    // last link enabling it.
    gui->AddComponent<TerminateTalkScene>()->SetEnabled(false);
    engine::CapturedLog log;
    Begin(1, "Traveller", "AutoTravellerScene4");
    Step();
    struct Case {
        const char* scene;
        float delay;
    };
    for (const Case c : {Case{"AutoTravellerScene4", 6.8f}, Case{"AutoTravellerScene4_1", 3.2f},
                         Case{"AutoTravellerScene4_2", 5.1f}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_EQ(runner->GetCurrentScene(), c.scene);
        EXPECT_EQ(TextOf(canvas->statementBox->dialogueText), c.scene);
        // Timed from its first pass (in the frame the last one went); it goes
        // at the first pass after the delay.
        const float shown = SecondsShown();
        // For a delay of 6.8 s the accepted span is above 6.75 s and up to 6.851 s; the extra
        // thousandth absorbs float rounding in the summed time.
        EXPECT_GT(shown, c.delay - 0.05f);
        EXPECT_LE(shown, c.delay + 0.051f);
    }
    EXPECT_EQ(runner->GetCurrentScene(), "TerminateTalkScene");
    EXPECT_EQ(log.Count("The character terminate talk scene is enabled!"), 1);
    EXPECT_FALSE(canvas->textShowing());
}

TEST_F(TimedSceneTest, TravellersFirstPassMakesThePlayerBreathe) {
    engine::AudioClip::Register("AudioSounds/Sounds/sfx_breath", 1.5f);
    engine::GameObject* player = engine::GameObject::Create("Boy");
    auto* clips = player->AddComponent<engine::Animation>();
    clips->AddClip({"idle", 1.f, engine::WrapMode::Loop});
    clips->AddClip({"breath", 3.f, engine::WrapMode::Loop});
    clips->Play("idle");
    Begin(1, "Traveller", "AutoTravellerScene4");
    Step();
    EXPECT_TRUE(clips->IsPlaying("breath"));
    int breaths = 0;
    for (const engine::AudioEvent& e : engine::AudioSystem::Get().events()) {
        const bool played = e.kind == engine::AudioEvent::Kind::Play ||
                            e.kind == engine::AudioEvent::Kind::PlayOneShot;
        if (played && e.clip == "sfx_breath") ++breaths;
    }
    // Once, at the scene's first pass.
    Step(5);
    // The event log still holds the first pass, so a total of one after five more frames means
    // that no second breath began.
    int later = 0;
    for (const engine::AudioEvent& e : engine::AudioSystem::Get().events()) {
        if (e.clip == "sfx_breath" && e.kind != engine::AudioEvent::Kind::End) ++later;
    }
    EXPECT_EQ(breaths, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(TimedSceneTest, CassAndTheFirePersonTakeTurns) {
    // The fire sequence's handler, asleep: only the runner's flag is under test.
    auto* handlerObject = engine::GameObject::Create("L2GUI", gui->transform());
    // The object sleeps while the component is added and disabled, so waking it afterwards does
    // not run the handler.
    handlerObject->SetActive(false);
    auto* handler = handlerObject->AddComponent<TerminateCassFiremanScene>();
    handler->SetEnabled(false);
    handlerObject->SetActive(true);
    auto* cassApproach = engine::GameObject::Create("Cass")->AddComponent<CharacterInteraction>();
    Begin(2, "Cass", "AutoL2CassScene2");
    Step();
    EXPECT_TRUE(runner->m_bCassFiremanTalkStart);
    SecondsShown();
    EXPECT_EQ(runner->GetCurrentScene(), "AutoL2FireScene5");
    EXPECT_EQ(Global::CurrentInteractNPC(), "Fireperson");
    EXPECT_FALSE(cassApproach->IsEnabled());

    // The second wait covers the Fireperson's scene; the turn then goes back to Cass.
    SecondsShown();
    EXPECT_EQ(runner->GetCurrentScene(), "L2CassScene9");
    EXPECT_EQ(Global::CurrentInteractNPC(), "Cass");
    EXPECT_TRUE(handler->m_firePersonConversationFinished);
    EXPECT_EQ(Global::m_pickNPCName, "Cass");
    EXPECT_EQ(Global::m_PickAniName, "take");
}

TEST_F(TimedSceneTest, UnlistedAutoSceneNeverAdvances) {
    Begin(1, "Traveller", "AutoStranger");
    // 400 frames are 20 s, well past the longest delay timed above.
    Step(400);
    EXPECT_EQ(runner->GetCurrentScene(), "AutoStranger");
    // And a listed scene with another speaker does not either.
    Begin(1, "Cass", "AutoTravellerScene4_1");
    // This scene goes after 3.2 s for the Traveller, so 10 s without a change shows that the
    // speaker given to Begin counts too.
    Step(200);
    EXPECT_EQ(runner->GetCurrentScene(), "AutoTravellerScene4_1");
}

TEST_F(TimedSceneTest, OnlyAutoNamesAreTimed) {
    struct Case {
        const char* name;
        bool timed;
    };
    // "Aut" is shorter than the prefix and must not match. The last name has no loaded record, so
    // the answer rests on the name alone.
    for (const Case c : {Case{"", false}, Case{"Aut", false}, Case{"TerminateTalkScene", false},
                         Case{"AutoL7ExaminerScene5", true}}) {
        EXPECT_EQ(TalkScenes::IsAutoTalkScene(c.name), c.timed) << c.name;
    }
}

}  // namespace
