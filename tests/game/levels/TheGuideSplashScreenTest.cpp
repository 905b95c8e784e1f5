// The step from the finished avatar design back into the guide's talk.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/levels/TheGuideSplashScreen.h"
#include "tests/game/levels/RoadFixture.h"

namespace {

// Sets up the two avatar clones and an enabled customise background, loads the level 1 guide text,
// then enables the splash component and checks that one frame clears the screens, resumes the
// runner and switches the splash off again.
class TheGuideSplashScreenTest : public RoadTest {};

TEST_F(TheGuideSplashScreenTest, ClearsTheAvatarScreensAndResumesTheGuideAtScene8) {
    engine::GameObject::Create("Boy(Clone)");
    engine::GameObject::Create("Girl(Clone)");
    // The component pointer is kept because the background is expected to be switched off, not
    // destroyed, so it can still be read after the step.
    auto* background =
        engine::GameObject::Create("CharacterCustomiseBackground")->AddComponent<engine::Image>();
    Load(engine::Resources::LoadText("LevelData/Level 1/guide_1").value_or(""));
    auto* splash = AddDisabled(gui, "TheGuideSplashScreen");
    ASSERT_NE(splash, nullptr);
    Step();

    splash->SetEnabled(true);
    Step();
    EXPECT_EQ(engine::GameObject::Find("Boy(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Girl(Clone)"), nullptr);
    EXPECT_FALSE(background->IsEnabled());
    EXPECT_FALSE(splash->IsEnabled()) << "a one-shot";
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene8");
}

}  // namespace
