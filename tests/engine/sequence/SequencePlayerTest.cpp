#include <gtest/gtest.h>

#include <cmath>

#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequencePlayer.h"
#include "engine/sequence/SequenceTracks.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// A stand-in for the player's input component that a cutscene switches off.
class PlayerInput : public Component {};

// A clip that switches a referenced object's PlayerInput, as the game's
// input-control track does.
class InputSwitchClip : public SequenceClip {
public:
    std::string inputReference;
    bool inputEnabled = false;

    struct Behaviour : ClipBehaviour {
        Ref<PlayerInput> input;
        bool inputEnabled = false;
    };
    std::unique_ptr<ClipBehaviour> CreateBehaviour(SequencePlayer& player) const override {
        auto b = std::make_unique<Behaviour>();
        if (GameObject* go = player.ResolveReference(inputReference))
            b->input = go->GetComponent<PlayerInput>();
        b->inputEnabled = inputEnabled;
        return b;
    }
};

// Writes every evaluation: the weights and the bound object; and switches
// the input of a clip at full weight.
struct Evaluation {
    std::vector<float> weights;
    std::string bound;
};
std::vector<Evaluation>* g_evaluations = nullptr;
std::function<void()> g_onEvaluate;

class InputSwitchMixer : public TrackMixer {
public:
    void ProcessFrame(const std::vector<ClipInput>& inputs, GameObject* bound) override {
        Evaluation e;
        for (const ClipInput& in : inputs) {
            e.weights.push_back(in.weight);
            auto* b = static_cast<InputSwitchClip::Behaviour*>(in.behaviour);
            if (std::fabs(in.weight - 1.f) < 1e-5f && b && b->input)
                b->input->SetEnabled(b->inputEnabled);
        }
        e.bound = bound ? bound->name() : "";
        g_evaluations->push_back(e);
        if (g_onEvaluate) g_onEvaluate();
    }
};

// The boat crossing: one input track with two clips, 2.5 s long, in frames
// of 0.25 s.
class SequencePlayerTest : public testing_support::EngineTest {
protected:
    SequencePlayerTest() {
        g_evaluations = &evaluations;
        g_onEvaluate = nullptr;
        SequenceTracks::RegisterKind(
            "InputSwitch", [](SequencePlayer&) { return std::make_unique<InputSwitchMixer>(); });
        engine().SetFrameTime(0.25f);

        auto crossing = std::make_shared<Sequence>("BoatCrossing");
        SequenceTrack& track = crossing->AddTrack("Input", "InputSwitch");
        auto off = std::make_shared<InputSwitchClip>();
        off->start = 0;
        off->duration = 1;
        off->easeIn = 0.5;
        off->inputReference = "player";
        off->inputEnabled = false;
        auto on = std::make_shared<InputSwitchClip>();
        on->start = 1.5;
        on->duration = 1;
        on->easeOut = 0.5;
        on->inputReference = "player";
        on->inputEnabled = true;
        track.AddClip(off);
        track.AddClip(on);
        sequence = crossing;

        player = GameObject::Create("Boy");
        input = player->AddComponent<PlayerInput>();

        timelineObject = GameObject::Create("BoatTimeline");
        timelineObject->SetActive(false);
        director = timelineObject->AddComponent<SequencePlayer>();
        director->SetSequence(sequence);
        director->SetBinding("Input", player);
        director->SetReferenceValue("player", player);
        director->stopped.Subscribe([this](SequencePlayer&) { ++stops; });
    }
    ~SequencePlayerTest() override {
        // The teardown stops the director, whose handler counts into this fixture.
        m_engine.reset();
        g_evaluations = nullptr;
        g_onEvaluate = nullptr;
    }

    std::vector<Evaluation> evaluations;
    std::shared_ptr<Sequence> sequence;
    GameObject* player;
    PlayerInput* input;
    GameObject* timelineObject;
    SequencePlayer* director;
    int stops = 0;
};

TEST_F(SequencePlayerTest, EveryFrameTheMixerGetsEachClipsWeight) {
    EXPECT_DOUBLE_EQ(2.5, director->duration());
    timelineObject->SetActive(true);  // plays on activation
    EXPECT_EQ(SequenceState::Playing, director->state());
    Step(11);

    // t = 0 .. 1 the first clip eases in and holds; t = 1.5 .. 2.5 the second
    // holds and eases out; the last frame is the end, at 2.5.
    const std::vector<std::vector<float>> expected = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0},
                                                      {1, 0}, {0, 0},    {0, 1}, {0, 1},
                                                      {0, 1}, {0, 0.5f}, {0, 0}};
    ASSERT_EQ(expected.size(), evaluations.size());
    for (std::size_t i = 0; i < evaluations.size(); ++i) {
        EXPECT_EQ(expected[i], evaluations[i].weights) << "frame " << i;
        EXPECT_EQ("Boy", evaluations[i].bound);
    }
    EXPECT_EQ(SequenceState::Stopped, director->state());
    EXPECT_EQ(1, stops);
    EXPECT_TRUE(input->IsEnabled()) << "the second clip gave the input back";
}

TEST_F(SequencePlayerTest, ClipsActOnTheObjectsTheyReferToWhileAtFullWeight) {
    timelineObject->SetActive(true);
    Step(2);  // t = 0.25: easing in, not yet acting
    EXPECT_TRUE(input->IsEnabled());
    Step();  // t = 0.5
    EXPECT_FALSE(input->IsEnabled());
    Step(4);  // t = 1.5
    EXPECT_TRUE(input->IsEnabled());

    // A destroyed bound object reads as none.
    GameObject* boat = GameObject::Create("Boat");
    director->SetBinding("Input", boat);
    Step();
    EXPECT_EQ("Boat", evaluations.back().bound);
    Destroy(boat);  // gone at the end of this frame
    Step(2);
    EXPECT_EQ("", evaluations.back().bound);
}

TEST_F(SequencePlayerTest, StartsAtItsInitialTimeAndStopsWhenItsObjectIsDeactivated) {
    director->SetInitialTime(1.5);
    timelineObject->SetActive(true);
    Step();
    ASSERT_EQ(1u, evaluations.size());
    EXPECT_EQ((std::vector<float>{0, 1}), evaluations[0].weights);
    EXPECT_DOUBLE_EQ(1.5, director->time());
    Step(2);
    EXPECT_DOUBLE_EQ(2.0, director->time());

    timelineObject->SetActive(false);
    EXPECT_EQ(SequenceState::Stopped, director->state());
    EXPECT_EQ(1, stops);
    EXPECT_DOUBLE_EQ(1.5, director->time());
    Step(3);
    EXPECT_EQ(3u, evaluations.size());
}

TEST_F(SequencePlayerTest, PauseHoldsAndPlayGoesOn) {
    timelineObject->SetActive(true);
    Step(3);
    director->Pause();
    Step(4);
    EXPECT_DOUBLE_EQ(0.5, director->time());
    EXPECT_EQ(3u, evaluations.size());
    director->Play();
    director->Play();  // already playing: nothing changes
    Step();
    EXPECT_DOUBLE_EQ(0.75, director->time());
    director->Stop();
    director->Stop();
    EXPECT_EQ(1, stops);
}

TEST_F(SequencePlayerTest, AnUnknownTrackKindIsSkippedAndAMixerMayStopItsPlayer) {
    auto withStray = std::make_shared<Sequence>("Stray");
    withStray->AddTrack("Reload", "SceneReloaderNotRegistered")
        .AddClip(std::make_shared<SequenceClip>());
    withStray->AddTrack("Input", "InputSwitch").AddClip(std::make_shared<SequenceClip>());
    director->SetSequence(withStray);
    timelineObject->SetActive(true);
    EXPECT_TRUE(
        m_log.Contains("<SequencePlayer>: track 'Reload' of 'Stray' is of the unknown kind "
                       "'SceneReloaderNotRegistered'"));
    Step();
    EXPECT_EQ(1u, evaluations.size());

    // The evaluation that switches off its own director's object.
    g_onEvaluate = [this] { timelineObject->SetActive(false); };
    Step();
    EXPECT_EQ(2u, evaluations.size());
    EXPECT_EQ(SequenceState::Stopped, director->state());
}

}  // namespace
}  // namespace engine
