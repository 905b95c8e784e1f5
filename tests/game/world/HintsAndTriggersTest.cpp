// The hint tooltips and the one-shot world triggers: the ice door's closing
// volume, the level 6 side door, the level 5 turn-back message, the level 5
// gnat's pointer image and the gem a character hands over.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Cursor.h"
#include "engine/ui/Text.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/TooltipBox.h"
#include "game/screens/MouseCursorChange.h"
#include "game/world/CloseIceTrigger.h"
#include "game/world/L5GnatClick.h"
#include "game/world/ObjectMovement.h"
#include "game/world/ShowGem.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/game/world/WorldStandIns.h"

namespace world_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class HintsAndTriggersTest : public WorldLevelTest {
protected:
    // The level with the stand-ins the hints and triggers read.
    void SetUp() override {
        LoadLevelWith([] {
            GameObject::Find("TriggerEagleHelp")->AddComponent<EagleHelpTrigger>();
            GameObject::Find("RockGame")->AddComponent<PushRockMiniGame>();
            // Added disabled, because enabling it is part of what ShowGem does on the reveal. The
            // gem test would prove nothing if it were on from the start.
            GameObject::Find(worldtest::kGem)->AddComponent<GetGem>()->SetEnabled(false);
            auto* level2 = GameObject::Create("Level2")->AddComponent<LevelTwoScript>();
            GameObject::Find(worldtest::kCloseIceVolume)->GetComponent<CloseIceTrigger>()->l2S =
                level2;
            GameObject::Create("Level6")->AddComponent<LevelSixScript>();
            GameObject::Create("GUI")->AddComponent<MouseCursorChange>();
        });
        Settle();
    }

    // Jumps the player to the place, then runs two frames so that the volumes can notice the entry
    // or the exit.
    void StandAt(Vector3 at) {
        Player()->transform()->SetPosition(at);
        Step(2);
    }
    // The origin lies outside the volumes used here. A new entry needs the player to have left
    // first, so tests come back here between visits.
    void StandAway() { StandAt({0, 0, 0}); }
    // The tooltip as the player sees it: its text, or "" while hidden.
    std::string Tooltip() {
        TooltipBox* box = TextDisplayCanvas::instance->toolTipBox.Get();
        if (!box || !box->gameObject()->activeInHierarchy()) return "";
        return box->toolTipText->text();
    }
    // Finds the object by name and its component by type, both unchecked, so the name must be that
    // of an existing, active object.
    template <class T>
    T& On(const char* name) {
        return *GameObject::Find(name)->GetComponent<T>();
    }
    // Compares with a small tolerance, as products such as 0.18 times 1024 are not exact in
    // floating point.
    static void ExpectNear(const engine::Rect& a, const engine::Rect& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.width, b.width, 1e-3f);
        EXPECT_NEAR(a.height, b.height, 1e-3f);
    }
    // Returned by value, so a list kept by a test does not change when more frames run.
    std::vector<engine::DrawRecord> Drawn() {
        return engine().GetModule<engine::GuiModule>().drawRecords();
    }
};

TEST_F(HintsAndTriggersTest, EachHintShowsWhileThePlayerStandsInItsVolume) {
    struct Case {
        const char* volume;
        Vector3 at;
        const char* hint;
    };
    // Both ladder volumes lead to the same hint. The places are points inside the volumes, so they
    // have to move along if the level's volumes do.
    const Case cases[] = {
        {"TriggerDoorHelp", {-11, 0, 0}, worldtest::kDoorHint},
        {"TriggerRockHelp", {-11, 0, 9}, worldtest::kRockHint},
        {"CubeHelpLeft", {11, 0, 4}, worldtest::kLadderHint},
        {"CubeHelpRight", {11, 0, 8}, worldtest::kLadderHint},
    };
    EXPECT_EQ(Tooltip(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        StandAt(c.at);
        Step(3);
        EXPECT_EQ(Tooltip(), c.hint);
        StandAway();
        // The hint must be gone before the next case, or a text left over could pass for the right
        // one. Both ladder rows expect the same words, so this matters most there.
        Step(3);
        EXPECT_EQ(Tooltip(), "");
    }
}

TEST_F(HintsAndTriggersTest, TheLanternHintFollowsTheEaglesHelpVolume) {
    auto& eagle = On<EagleHelpTrigger>("TriggerEagleHelp");
    // The player stays where it is and only the flag changes, which shows that this hint depends
    // on the eagle's trigger and not on the player's distance.
    eagle.m_EagleTriggerEntered = true;
    Step(3);
    EXPECT_EQ(Tooltip(), worldtest::kLanternHint);
    eagle.m_EagleTriggerEntered = false;
    Step(3);
    EXPECT_EQ(Tooltip(), "");
}

TEST_F(HintsAndTriggersTest, TheDoorHintEndsOnceTheDoorHasOpenedThoughThePlayerStaysThere) {
    StandAt({-11, 0, 0});
    Step(3);
    EXPECT_EQ(Tooltip(), worldtest::kDoorHint);
    auto& door = On<ObjectMovement>(worldtest::kIceDoorDoor);
    door.m_bStartMoving = true;
    // After 60 frames the door is moving but not yet done, and the hint must still be there. What
    // ends it is m_bMovementComplete, not m_bStartMoving.
    Step(60);
    EXPECT_EQ(Tooltip(), worldtest::kDoorHint);
    ASSERT_TRUE(engine().RunUntil([&] { return door.m_bMovementComplete; }, 100));
    Step(3);
    EXPECT_EQ(Tooltip(), "");
}

TEST_F(HintsAndTriggersTest, TheRockHintEndsWithTheFirstPushedRock) {
    StandAt({-11, 0, 9});
    Step(3);
    EXPECT_EQ(Tooltip(), worldtest::kRockHint);
    // One rock is enough. The player has not moved, so the count alone takes the hint away.
    On<PushRockMiniGame>("RockGame").m_iNumOfRockPushed = 1;
    Step(3);
    EXPECT_EQ(Tooltip(), "");
}

TEST_F(HintsAndTriggersTest, WithoutTheRockGameTheRockHintNeverShows) {
    RestartEngine();
    LoadLevel();
    Settle();
    StandAt({-11, 0, 9});
    Step(3);
    EXPECT_EQ(Tooltip(), "");
}

TEST_F(HintsAndTriggersTest, TheIceDoorClosesOnTheFirstEntryOnly) {
    auto& level2 = On<LevelTwoScript>("Level2");
    // The second round enters the same place again. The volume is gone by then, so the count stays
    // at one.
    for (int entry = 0; entry < 2; ++entry) {
        StandAt({-14, 0, -3});
        StandAway();
    }
    EXPECT_EQ(level2.m_iIceDoorClosings, 1);
    EXPECT_EQ(GameObject::Find(worldtest::kCloseIceVolume), nullptr);
}

TEST_F(HintsAndTriggersTest, TheSideDoorOpensOnTheFirstEntryAfterTheGuardIsPassed) {
    auto& door = On<ObjectMovement>(worldtest::kSideDoor);
    StandAt({-14, 0, -6});
    StandAway();
    Step(120);
    // An entry before the guard is passed must neither open the door nor use up the trigger. The
    // 120 frames are as long as the real opening is allowed to take below, so a late start would
    // show.
    EXPECT_FALSE(door.m_bStartMoving);
    EXPECT_EQ(door.transform()->position().y, 1.f);

    On<LevelSixScript>("Level6").m_bDoneWithGuard = true;
    // The flag was set while the player was away, so this is a fresh entry. The door then rises
    // three units, from y 1 to 4.
    StandAt({-14, 0, -6});
    EXPECT_TRUE(door.m_bStartMoving);
    StandAway();
    ASSERT_TRUE(engine().RunUntil([&] { return door.m_bMovementComplete; }, 120));
    EXPECT_EQ(door.transform()->position().y, 4.f);
}

TEST_F(HintsAndTriggersTest, TheLevelFiveMessageShowsOnlyWhileThePlayerStandsInItsVolume) {
    // The barrels sit 1.5 lower in level 5.
    EXPECT_EQ(GameObject::Find("5_barrels")->transform()->position(), Vector3(17, -0.5f, -3));
    EXPECT_EQ(GameObject::Find("BarrelGame")->transform()->position(), Vector3(17, -0.5f, 0));

    const std::string message = "I can't go this way yet. The Innkeeper might be able to help.";
    auto shows = [&] {
        for (const engine::DrawRecord& r : Drawn()) {
            if (r.text == message) return true;
        }
        return false;
    };
    EXPECT_FALSE(shows());
    StandAt({14, 0, -3});
    ASSERT_TRUE(shows());
    std::vector<engine::DrawRecord> drawn;
    for (const engine::DrawRecord& r : Drawn()) {
        // Filtered by owner, since other objects may draw in the same frame. The order is kept:
        // the box comes first and its text second.
        if (r.owner == "L5ProgressTrigger") drawn.push_back(r);
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].style, "NormalSizeDilogBox");
    // Position and size are shares of a 1024 by 768 screen, for example x = 0.18 * 1024 = 184.32.
    // The text below keeps a fixed height of 100 instead of a share.
    ExpectNear(drawn[0].rect, {0.18f * 1024, 0.63f * 768, 0.63f * 1024, 0.2f * 768});
    EXPECT_EQ(drawn[1].text, message);
    ExpectNear(drawn[1].rect, {0.28f * 1024, 0.7f * 768, 0.7f * 1024, 100.f});
    EXPECT_EQ(drawn[1].depth, -1);
    StandAway();
    EXPECT_FALSE(shows());
}

TEST_F(HintsAndTriggersTest, TheGnatShowsTheHoverImageUntilItCanNoLongerBeClicked) {
    GameObject* gnat = GameObject::Create("L5Gnat");
    gnat->transform()->SetPosition({3, 2.5f, 4});
    gnat->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* click = gnat->AddComponent<L5GnatClick>();
    click->MouseOverTexture = std::make_shared<engine::Texture>("GnatHover", 32, 32);
    click->MouseOriTexture = std::make_shared<engine::Texture>("PlainPointer", 32, 32);
    // The camera looks straight at the gnat from six units away, so the gnat is at the middle of
    // the screen, at (512, 384), where the pointer goes next.
    Camera().SnapCameraTo({3, 2.5f, 4}, {3, 2.5f, -2});
    Step();
    auto pointerImage = [] {
        const auto& t = engine::Cursor::texture();
        return t ? t->name() : std::string("(system)");
    };
    engine::InputDriver::MoveMouse({512, 384});
    Step(2);
    EXPECT_EQ(pointerImage(), "GnatHover");
    // The pointer has not moved, so the change of image comes from this call alone.
    click->CantClick();
    Step();
    EXPECT_EQ(pointerImage(), "PlainPointer");
    // The pointer leaves before clicking is allowed again, so the plain image must stay. The hover
    // image needs both a clickable gnat and the pointer on it.
    engine::InputDriver::MoveMouse({10, 10});
    click->ClickAble = true;
    Step(2);
    EXPECT_EQ(pointerImage(), "PlainPointer");
}

TEST_F(HintsAndTriggersTest, TheGemShowsOnceTheGiveHasPlayedForItsMomentAndIsLeftAloneThen) {
    GameObject& giver = *GameObject::Find(worldtest::kGemGiver);
    auto& show = *giver.GetComponent<ShowGem>();
    // Taken from the component, because the gem is hidden and hidden objects are not found by
    // name.
    GameObject* gem = show.gem.Get();
    ASSERT_NE(gem, nullptr);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_FALSE(show.IsEnabled());

    // The character's animation turns the reveal on while it gives.
    show.SetEnabled(true);
    auto* clips = giver.GetComponent<engine::Animation>();
    clips->Play("give");
    // The reveal falls between frame 59 and frame 61 of the clip, about 1.2 seconds in at 0.02
    // seconds a frame.
    Step(59);
    EXPECT_FALSE(gem->activeSelf());
    Step(2);
    EXPECT_TRUE(gem->activeSelf());
    EXPECT_TRUE(gem->GetComponent<GetGem>()->IsEnabled());

    // Taken by the player: gone, and a later give brings nothing back.
    engine().Destroy(gem);
    Step();
    // Rewound so that the clip passes the moment of the reveal once more. The 80 frames below go
    // well beyond the 61 that were enough the first time.
    clips->GetState("give")->SetTime(0.f);
    clips->Play("give");
    Step(80);
    EXPECT_EQ(GameObject::Find(worldtest::kGem), nullptr);
}

}  // namespace
}  // namespace world_test
