// The bag on the player's back glows in the level's colour while it carries
// the level's gem, and turns plain again once the gem rises out of it.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

// Checks which material the bag on the player's back wears, found by looking up the bag model by
// name and reading its renderer's shared material. The table test loads a body with a backpack,
// then sets the level and the gem flag, and expects the plain material to give way to the level's
// glow and to return once the gem is released. Two single tests cover a level that has no glow and
// a material list that is too short.
class BagGlowTest : public WorldLevelTest {
protected:
    std::string BagMaterial(const std::string& bag) {
        engine::GameObject* model = engine::GameObject::Find(bag);
        auto* renderer = model ? model->GetComponent<engine::Renderer>() : nullptr;
        auto material = renderer ? renderer->sharedMaterial() : nullptr;
        return material ? material->name() : "";
    }
};

struct GlowCase {
    const char* body;
    int backpack;
    int level;
    const char* bag;
    const char* material;
};

class BagGlowByLevelTest : public BagGlowTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(BagGlowByLevelTest, TheCarriedGemLightsTheBagInTheLevelsColour) {
    const GlowCase& c = GetParam();
    Global::userBackPackNum = c.backpack;
    // The backpack number must be set before the load, which picks the bag. Number 1 gives the
    // model ending in _1 with BagPlain; 0, 2 and 3 give the one ending in _2 with BagPlain2.
    LoadLevel(c.body);
    Step(1);
    EXPECT_EQ(BagMaterial(c.bag), c.backpack == 1 ? "BagPlain" : "BagPlain2");

    Global::CurrentLevelNumber() = c.level;
    Global::m_bGotCurrentLevelGem = true;
    Step(1);
    EXPECT_EQ(BagMaterial(c.bag), c.material);
    EXPECT_EQ(PlayerMovement::bagGlowMat.Get(), engine::GameObject::Find(c.bag));

    // The gem rises out of the bag toward its beacon.
    WorldHooks::releaseGemBagOff = [] { return true; };
    // From here the hook reports the gem as out, and one step is enough to restore the plain
    // material although the gem flag is still set.
    Step(1);
    EXPECT_EQ(BagMaterial(c.bag), c.backpack == 1 ? "BagPlain" : "BagPlain2");
}

// The glow depends on the bag as well as the level: level 1 is BagGlow13 on the first bag but
// BagGlow6 on the second.
INSTANTIATE_TEST_SUITE_P(Levels, BagGlowByLevelTest,
                         ::testing::Values(GlowCase{"Boy", 1, 1, "boy_bag_1", "BagGlow13"},
                                           GlowCase{"Boy", 1, 6, "boy_bag_1", "BagGlow15"},
                                           GlowCase{"Boy", 2, 1, "boy_bag_2", "BagGlow6"},
                                           GlowCase{"Boy", 0, 2, "boy_bag_2", "BagGlow2"},
                                           GlowCase{"Girl", 1, 7, "girl_bag_1", "BagGlow12"},
                                           GlowCase{"Girl", 3, 4, "girl_bag_2", "BagGlow4"},
                                           GlowCase{"Girl", 2, 5, "girl_bag_2", "BagGlow3"}));

TEST_F(BagGlowTest, ALevelOutsideTheTableLeavesTheBagAsItWas) {
    Global::userBackPackNum = 1;
    LoadLevel();
    Global::CurrentLevelNumber() = 8;
    Global::m_bGotCurrentLevelGem = true;
    Step(2);
    EXPECT_EQ(BagMaterial("boy_bag_1"), "BagPlain");
}

TEST_F(BagGlowTest, TooFewBagMaterialsAreReportedAndPlayGoesOn) {
    Global::userBackPackNum = 1;
    LoadLevel();
    PlayerMovement::allMats.resize(10);
    Global::m_bGotCurrentLevelGem = true;
    m_log.Clear();
    Step(3);
    // The check runs and reports once per step, so three steps give three messages. The log was
    // cleared just before, so earlier ones are not counted.
    EXPECT_EQ(m_log.Count("GemCheck can't be used yet"), 3);
    EXPECT_EQ(BagMaterial("boy_bag_1"), "BagPlain");
    // The rest of the step still runs: the player walks.
    SetAxis("Vertical", 0.3f);
    Step(25);
    EXPECT_GT(PlayerPosition().z, 1.f);
}

}  // namespace
}  // namespace world_test
