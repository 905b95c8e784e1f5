// Level 6's shooting game inside the building as the level holds it: the
// player takes a stand, the gnats attack one at a time and are shot, and the
// props move once all four are gone.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scenes/level6/BuildingGnats.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "game/exercises/LevelSixInBuildingMiniGame.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerEffect.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class BuildingGnatsTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        GameObject* root = InLevelScene(6, "Level6_Bridge");
        MakeBuildingGnats(*root);
        GameObject::Create("Staff", Global::GetPlayer()->transform())->AddComponent<PlayerEffect>();
        object = GameObject::Find("L6GnatGame");
        game = object->GetComponent<LevelSixInBuildingMiniGame>();
        Step();
    }

    void TakeAStand() {
        game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_bStart; }, 3000));
        // The follow camera sits behind the player, as it does in the level.
        Global::CameraSnapBackToPlayer();
    }
    GameObject* Attacker() { return game->Gnats[std::size_t(game->iCurrentGnat)].Get(); }
    int Active() {
        int count = 0;
        for (const auto& gnat : game->Gnats) count += gnat->activeSelf() ? 1 : 0;
        return count;
    }
    // Clicks the gnat attacking now and waits until it has vanished.
    void ShootAttacker() {
        GameObject* gnat = Attacker();
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(gnat->transform()->position());
        engine::InputDriver::Click({screen.x, screen.y});
        ASSERT_TRUE(engine().RunUntil([&] { return !gnat->activeSelf(); }, 600)) << gnat->name();
    }
    static bool Moving(const std::string& name) {
        return GameObject::Find(name)->GetComponent<ObjectMovement>()->m_bStartMoving;
    }

    GameObject* object = nullptr;
    LevelSixInBuildingMiniGame* game = nullptr;
};

TEST_F(BuildingGnatsTest, FourGnatsShotOneByOneOpenTheWayAndEndTheGame) {
    TakeAStand();
    EXPECT_EQ(Global::GetPlayer()->transform()->position(), object->transform()->position());
    EXPECT_FALSE(Global::GetPlayer()->GetComponent<PlayerMovement>()->GetMovement());
    for (int left = 4; left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_EQ(Active(), left);
        EXPECT_FALSE(Moving("_[id]36019_chestlid"));
        ShootAttacker();
    }
    Step(2);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(Moving("_[id]36019_chestlid"));
    EXPECT_TRUE(Moving("_[id]36012_templegateleft"));
    EXPECT_TRUE(Global::GetPlayer()->GetComponent<PlayerMovement>()->GetMovement());
}

// Left alone, each gnat reaches the player, goes home unharmed and another
// (perhaps the same) attacks; none is lost.
TEST_F(BuildingGnatsTest, AGnatThatReachesThePlayerGoesHomeAndAnotherAttacks) {
    TakeAStand();
    std::set<int> attackers;
    for (int round = 0; round < 8; ++round) {
        attackers.insert(game->iCurrentGnat);
        const Vector3 base = game->BasePos[std::size_t(game->iCurrentGnat)];
        GameObject* gnat = Attacker();
        ASSERT_TRUE(engine().RunUntil([&] { return game->CurrentStatus == GnatStatus::BackToBase; }, 600));
        ASSERT_TRUE(engine().RunUntil([&] { return game->CurrentStatus == GnatStatus::Attacking; }, 600));
        EXPECT_LT(glm::distance(gnat->transform()->position(), base), 1.f);
    }
    EXPECT_EQ(Active(), 4);
    EXPECT_GT(attackers.size(), 1u);
}

TEST_F(BuildingGnatsTest, EnteringTheTriggerAgainWalksThePlayerBackToTheStand) {
    TakeAStand();
    GameObject* player = Global::GetPlayer();
    player->transform()->SetPosition(object->transform()->position() + Vector3(3, 0, -3));
    game->OnTriggerEnter(*game->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(player->GetComponent<PlayerMovement>()->m_bMovingToPosition());
    ASSERT_TRUE(engine().RunUntil([&] { return !player->GetComponent<PlayerMovement>()->m_bMovingToPosition(); }, 600));
    EXPECT_EQ(player->transform()->position(), object->transform()->position());
}

}  // namespace
