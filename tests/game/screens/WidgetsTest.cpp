/*
 * Checks two small components that act over time: rotators that turn evenly or in ticks, and a
 * pointer image that is set with a delay and survives a scene change as a single instance. The
 * tests count frames to reach known times, then read angles, the cursor or the object list.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/Cursor.h"
#include "game/screens/AutoRotate.h"
#include "game/screens/MouseCursorChange.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class WidgetsTest : public testing_support::EngineTest {
protected:
    state_tests::TestScenes scenes;
};

// Maps Euler angles from 0..360 to -180..180, so a small turn backwards reads as -10 and not 350,
// and comparisons near zero hold.
float ZAngle(engine::Component* c) {
    const float z = c->transform()->localEulerAngles().z;
    return z > 180.f ? z - 360.f : z;
}

TEST_F(WidgetsTest, SpinnerTurnsSmoothlyOrInTicks) {
    engine().SetFrameTime(0.025f);
    auto* smooth = engine::GameObject::Create("Spinner")->AddComponent<AutoRotate>();
    smooth->angle = 30;
    auto* ticking = engine::GameObject::Create("Status")->AddComponent<RotatingStatusBar>();
    ticking->step = true;
    ticking->speed = 0.1f;
    ticking->angle = 10;
    Step(2);  // 0.05 s: no tick yet
    EXPECT_NEAR(ZAngle(ticking), 0.f, 1e-3f);
    Step(2);  // 0.1 s: the first tick is due strictly after the period
    EXPECT_NEAR(ZAngle(ticking), 0.f, 1e-3f);
    Step();
    EXPECT_NEAR(ZAngle(ticking), 10.f, 1e-3f);
    // Frame 21 is at 0.525 s. Ticks due after 0.1, 0.2, 0.3, 0.4 and 0.5 s fall on frames 5, 9,
    // 13, 17 and 21, giving 50 degrees. A timer restarted from zero at each tick would manage only
    // four.
    Step(16);  // 0.525 s in all
    EXPECT_NEAR(ZAngle(ticking), 50.f, 1e-3f);
    EXPECT_NEAR(ZAngle(smooth), 30.f * 0.525f, 1e-2f);
}

TEST_F(WidgetsTest, PointerImageKeepsItsFirstInstanceAndSetsTheImageLater) {
    auto hand = engine::Texture::Create("UI/Cursors/hand", 32, 32);
    scenes.Load("GuideScene", [&] {
        engine::GameObject::Create("GUI")->AddComponent<MouseCursorChange>()->cursorTexture = hand;
    });
    MouseCursorChange* first = MouseCursorChange::instanceRef.Get();
    ASSERT_NE(first, nullptr);
    // Clears the cursor first, so the texture found later must have been set by the component
    // after its delay.
    engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto);
    Step(60);  // one second
    EXPECT_EQ(engine::Cursor::texture(), nullptr);
    Step(70);
    EXPECT_EQ(engine::Cursor::texture(), hand);
    EXPECT_EQ(engine::Cursor::hotSpot(), engine::Vector2(0, 0));

    scenes.Load("LevelS",
                [] { engine::GameObject::Create("GUI")->AddComponent<MouseCursorChange>(); });
    Step();
    EXPECT_EQ(MouseCursorChange::instanceRef.Get(), first);
    int guis = 0;
    // The comparison adds 1 for each object named GUI. One in total means that the first survived
    // the load and the copy is gone.
    for (engine::GameObject* o : engine().AllObjects()) guis += o->name() == "GUI";
    EXPECT_EQ(guis, 1) << "the copy removed its own object";

    first->SetEnabled(false);
    EXPECT_EQ(engine::Cursor::texture(), nullptr) << "back to the system's own pointer";
}

}  // namespace
