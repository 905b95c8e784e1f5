// The small effects that animate the look of the levels, each from its
// start through its steady state to its end, on the smallest scene it needs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/state/Global.h"
#include "game/world/AlwaysXZero.h"
#include "game/world/DestroyParticle.h"
#include "game/world/FireFountainRoutine.h"
#include "game/world/Foliage.h"
#include "game/world/HappyLittleFogMachine.h"
#include "game/world/HeatHazePlane.h"
#include "game/world/HideHair.h"
#include "game/world/ImproveLightQuality.h"
#include "game/world/LeafDrop.h"
#include "game/world/LeafFlying.h"
#include "game/world/QuickSandEffect.h"
#include "game/world/Rotate.h"
#include "game/world/SetAnimationStartFrame.h"
#include "game/world/TriggerParticles.h"
#include "game/world/WaterEffect.h"
#include "game/world/Whiteout.h"
#include "game/world/eagleShader.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Rendered frames and physics steps both use this length, so the tests can turn seconds into frame
// counts by one division.
constexpr float kFrame = 0.02f;

class EnvironmentEffectsTest : public testing_support::EngineTest {
protected:
    // Tests that loop over cases call this by hand after RestartEngine, so that each case runs
    // with the same two step lengths.
    void SetUp() override {
        engine().SetFrameTime(kFrame);
        engine::Time::SetFixedDeltaTime(kFrame);
    }
    static GameObject* Make(const std::string& name, Vector3 at = {0, 0, 0}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object;
    }
    // The material is read back from the renderer instead of returning the one passed in, so a
    // test watches whichever object the renderer reports as its own.
    static std::shared_ptr<engine::Material> MaterialOn(GameObject& object) {
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->SetMaterial(std::make_shared<engine::Material>("Surface"));
        return renderer->material();
    }
    // Rounds instead of truncating: 0.02 has no exact float form, and a quotient just below a
    // whole number would otherwise lose a frame. Seconds(0.5f) is 25 and Seconds(10) is 500.
    int Seconds(float s) { return static_cast<int>(std::lround(s / kFrame)); }
};

TEST_F(EnvironmentEffectsTest, FountainsBurnAGoOutForTwoToFourSecondsAndFlareUpAgain) {
    GameObject* group = Make("Fountains");
    auto* routine = group->AddComponent<FireFountainRoutine>();
    routine->fMin = 1.f;
    routine->fMax = 2.f;
    std::vector<engine::ParticleSystem*> flames;
    for (int i = 0; i < 3; ++i) {
        // Each fountain is a child of the group that carries the routine, and it has both parts
        // the test watches: the flame and a trigger collider.
        GameObject* fountain =
            GameObject::Create("Fountain" + std::to_string(i), group->transform());
        flames.push_back(fountain->AddComponent<engine::ParticleSystem>());
        fountain->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    }
    Step();
    // The test never fills Fountains, so the routine has to collect the three children itself by
    // the end of the first frame.
    ASSERT_EQ(routine->Fountains.size(), 3u);

    // Phase lengths per fountain, read off what the player sees.
    std::vector<std::vector<std::pair<bool, int>>> phases(3);
    // The longest cycle is 2 s burning plus 4 s out, so 30 s, or 1500 frames, hold at least five
    // full cycles per fountain. That is well above the five phases the check below asks for.
    for (int frame = 0; frame < Seconds(30); ++frame) {
        Step();
        for (int i = 0; i < 3; ++i) {
            const bool burning = flames[i]->emission().enabled;
            // The collider has to match the flame on every frame, not just at the end of a phase.
            EXPECT_EQ(flames[i]->GetComponent<engine::Collider>()->IsEnabled(), burning);
            // Run-length encoding: a change of state opens a new entry with a count of zero, and
            // the increment below then counts this frame, so a phase's first frame is included.
            if (phases[i].empty() || phases[i].back().first != burning)
                phases[i].push_back({burning, 0});
            ++phases[i].back().second;
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(phases[i].size(), 4u);
        // Every fountain has to start out burning, which also fixes the odd entries as the times
        // it is out.
        EXPECT_TRUE(phases[i].front().first);
        // The first and the last phase are cut off by the watch.
        for (std::size_t p = 1; p + 1 < phases[i].size(); ++p) {
            const float seconds = phases[i][p].second * kFrame;
            // The upper bound is twice the lower in both cases: burning lasts 1 to 2 s, which is
            // fMin to fMax, and being out lasts 2 to 4 s. One frame of slack on each side allows
            // for changes being seen only at frame ends.
            const float low = phases[i][p].first ? 1.f : 2.f;
            EXPECT_GE(seconds, low - kFrame) << p;
            EXPECT_LE(seconds, low * 2.f + kFrame) << p;
        }
    }
}

TEST_F(EnvironmentEffectsTest, FoliageShowsTheSetsOfEveryLevelUpToTheCurrentOne) {
    for (const int level : {1, 3, 7}) {
        SCOPED_TRACE(level);
        RestartEngine();
        SetUp();
        Global::CurrentLevelNumber() = level;
        GameObject* holder = Make("Foliage");
        // The holder stays inactive until foliageLevels is complete, so the component is activated
        // with the full list in place.
        holder->SetActive(false);
        auto* foliage = holder->AddComponent<Foliage>();
        std::vector<GameObject*> sets;
        for (int i = 0; i < 7; ++i) {
            sets.push_back(Make("FoliageLevel" + std::to_string(i + 1)));
            foliage->foliageLevels.emplace_back(sets.back());
        }
        holder->SetActive(true);
        Step();
        // Set i belongs to level i + 1. At level 3 the sets 0, 1 and 2 are shown and 3 to 6 are
        // hidden; at level 7 none is hidden.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(sets[i]->activeSelf(), i < level) << i;
    }
}

class LeavesTest : public EnvironmentEffectsTest {
protected:
    void SetUp() override {
        EnvironmentEffectsTest::SetUp();
        for (const char* path : {"Effects/Leaf0", "Effects/Leaf1"}) {
            engine::Resources::RegisterTemplate(path, [](GameObject& root) {
                root.AddComponent<LeafDrop>();
                // The template has gravity off, so finding it on in a spawned leaf shows that the
                // game code started the fall.
                root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            });
        }
        // This must equal the name of the object made on the next line. That player stands at the
        // origin, so the leaf positions checked below are also offsets from it.
        Global::CurrentPlayerName = "Boy";
        Make("Boy", {0, 0, 0});
        Make("Main Camera", {0, 2, -4})->SetTag("MainCamera");
        GameObject::Find("Main Camera")->AddComponent<engine::Camera>();
        Make("LeafSpawner")->AddComponent<LeafFlying>();
    }
    std::vector<GameObject*> Leaves() {
        std::vector<GameObject*> out;
        for (GameObject* o : engine().AllObjects()) {
            // Leaves with a pending destroy request are skipped, so a landed leaf stops counting
            // at the request even while the engine still lists it.
            if (o->GetComponent<LeafDrop>() && !o->IsDestroyRequested()) out.push_back(o);
        }
        return out;
    }
};

TEST_F(LeavesTest, ALeafFallsEveryTenSecondsAheadOfThePlayerAndIsGoneAtTheGround) {
    // Stops at frame 498 of 500. The two frames left over allow for rounding in the summed time
    // while still pinning the interval to ten seconds.
    Step(Seconds(10) - 2);
    EXPECT_TRUE(Leaves().empty());
    Step(2);
    ASSERT_EQ(Leaves().size(), 1u);
    EXPECT_EQ(LeafFlying::NumOfLeafOnScreen, 1);
    GameObject* leaf = Leaves().front();
    const Vector3 at = leaf->transform()->position();
    EXPECT_FLOAT_EQ(at.y, 12.f);
    EXPECT_GE(at.z, 1.f);
    EXPECT_LE(at.z, 3.f);
    EXPECT_LE(std::abs(at.x), 4.f);
    auto* drop = leaf->GetComponent<LeafDrop>();
    EXPECT_TRUE(drop->StartDroping);
    EXPECT_TRUE(leaf->GetComponent<engine::Rigidbody>()->useGravity());

    // It falls, drifting with the push the spawner gave it, and leaves at
    // the ground.
    const float push = drop->Force.x;
    EXPECT_NE(push, 0.f);
    Step(10);
    // The product is positive only when velocity and push have the same sign, so the check works
    // for a push to either side.
    EXPECT_GT(leaf->GetComponent<engine::Rigidbody>()->velocity().x * push, 0.f);
    ASSERT_TRUE(engine().RunUntil([&] { return Leaves().empty(); }, Seconds(5)));
    EXPECT_EQ(LeafFlying::NumOfLeafOnScreen, 0);
}

TEST_F(LeavesTest, FourLeavesInTheAirHoldTheNextUntilOneLands) {
    // Without gravity no leaf reaches the ground, so the leaves pile up at one every ten seconds
    // and four are in the air after 40 s.
    engine::Physics::SetGravity({0, 0, 0});
    Step(Seconds(40));
    ASSERT_EQ(Leaves().size(), 4u);
    // Long enough for two more leaves if nothing held them back.
    Step(Seconds(20));
    EXPECT_EQ(Leaves().size(), 4u);

    // Putting a leaf below the ground by hand stands in for a landing. The count drops to three,
    // which lets the next leaf come within ten seconds.
    Leaves().front()->transform()->SetPosition({0, -1, 0});
    Step();
    EXPECT_EQ(LeafFlying::NumOfLeafOnScreen, 3);
    Step(Seconds(10));
    EXPECT_EQ(Leaves().size(), 4u);
}

TEST_F(EnvironmentEffectsTest, QuicksandTurnsItsTextureARadianASecondAboutItsCentre) {
    struct Case {
        bool inverse;
        float turned;
    };
    for (const Case c : {Case{false, 1.f}, Case{true, -1.f}}) {
        SCOPED_TRACE(c.inverse);
        RestartEngine();
        SetUp();
        GameObject* sand = Make("Quicksand");
        const auto material = MaterialOn(*sand);
        // The two scales differ so that a mix-up of the axes would show in the offsets below.
        material->SetMainTextureScale({2, 4});
        sand->AddComponent<QuickSandEffect>()->m_bInverseRotation = c.inverse;
        Step(Seconds(1));
        const float a = c.turned;
        const engine::Vector4 v = material->GetVector("_MainTex");
        EXPECT_NEAR(v.x, std::cos(a), 1e-3f);
        EXPECT_NEAR(v.y, std::sin(a), 1e-3f);
        // The factors 1 and 2 are half of each texture scale: turning about the centre (0.5, 0.5)
        // and then scaling leaves these offsets, which keep the centre in place. For one radian
        // forwards, z is about 1.301 and w about -0.764.
        EXPECT_NEAR(v.z, 1.f - (std::cos(a) - std::sin(a)) * 1.f, 1e-3f);
        EXPECT_NEAR(v.w, 2.f - (std::cos(a) + std::sin(a)) * 2.f, 1e-3f);
    }
    GameObject* sand = Make("LongTurn");
    MaterialOn(*sand);
    auto* effect = sand->AddComponent<QuickSandEffect>();
    // One frame adds 0.02, giving 360.01, which has to wrap round to 0.01 and not restart at zero.
    effect->fRotateDegrees = 359.99f;
    Step();
    EXPECT_NEAR(effect->fRotateDegrees, 0.01f, 1e-3f);
}

TEST_F(EnvironmentEffectsTest, WaterLayersTurnThreeDegreesASecondAgainstEachOther) {
    GameObject* water = Make("Water");
    const auto material = MaterialOn(*water);
    auto* effect = water->AddComponent<WaterEffect>();
    // The layers get different offsets and tilings, so swapping them or sharing one would fail the
    // comparison.
    effect->Offset = {engine::Vector2(0.5f, 0), engine::Vector2(0, 0.25f)};
    effect->tiling = {engine::Vector2(2, 2), engine::Vector2(3, 1)};
    Step(Seconds(1));
    EXPECT_NEAR(effect->AccumulatedTime, 3.f, 1e-3f);
    // Offset becomes the translation, the angle a turn about z, and tiling the scale. The z scale
    // of zero empties the third column, and the comparison covers that column too.
    const auto expected = [](engine::Vector2 offset, float degrees, engine::Vector2 tiling) {
        return engine::math::TRS({offset.x, offset.y, 0}, engine::math::Euler(0, 0, degrees),
                                 {tiling.x, tiling.y, 0});
    };
    const engine::Matrix4x4 one = material->GetMatrix("_Matrix1");
    const engine::Matrix4x4 two = material->GetMatrix("_Matrix2");
    const engine::Matrix4x4 oneWanted = expected({0.5f, 0}, 3.f, {2, 2});
    // The same accumulated angle is used with its sign reversed, so after one second the layers
    // are six degrees apart.
    const engine::Matrix4x4 twoWanted = expected({0, 0.25f}, -3.f, {3, 1});
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(one[col][row], oneWanted[col][row], 1e-3f);
            EXPECT_NEAR(two[col][row], twoWanted[col][row], 1e-3f);
        }
    }
}

TEST_F(EnvironmentEffectsTest, TheHeatHazeStaysOnTheCameraFacingDownTheView) {
    GameObject* camera = Make("Main Camera", {3, 4, 5});
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetEulerAngles({0, 90, 0});
    GameObject* haze = Make("HeatHaze");
    haze->AddComponent<HeatHazePlane>();
    Step();
    // Moving the camera after the first frame shows that the plane follows it, instead of being
    // placed once at the start.
    camera->transform()->SetPosition({-2, 6, 1});
    Step();
    EXPECT_LT(glm::distance(haze->transform()->position(), Vector3(-2, 6, 1)), 1e-4f);
    // The camera is only turned about the vertical axis, so its up direction is still +y. The
    // plane's forward has to point the opposite way, which means it is tipped a quarter turn from
    // the view.
    EXPECT_LT(glm::distance(haze->transform()->forward(), Vector3(0, -1, 0)), 1e-3f);
}

TEST_F(EnvironmentEffectsTest, FogIsAttachedToEachCharacterAtItsOffset) {
    engine::Resources::RegisterTemplate("Effects/Fog", [](GameObject&) {});
    GameObject* cass = Make("Cass", {4, 0, 2});
    GameObject* machine = Make("FogMachine");
    machine->SetActive(false);
    auto* fog = machine->AddComponent<HappyLittleFogMachine>();
    fog->fogPrefab = "Effects/Fog";
    // The second entry has no character. It has to be logged and must not keep the first one from
    // getting its fog.
    fog->characterAttachPoint = {{cass, {0, 1, 0}}, {nullptr, {0, 0, 0}}};
    machine->SetActive(true);
    Step();
    ASSERT_EQ(cass->transform()->childCount(), 1);
    engine::Transform* patch = cass->transform()->GetChild(0);
    EXPECT_EQ(patch->gameObject()->name(), "Fog(Clone)");
    // The character's position (4, 0, 2) plus the offset (0, 1, 0).
    EXPECT_LT(glm::distance(patch->position(), Vector3(4, 1, 2)), 1e-4f);
    EXPECT_TRUE(m_log.Contains("Character is null!"));

    Make("EmptyFogMachine")->AddComponent<HappyLittleFogMachine>();
    Step();
    EXPECT_TRUE(m_log.Contains("No characters to attach fog to."));
}

TEST_F(EnvironmentEffectsTest, OnlyTheLastLevelTakesTheLightsEndValues) {
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        RestartEngine();
        SetUp();
        Global::CurrentLevelNumber() = level;
        GameObject* lamp = Make("Sun");
        auto* light = lamp->AddComponent<engine::Light>();
        // The lamp already has the start values, so on levels 1 to 6 the check holds whether the
        // component writes them or leaves the light alone.
        light->SetColor(engine::Color(0.2f, 0.2f, 0.4f, 1));
        light->SetIntensity(0.5f);
        auto* quality = lamp->AddComponent<ImproveLightQuality>();
        quality->startColour = engine::Color(0.2f, 0.2f, 0.4f, 1);
        quality->endColour = engine::Color(1, 0.9f, 0.7f, 1);
        quality->startIntensity = 0.5f;
        quality->endIntensity = 1.4f;
        Step(2);
        const bool last = level == 7;
        EXPECT_FLOAT_EQ(light->intensity(), last ? 1.4f : 0.5f);
        EXPECT_FLOAT_EQ(light->color().r, last ? 1.f : 0.2f);
    }
}

TEST_F(EnvironmentEffectsTest, OneHairStyleStaysVisible) {
    GameObject* avatar = Make("Avatar");
    avatar->SetActive(false);
    std::vector<engine::SkinnedMeshRenderer*> meshes;
    // The body sits between the hair meshes, so hair has to be told apart by something other than
    // its place in the list, and only three of the four children count.
    for (const char* part : {"boy_hair_1", "boy_body", "boy_hair_2", "boy_hair_3"}) {
        GameObject* child = GameObject::Create(part, avatar->transform());
        meshes.push_back(child->AddComponent<engine::SkinnedMeshRenderer>());
    }
    auto* hide = avatar->AddComponent<HideHair>();
    // There is no Step before the checks, so the hiding has to happen during activation itself.
    avatar->SetActive(true);
    EXPECT_EQ(hide->numHairStyles, 3);
    EXPECT_TRUE(meshes[0]->IsEnabled());
    EXPECT_TRUE(meshes[1]->IsEnabled());
    EXPECT_FALSE(meshes[2]->IsEnabled());
    EXPECT_FALSE(meshes[3]->IsEnabled());
}

TEST_F(EnvironmentEffectsTest, SpinningAndUprightProps) {
    GameObject* spinner = Make("Spinner");
    spinner->transform()->SetEulerAngles({10, 20, 0});
    spinner->AddComponent<Rotate>();
    GameObject* upright = Make("Upright");
    upright->AddComponent<AlwaysXZero>();
    // The angles are set after the component was added, so x has to be brought back to zero in a
    // later frame, with y and z left as they are.
    upright->transform()->SetEulerAngles({30, 40, 50});
    Step(Seconds(0.5f));
    // From 20 to 70 degrees in half a second is 100 degrees per second, about y alone.
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 70.f, 0.1f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().x, 10.f, 0.1f);
    const Vector3 kept = upright->transform()->eulerAngles();
    EXPECT_NEAR(kept.x, 0.f, 0.01f);
    EXPECT_NEAR(kept.y, 40.f, 0.01f);
    EXPECT_NEAR(kept.z, 50.f, 0.01f);
}

TEST_F(EnvironmentEffectsTest, ABurstIsRemovedOnceItsParticlesHaveDied) {
    GameObject* burst = Make("Burst");
    burst->SetActive(false);
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.4f;
    // Emission ends at 0.4 s and the last particle can live 0.3 s longer, so the burst may last
    // until 0.7 s. The checks at 0.5 s and 1 s lie on either side of that.
    particles->main().startLifetime = 0.3f;
    burst->AddComponent<DestroyParticle>();
    // The handle turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> handle(burst);
    burst->SetActive(true);
    Step(Seconds(0.5f));
    EXPECT_TRUE(handle);
    Step(Seconds(0.5f));
    EXPECT_FALSE(handle);
}

TEST_F(EnvironmentEffectsTest, ClipsStartAtTheirOffset) {
    GameObject* bird = Make("Bird");
    bird->SetActive(false);
    auto* clips = bird->AddComponent<engine::Animation>();
    clips->AddClip({"flapping", 1.f, engine::WrapMode::Loop});
    clips->AddClip({"idle", 2.f, engine::WrapMode::Loop});
    bird->AddComponent<SetAnimationStartFrame>()->fTime = 0.3f;
    bird->AddComponent<SetAnimationStartFrame1>()->fTime = 1.2f;
    bird->SetActive(true);
    Step();
    // The tolerance is far smaller than one frame, so the first step has to leave the clip exactly
    // at its offset without advancing it. Each component moves only its own clip.
    EXPECT_NEAR(clips->GetState("flapping")->time(), 0.3f, 1e-4f);
    EXPECT_NEAR(clips->GetState("idle")->time(), 1.2f, 1e-4f);
}

TEST_F(EnvironmentEffectsTest, ARockBurstPlaysItsParticlesAndSound) {
    engine::AudioClip::Register("AudioSounds/Sounds/sfx-rockbreak", 1.f);
    GameObject* rock = Make("Rock");
    rock->SetActive(false);
    auto* dust = rock->AddComponent<engine::ParticleSystem>();
    // With play on awake off, dust seen after the trigger can only come from TriggerRocks.
    dust->main().playOnAwake = false;
    auto* trigger = rock->AddComponent<TriggerParticles>();
    trigger->rocks = dust;
    rock->SetActive(true);
    Step();
    EXPECT_FALSE(dust->isPlaying());
    trigger->TriggerRocks();
    EXPECT_TRUE(dust->isPlaying());
    bool sounded = false;
    for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
        sounded = sounded || e.clip == "sfx-rockbreak";
    EXPECT_TRUE(sounded);
}

TEST_F(EnvironmentEffectsTest, TheEagleIsDrawnWithThePlainShader) {
    GameObject* eagle = Make("eagle 1");
    MaterialOn(*eagle);
    // The component sits on another object and is given no reference, so it has to find the eagle
    // in the scene itself.
    Make("EagleFix")->AddComponent<eagleShader>();
    Step();
    EXPECT_EQ(eagle->GetComponent<engine::Renderer>()->material()->shader()->name(), "Diffuse");
}

class WhiteoutTest : public EnvironmentEffectsTest {
protected:
    void SetUp() override {
        EnvironmentEffectsTest::SetUp();
        screen = engine::Resources::Instantiate("UI/Whiteout");
        fade = screen->GetComponent<Whiteout>();
        // One frame passes before a test changes the state, so start-up work cannot overwrite what
        // the test sets.
        Step();
    }
    // Reads the image's colour, which is what gets drawn, and not the alpha field of the fade.
    float Opacity() { return screen->GetComponent<engine::Image>()->color().a; }
    GameObject* screen = nullptr;
    Whiteout* fade = nullptr;
};

TEST_F(WhiteoutTest, WithoutACallbackTheScreenStopsAtFullWhite) {
    EXPECT_EQ(Opacity(), 0.f);
    fade->fadeState = Whiteout::FadeState::FADE_IN;
    Step(3);
    // Opacity grows by 0.2 a frame: 0.6 after three frames, full white after five, and the sixth
    // frame ends the fade. The later comparison with 1 is exact, so no rounding error or overshoot
    // may remain.
    EXPECT_NEAR(Opacity(), 0.6f, 1e-4f);
    Step(3);
    EXPECT_EQ(Opacity(), 1.f);
    EXPECT_EQ(fade->fadeState, Whiteout::FadeState::NO_FADE);
    Step(10);
    EXPECT_EQ(Opacity(), 1.f);
}

// The transitions' callback: clear the callback, start clearing, go on.
TEST_F(WhiteoutTest, ACallbackThatStartsTheFadeOutClearsTheScreenFromTheSameFrame) {
    std::vector<Whiteout::FadeState> calls;
    fade->fadeState = Whiteout::FadeState::FADE_IN;
    fade->del = [&](Whiteout::FadeState state) {
        calls.push_back(state);
        fade->del = nullptr;
        // This state has to survive the callback's return. If the fade wrote NO_FADE after the
        // call, the fade out would be lost and the screen would stay white.
        fade->fadeState = Whiteout::FadeState::FADE_OUT;
    };
    Step(5);
    EXPECT_TRUE(calls.empty());
    Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], Whiteout::FadeState::NO_FADE);
    EXPECT_EQ(fade->fadeState, Whiteout::FadeState::FADE_OUT);
    // The sixth frame both ends the fade in and takes the first step out, from 1 to 0.8, so no
    // extra frame of full white is shown. Five more frames finish it.
    EXPECT_NEAR(Opacity(), 0.8f, 1e-4f);
    Step(5);
    EXPECT_EQ(Opacity(), 0.f);
    EXPECT_EQ(fade->fadeState, Whiteout::FadeState::NO_FADE);
    // The callback cleared itself, so the end of the fade out must not call it again.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WhiteoutTest, AFadeOutEndsClearWithItsCallback) {
    // Starts from full white directly, so the fade out is tested without a fade in before it.
    fade->alpha = 1.f;
    int calls = 0;
    fade->del = [&](Whiteout::FadeState state) {
        EXPECT_EQ(state, Whiteout::FadeState::NO_FADE);
        ++calls;
    };
    fade->fadeState = Whiteout::FadeState::FADE_OUT;
    Step(6);
    EXPECT_EQ(Opacity(), 0.f);
    EXPECT_EQ(calls, 1);
    Step(5);
    // The callback is still set here, so a count that stays at one shows that it fires when a fade
    // ends and not on idle frames.
    EXPECT_EQ(calls, 1);
}

}  // namespace
