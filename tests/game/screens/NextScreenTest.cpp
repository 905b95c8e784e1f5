/*
 * Checks that a Next click is latched until someone polls it: WasNextClicked reports the click and
 * clears it in one call, so a second read gives false, and clicks are not counted.
 */
#include "game/screens/NextScreen.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class NextScreenTest : public testing_support::EngineTest {};

TEST_F(NextScreenTest, OneClickIsReadOnceAndWaitsForItsReader) {
    auto* next = engine::GameObject::Create("UI/ListScreen(Clone)")->AddComponent<NextScreen>();
    EXPECT_FALSE(next->WasNextClicked());
    next->OnNextClicked();
    Step(5);  // the opener is not polling yet
    EXPECT_TRUE(next->WasNextClicked());
    EXPECT_FALSE(next->WasNextClicked());
    next->OnNextClicked();
    next->OnNextClicked();
    EXPECT_TRUE(next->WasNextClicked());
    EXPECT_FALSE(next->WasNextClicked()) << "two clicks before a read are one Next";
}

}  // namespace
