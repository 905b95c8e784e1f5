// The text toast: how its text fades in and out, frame by frame.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/Notifications.h"
#include "support/EngineFixture.h"

namespace {

// Runs the toast one frame at a time and follows its fade value, its two direction flags and the
// colour of its text. ShowMessage starts the fade at 0.1, each frame moves it by 0.005, up to full
// and then down to nothing, and the text's alpha follows it. The tests count frames, so they
// depend on that step and not on elapsed time.
class NotificationsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("NotificationLogin");
        text = object->AddComponent<engine::Text>();
        // Three different channel values and a full alpha, so the tests can tell that the toast
        // changes alpha alone.
        text->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
        toast = object->AddComponent<Notifications>();
        toast->oText = text;
        Step();
    }

    // Frames until the text is invisible again, at most `limit`.
    int FramesUntilGone(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!toast->bshowNotification && !toast->bhideNotification) return frame;
        }
        return -1;
    }

    engine::Text* text = nullptr;
    Notifications* toast = nullptr;
};

TEST_F(NotificationsTest, IdleToastIsInvisibleAndKeepsItsColour) {
    EXPECT_FLOAT_EQ(toast->fFade, 0.f);
    EXPECT_FLOAT_EQ(text->color().a, 0.f);
    EXPECT_FLOAT_EQ(text->color().r, 0.2f);
    EXPECT_FLOAT_EQ(text->color().b, 0.6f);
    EXPECT_EQ(text->text(), "");
}

TEST_F(NotificationsTest, MessageFadesInToFullThenOut) {
    toast->ShowMessage("To register you must be online.");
    Step();
    EXPECT_EQ(text->text(), "To register you must be online.");
    EXPECT_FLOAT_EQ(text->color().a, 0.1f);

    // 0.1 to 1 in steps of 0.005: about 180 frames in, then 200 out.
    float peak = 0.f;
    int inFrames = 0;
    // The bound of 400 ends the loop if the fade never completes; the frame count below then
    // fails.
    while (toast->bshowNotification && inFrames < 400) {
        Step();
        peak = std::max(peak, text->color().a);
        ++inFrames;
    }
    EXPECT_NEAR(inFrames, 180, 2);
    EXPECT_GE(peak, 0.99f);
    EXPECT_TRUE(toast->bhideNotification);
    EXPECT_NEAR(FramesUntilGone(400), 200, 2);
    EXPECT_LE(toast->fFade, 0.f);
    // The text takes the fade value before it moves on, so alpha reaches zero one frame after
    // fFade.
    Step();
    EXPECT_LE(text->color().a, 0.f);
    EXPECT_FLOAT_EQ(text->color().g, 0.4f);
}

TEST_F(NotificationsTest, SecondMessageRestartsTheFadeWithItsText) {
    toast->ShowMessage("first");
    // After 100 frames the fade stands near 0.6, so 0.1 below is a real restart.
    Step(100);
    toast->ShowMessage("second");
    EXPECT_FLOAT_EQ(toast->fFade, 0.1f);
    Step();
    EXPECT_EQ(text->text(), "second");
    EXPECT_FLOAT_EQ(text->color().a, 0.1f);
}

}  // namespace
