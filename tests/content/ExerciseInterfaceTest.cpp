// The guide scene's run interface carries the shield, matching and skill
// screens where the conversation's switch table and the bag look for them,
// each switched off until one of them switches it on.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/conversation/ScriptSwitchTable.h"
#include "support/EngineFixture.h"

namespace {

class ExerciseInterfaceTest : public testing_support::EngineTest {};

TEST_F(ExerciseInterfaceTest, EveryMemberWaitsSwitchedOffOnItsLevelsInterface) {
    engine().scenes().LoadNow("GuideScene");
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    ASSERT_NE(gui, nullptr);
    const char* const kMembers[] = {"ShieldAgaDepression",    "DragDropShield",
                                    "L2ShieldAgaDepression",  "FeelingDownScreen",
                                    "L2RelaxYourMuscles",     "L3ShieldAgaDepression",
                                    "L3HowIFeelMiniGame",     "L3StopIt",
                                    "L3StopItWithText",       "L3TrashIt",
                                    "L3TurnItDown",           "L4ShieldAgaDepression",
                                    "L5ShieldAgaDepression",  "L5DragDropWords",
                                    "L5DragDropWords2",       "L5DragDropShield",
                                    "L6ShieldAgaDepression",  "L6StopTrashTurnIt",
                                    "L6MatchingTextDragDrop", "L6SortItNegotiate",
                                    "L6NegativeStatement",
                                    "L7ShieldAgaDepression",  "L7ShieldAgaDepression2",
                                    "L7LessonsMatch",         "L7TakingHome"};
    for (const char* member : kMembers) {
        const game::SwitchRow* row = game::FindSwitchRow(member);
        ASSERT_NE(row, nullptr) << member;
        engine::Transform* object = gui->transform()->Find(std::string(row->object));
        ASSERT_NE(object, nullptr) << row->object;
        engine::Component* c = object->gameObject()->GetComponent(member);
        ASSERT_NE(c, nullptr) << member << " on " << row->object;
        EXPECT_FALSE(c->IsEnabled()) << member;
    }
    // The bag's RAPA key and the RAPA look at a picked statement, which the
    // pick switches on beside it, are in no conversation.
    for (const char* member : {"KeyButtonScriptRAPA", "L6AnalyseNegativeStatement"}) {
        engine::Component* c = gui->transform()->Find("L6GUI")->gameObject()->GetComponent(member);
        ASSERT_NE(c, nullptr) << member;
        EXPECT_FALSE(c->IsEnabled()) << member;
    }

    // The level 1 shield's stage, there in every scene, switched off.
    auto off = [](const char* object, auto* component) {
        ASSERT_NE(component, nullptr) << object;
        EXPECT_FALSE(component->IsEnabled()) << object;
    };
    off("ShieldCamera", engine::FindOnObject<engine::Camera>("ShieldCamera"));
    off("ShieldPlane", engine::FindOnObject<engine::MeshRenderer>("ShieldPlane"));
    off("Shield Light", engine::FindOnObject<engine::Light>("Shield Light"));
    off("ShiledBG", engine::FindOnObject<engine::OverlayTexture>("ShiledBG"));
}

}  // namespace
