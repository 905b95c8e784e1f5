// The shortcuts screens use: fades of images, texts and canvas groups,
// scales and moves of transforms, anchored moves and shakes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Ease;
using engine::RectTransform;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// Runs the tween shortcuts on real UI elements and reads the result back from the components. The
// constructor makes a canvas with one panel, and a test adds the components it needs, starts the
// tweens and steps 0.1 s frames. As the first Step() only starts a tween, reaching time t takes
// one frame more than t / 0.1. Shortcuts register the object they animate as the target, which is
// what IsTweening() looks up and what ends a tween when its element is destroyed.
class ShortcutsTest : public tween_test::TweenTest {
protected:
    ShortcutsTest() {
        root = RectTransform::CreateElement("Canvas");
        root->gameObject()->AddComponent<engine::Canvas>();
        panel = RectTransform::CreateElement("Panel", root);
        panel->SetSizeDelta({200, 100});
    }
    RectTransform* root;
    RectTransform* panel;
};

TEST_F(ShortcutsTest, FadesChangeOnlyAlpha) {
    auto* image = panel->gameObject()->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* text =
        RectTransform::CreateElement("Title", panel)->gameObject()->AddComponent<engine::Text>();
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(text, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.25f, 1).SetEase(Ease::Linear);
    // Half of the 1 s is done, so each alpha is midway between 1 and its end: the group stands at
    // (1 + 0.25) / 2 = 0.625.
    Step(6);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_NEAR(text->color().a, 0.75f, 1e-5);
    EXPECT_NEAR(group->alpha(), 0.625f, 1e-5);
    EXPECT_TRUE(Tweens::IsTweening(image));
    Step(5);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
}

TEST_F(ShortcutsTest, ScaleAndMovesOfATransform) {
    engine::Transform* t = panel->transform();
    t->SetLocalScale({0, 0, 0});
    Tweens::Scale(t, 1.f, 0.5f).SetEase(Ease::Linear);
    Tweens::Move(t, {600, 400, 0}, 1).SetEase(Ease::Linear);
    // At 0.5 s the scale has just ended while the move is halfway: 512 + 88 / 2 = 556.
    Step(6);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(t->position().x, 556, 1e-3);  // from the centre, 512
    Step(5);
    EXPECT_EQ(t->position(), Vector3(600, 400, 0));

    auto* child = RectTransform::CreateElement("Child", panel);
    // These keep the default ease, since only the end values are checked. Four frames cover the
    // starting one and the 0.2 s, with one to spare.
    Tweens::LocalMove(child->transform(), {10, 20, 0}, 0.2f);
    Tweens::AnchorMove(panel, {-100, 50}, 0.2f);
    Step(4);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(-100, 50));
}

TEST_F(ShortcutsTest, TweenOfADestroyedElementStops) {
    auto* image = panel->gameObject()->AddComponent<engine::Image>();
    auto fade = Tweens::Fade(image, 0, 1);
    Step(2);
    // The image goes with its object in the middle of the fade, and the tween must end without
    // logging an error.
    engine::Destroy(panel->gameObject());
    Step(3);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(m_log.CountOf(engine::LogType::Error), 0);
}

TEST_F(ShortcutsTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItBegan) {
    panel->SetAnchoredPosition({30, 40});
    // 1 s, strength 10, vibrato 10, randomness 90, no snapping, fading out.
    Tweens::ShakeAnchor(panel, 1, 10, 10, 90, false, true);
    std::vector<float> offsets;
    // Eleven frames cover times 0 to 1 s, so offsets[i] is the distance from the start position at
    // i * 0.1 s.
    for (int i = 0; i < 11; ++i) {
        Step();
        offsets.push_back(glm::length(panel->anchoredPosition() - Vector2(30, 40)));
    }
    float largest = 0;
    for (float o : offsets) largest = std::max(largest, o);
    // A lower bound too, as a shake that never moved would pass the other limits.
    EXPECT_GT(largest, 5);
    EXPECT_LE(largest, 10 + 1e-3);
    EXPECT_GT(offsets[1], offsets[8]);  // the shakes fade out
    EXPECT_NEAR(offsets.back(), 0, 1e-3);
    EXPECT_FALSE(Tweens::IsTweening(panel));
}

TEST_F(ShortcutsTest, ShakeIsTheSameEveryRunAndSnapsToPixels) {
    // Restarting the engine before each run puts both runs in the same initial state. The frame
    // time is set again after the restart, here to 0.05 s, so the ten samples cover the first 0.45
    // s of the shake.
    const auto run = [this](bool snapping) {
        RestartEngine();
        engine().SetFrameTime(0.05f);
        auto* r = RectTransform::CreateElement("Field");
        Tweens::ShakeAnchor(r, 1, 10, 10, 90, snapping, true);
        std::vector<Vector2> path;
        for (int i = 0; i < 10; ++i) {
            Step();
            path.push_back(r->anchoredPosition());
        }
        return path;
    };
    // Compared exactly, with no tolerance.
    EXPECT_EQ(run(false), run(false));
    for (const Vector2& p : run(true)) {
        EXPECT_FLOAT_EQ(p.x, std::round(p.x));
        EXPECT_FLOAT_EQ(p.y, std::round(p.y));
    }
}

}  // namespace
