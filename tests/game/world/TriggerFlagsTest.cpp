// The flag setters on trigger volumes, entered and left by the player.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/triggerflags/TriggerFlags.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

class TriggerFlagsTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Settle();
    }
};

// Hides the setter's class behind a common signature, so that setters of different classes fit in
// one table. The cast to a reference throws std::bad_cast if the component is not a T, so each
// row's class name and flag have to belong together.
template <class T>
std::function<bool(engine::Component&)> FlagOf(bool T::*flag) {
    return [flag](engine::Component& c) { return dynamic_cast<T&>(c).*flag; };
}

TEST_F(TriggerFlagsTest, EnteringSetsTheFlagAndLeavingClearsItExceptAtTheIceDoor) {
    struct Case {
        const char* className;
        std::function<bool(engine::Component&)> flag;
        bool clearedOnLeaving;
    };
    const Case cases[] = {
        {"LeftDoorTriggerEnter", FlagOf(&LeftDoorTriggerEnter::m_leftDoorTriggerEntered), false},
        {"RightDoorTriggerEnter", FlagOf(&RightDoorTriggerEnter::m_rightDoorTriggerEntered), false},
        {"DoorTriggerEnter", FlagOf(&DoorTriggerEnter::m_DoorTriggerEntered), true},
        {"DoorHelpTriger", FlagOf(&DoorHelpTriger::m_EagleTriggerEntered), true},
        {"RockHelpTriger", FlagOf(&RockHelpTriger::m_EagleTriggerEntered), true},
        {"L4LadderHelpTrigerLeft", FlagOf(&L4LadderHelpTrigerLeft::m_leftLadderTriggerEntered), true},
        {"L4LadderHelpTrigerRight", FlagOf(&L4LadderHelpTrigerRight::m_rightLadderTriggerEntered),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        engine::GameObject* volume = engine::GameObject::Create(std::string(c.className) + "Volume");
        // The box reaches from -15 to -13 in x and z and from 0 to 2 in height, so a player put at
        // (-14, 0, -14) is inside it and one at the origin is far outside.
        volume->transform()->SetPosition({-14, 1, -14});
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetTrigger(true);
        engine::Component* setter = volume->AddComponent(c.className);
        // An assertion that ends the test, because the checks below dereference the setter.
        ASSERT_NE(setter, nullptr);
        Step(2);
        EXPECT_FALSE(c.flag(*setter));
        Player()->transform()->SetPosition({-14, 0, -14});
        Step(2);
        EXPECT_TRUE(c.flag(*setter));
        Player()->transform()->SetPosition({0, 0, 0});
        Step(2);
        EXPECT_EQ(c.flag(*setter), !c.clearedOnLeaving);
        // The next row puts its volume in the same place, so this one has to be gone before the
        // player enters again.
        engine().Destroy(volume);
        Step();
    }
}

}  // namespace
}  // namespace world_test
