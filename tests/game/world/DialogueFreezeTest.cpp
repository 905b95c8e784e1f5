// A statement or choice box on screen holds the player where it stands,
// whatever the freeze switch says, and the touch controls go with it.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/SoundPlayer.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::Vector3;

class DialogueFreezeTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Step(20);
    }
    TextDisplayCanvas& Canvas() { return *TextDisplayCanvas::instance.Get(); }
    bool FootstepsSound() {
        auto* loop = SoundPlayer::GetLoopController()->GetComponent<engine::AudioSource>();
        return loop->isPlaying();
    }
};

TEST_F(DialogueFreezeTest, AStatementOnScreenStopsThePlayerUntilItIsHidden) {
    SetAxis("Vertical", 0.3f);
    Step(5);
    ASSERT_TRUE(FootstepsSound());

    Canvas().ShowStatementBox("Guide", "Welcome to the island.", engine::Color::White(), false,
                              true);
    EXPECT_FALSE(Movement().GetMovement());
    const Vector3 held = PlayerPosition();
    Step(20);
    EXPECT_NEAR(glm::distance(PlayerPosition(), held), 0.f, 1e-4f);
    EXPECT_FALSE(FootstepsSound());
    EXPECT_FALSE(engine::GameObject::Find("MoveImage"));

    Canvas().HideDialogue();
    Step(1);
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_TRUE(engine::GameObject::Find("MoveImage"));
    Step(25);
    EXPECT_GT(PlayerPosition().z, held.z + 1.f);
}

}  // namespace
}  // namespace world_test
