// The pointer ray: every element under a point, top first, and what lets
// raycasts through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::EventSystem;
using engine::Image;

class RaycastTest : public ui_test::UiTest {
protected:
    // Gives the names of the objects hit at a screen point in the order RaycastAll returns them,
    // topmost first. The list is empty where nothing is hit.
    std::vector<std::string> NamesAt(engine::Vector2 point) {
        std::vector<std::string> out;
        for (const auto& hit : EventSystem::RaycastAll(point))
            out.push_back(hit.gameObject->name());
        return out;
    }
};

TEST_F(RaycastTest, HitsComeTopFirstInDrawingOrder) {
    auto* back = Element("Back", {0, 0}, {400, 400});
    Add<Image>(back);
    auto* front = Element("Front", {50, 0}, {200, 200});
    Add<Image>(front);
    auto* label = Element("Label", {0, 0}, {100, 50}, back);
    Add<engine::Text>(label);
    // Front is a later sibling of Back, so it lies over Back and Back's child.
    EXPECT_EQ(NamesAt(Centre(10, 10)), (std::vector<std::string>{"Front", "Label", "Back"}));
    // Front starts 50 left of the centre and Label is 100 wide, so at 150 to the left only Back
    // remains.
    EXPECT_EQ(NamesAt(Centre(-150, 0)), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(NamesAt(Centre(300, 300)).empty());

    // Back now draws later, and its child goes with it: Label and Back both lie over Front.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(NamesAt(Centre(10, 10)), (std::vector<std::string>{"Label", "Back", "Front"}));
}

TEST_F(RaycastTest, WhatLetsRaycastsThrough) {
    auto* under = Element("Under", {0, 0}, {300, 300});
    Add<Image>(under);
    auto* over = Element("Over", {0, 0}, {300, 300});
    auto* image = Add<Image>(over);
    // Taking front() needs at least one hit. Under stays active at the centre throughout, so the
    // list is not empty.
    const auto top = [&] { return NamesAt(Centre()).front(); };
    ASSERT_EQ(top(), "Over");

    image->SetRaycastTarget(false);
    EXPECT_EQ(top(), "Under");
    // Each switch is put back before the next one is tried, so every check has a single cause.
    image->SetRaycastTarget(true);

    auto* group = Add<engine::CanvasGroup>(over);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(top(), "Under");
    // A disabled group has no say, even though its own flag still lets raycasts through.
    group->SetEnabled(false);
    EXPECT_EQ(top(), "Over");
    group->SetEnabled(true);
    group->SetBlocksRaycasts(true);

    image->SetEnabled(false);
    EXPECT_EQ(top(), "Under");
    image->SetEnabled(true);
    over->gameObject()->SetActive(false);
    EXPECT_EQ(top(), "Under");
}

TEST_F(RaycastTest, CanvasOfHigherSortingOrderLiesOnTop) {
    // Without a parent this element is a root of its own, with a canvas separate from the
    // fixture's.
    auto* dialogRoot = engine::RectTransform::CreateElement("DialogCanvas");
    auto* dialogCanvas = dialogRoot->gameObject()->AddComponent<engine::Canvas>();
    Add<Image>(Element("Backdrop", {0, 0}, {1024, 768}, dialogRoot));
    Add<Image>(Element("Hud", {0, 0}, {100, 100}));
    // Neither canvas has been given a sorting order yet, so the one enabled later wins the tie.
    EXPECT_EQ(NamesAt(Centre()).front(), "Backdrop");  // enabled later
    dialogCanvas->SetSortingOrder(-1);
    EXPECT_EQ(NamesAt(Centre()).front(), "Hud");
}

TEST_F(RaycastTest, PointerOverAnElement) {
    Add<Image>(Element("Button", {0, 0}, {100, 100}));
    EXPECT_FALSE(engine::Input::IsPointerOverUiElement());  // no mouse yet
    engine::InputDriver::MoveMouse(Centre());
    // Finger 3 lies near the lower-left corner, far from Button, while the mouse is over it. The
    // answers therefore have to differ by pointer.
    engine::InputDriver::BeginTouch(3, {5, 5});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // Pointer id -1 stands for the mouse, and touches go by their finger ids.
    EXPECT_TRUE(engine::Input::IsPointerOverUiElement(-1));
    EXPECT_FALSE(engine::Input::IsPointerOverUiElement(3));
    EXPECT_FALSE(engine::Input::IsPointerOverUiElement(9));  // no such finger
}

}  // namespace
