// Voice clips: each scene's clip starts once in the frame after the scene
// became current, from the speaker, with its talk animation; every step
// stops it; a clip that has played out stops and the speaker goes idle.

#include <memory>
#include <string>

#include "ConversationFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/state/Links.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using stand_in::PlayerMovement;

std::string Spoken(const char* name, const char* clip, const char* next) {
    return std::string("<scene><sceneName>") + name +
           "</sceneName><PersonName>Someone</PersonName><QuestionType>Statement</QuestionType>"
           "<object name=\"VoiceText\">" +
           name + "</object><object name=\"AudioName\">" + clip +
           "</object><object name=\"NextSceneName\">" + next +
           "</object><object name=\"NextbuttonExist\">yes</object></scene>";
}

class VoiceTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        Load("<t>" + Spoken("V1", "voice_one", "TextV2") + Spoken("V2", "voice_two", "TextV3") +
             Spoken("V3", "not_in_the_list", "TextV1") + "</t>");
        runner->L3AudioFileList = {std::make_shared<engine::AudioClip>("voice_one", 1.f),
                                   std::make_shared<engine::AudioClip>("voice_two", 1.f)};
        // A clip of another level's list is not this level's voice.
        runner->L4AudioFileList = {std::make_shared<engine::AudioClip>("not_in_the_list", 1.f)};
    }

    engine::Animation* Speaker(const std::string& name) {
        engine::GameObject* speaker = engine::GameObject::Create(name);
        speaker->transform()->SetPosition({5, 0, 2});
        auto* animation = speaker->AddComponent<engine::Animation>();
        for (const char* clip : {"idle", "talk", "point"}) {
            animation->AddClip({clip, 10.f, engine::WrapMode::Loop});
        }
        animation->Play("idle");
        return animation;
    }

    engine::AudioSource* Source() { return runner->m_characterVoiceAS.Get(); }
    std::string Playing() {
        engine::AudioSource* s = Source();
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : std::string("<silence>");
    }
    void Next() {
        canvas->statementBox->nextButton->onClick.Invoke();
        Step();
    }
};

TEST_F(VoiceTest, EachStepStopsTheClipAndTheNextSceneStartsItsOwn) {
    engine::Animation* cass = Speaker("Cass");
    Begin(3, "Cass", "V1");
    Step();
    EXPECT_EQ(Playing(), "voice_one");
    EXPECT_EQ(gui->transform()->position(), engine::Vector3(5, 0, 2));
    EXPECT_FLOAT_EQ(Source()->spatialBlend(), 0.8f);
    EXPECT_TRUE(cass->IsPlaying("talk"));

    Next();
    // The step stops the clip; the new scene's clip starts a frame later.
    EXPECT_EQ(runner->GetCurrentScene(), "V2");
    EXPECT_EQ(Playing(), "<silence>");
    Step();
    EXPECT_EQ(Playing(), "voice_two");
    // Once per scene: it does not start over while the scene shows.
    Step(10);
    EXPECT_GT(Source()->time(), 0.1f);

    // A clip that is not in the level's list plays nothing.
    Next();
    Step();
    EXPECT_EQ(Playing(), "<silence>");
}

TEST_F(VoiceTest, PlayedOutClipStopsAndTheSpeakerGoesIdle) {
    struct Case {
        const char* speaker;
        bool talks;       // the talk animation starts with the clip
        bool idlesAfter;  // the speaker goes idle when it ends
    };
    const Case cases[] = {
        {"Cass", true, true},
        {"KingOfGnats", true, false},
        {"Tavik2", false, true},
        {"Hope", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        RestartEngine();
        SetUp();
        engine::Animation* speaker = Speaker(c.speaker);
        speaker->Play("point");
        Begin(3, c.speaker, "V1");
        Step();
        EXPECT_EQ(Playing(), "voice_one");
        EXPECT_EQ(speaker->IsPlaying("talk"), c.talks);
        Step(90);
        EXPECT_EQ(Playing(), "<silence>");
        EXPECT_FLOAT_EQ(Source()->time(), 0.f);
        EXPECT_EQ(speaker->IsPlaying("idle"), c.idlesAfter);
    }
}

TEST_F(VoiceTest, GuardianKeepsPointingWhileHeSpeaks) {
    engine::Animation* guardian = Speaker("guardian");
    guardian->Play("point");
    Begin(3, "guardian", "V1");
    Step();
    EXPECT_EQ(Playing(), "voice_one");
    EXPECT_TRUE(guardian->IsPlaying("point"));
    EXPECT_FALSE(guardian->IsPlaying("talk"));
}

TEST_F(VoiceTest, FireSpiritHoldsThePlayerEveryFrame) {
    engine::GameObject* player = engine::GameObject::Create("Boy");
    auto* movement = player->AddComponent<PlayerMovement>();
    Begin(3, "FirespiritA", "V1");
    Step(5);
    EXPECT_EQ(movement->Count("freeze:TalkScenes"), 5);
}

TEST_F(VoiceTest, DisablingTheRunnerLetsTheClipPlayOn) {
    Begin(3, "Cass", "V1");
    Step();
    runner->SetEnabled(false);
    Step(5);
    EXPECT_EQ(Playing(), "voice_one");
}

}  // namespace
