// Where an element lies on the screen, from its anchors, pivot, anchored
// position, size, offsets, scale and rotation.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Screen.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, RootCanvasFillsTheScreen) {
    EXPECT_EQ(root->ScreenRect(), Rect(0, 0, 1024, 768));
    // The root's position is its centre in pixels, so world units and screen pixels agree.
    EXPECT_EQ(root->transform()->position(), engine::Vector3(512, 384, 0));
}

TEST_F(RectTransformTest, ScreenRectangleFromAnchorsPivotAndPosition) {
    // The inputs of one placement and the expected rectangle, given as lower-left corner, width
    // and height.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect screen;
    };
    // For "bottom-right corner" the anchor is (1024, 0). Adding (-160, 160) puts the pivot at
    // (864, 160), and half the size of 200 back from there gives (764, 60). With stretched anchors
    // sizeDelta is added to the parent's size: 1024 - 24 = 1000 wide and 768 - 68 = 700 high.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {462, 359, 100, 50}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {200, 200},
         {160, 160},
         {60, 60, 200, 200}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {200, 200},
         {-160, 160},
         {764, 60, 200, 200}},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}, {10, 708, 100, 40}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -68}, {0, 0}, {12, 34, 1000, 700}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 10}, {0, 394, 1024, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* r = RectTransform::CreateElement(c.name, root);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(r->ScreenRect(), c.screen);
        // The anchored position must read back as it was set, whatever the anchors and pivot.
        EXPECT_EQ(r->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsFillTheParent) {
    RectTransform* dialog = Element("Dialog", {100, 100}, {300, 200});
    dialog->SetAnchoredPosition({0, 0});
    dialog->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the anchors to the element's corners. With the anchors on the
    // parent's corners, two zero offsets fill the parent and leave sizeDelta at zero.
    dialog->SetOffsetMin({0, 0});
    dialog->SetOffsetMax({0, 0});
    EXPECT_EQ(dialog->ScreenRect(), Rect(0, 0, 1024, 768));
    EXPECT_EQ(dialog->sizeDelta(), Vector2(0, 0));

    dialog->SetOffsetMin({10, 20});
    dialog->SetOffsetMax({-30, -40});
    // The width is 1024 - 10 - 30 = 984 and the height 768 - 20 - 40 = 708.
    EXPECT_EQ(dialog->ScreenRect(), Rect(10, 20, 984, 708));
    // Still as set, so moving the upper corner afterwards did not shift the lower one.
    EXPECT_EQ(dialog->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(dialog->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, WorldPositionIsScreenPixels) {
    RectTransform* letter = Element("B", {0, 0}, {40, 40});
    // Dragging sets the position straight from the pointer.
    letter->transform()->SetPosition({300, 200, 0});
    EXPECT_EQ(letter->ScreenCenter(), Vector2(300, 200));
    // The anchors are at the parent's centre, so the anchored position is the distance from (512,
    // 384).
    EXPECT_EQ(letter->anchoredPosition(), Vector2(300 - 512, 200 - 384));
}

TEST_F(RectTransformTest, ScaleAndRotationShapeTheScreenRectangle) {
    RectTransform* panel = Element("Panel", {0, 0}, {200, 100});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Scaling works about the central pivot: half of 200 x 100 leaves 50 and 25 on each side of
    // the centre.
    EXPECT_EQ(panel->ScreenRect(), Rect(462, 359, 100, 50));
    panel->transform()->SetLocalScale({1, 1, 1});
    panel->transform()->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps width and height. The angle goes through floating-point arithmetic,
    // hence the tolerance.
    const Rect r = panel->ScreenRect();
    EXPECT_NEAR(r.width, 100, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);
    // The turned panel reaches 100 up from its centre but only 50 sideways, so 90 up is inside and
    // 90 to the right is outside.
    EXPECT_TRUE(panel->ContainsScreenPoint(Centre(0, 90)));
    EXPECT_FALSE(panel->ContainsScreenPoint(Centre(90, 0)));
}

TEST_F(RectTransformTest, ResizingKeepsAnchoredPositionsBelow) {
    RectTransform* panel = Element("Panel", {0, 0}, {400, 300});
    RectTransform* corner = Element("Corner", {20, -20}, {50, 50}, panel);
    corner->SetAnchors({0, 1}, {0, 1});
    // Set again because the value now counts from the panel's top-left corner instead of its
    // centre.
    corner->SetAnchoredPosition({20, -20});
    const Vector2 before = corner->ScreenCenter();

    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(20, -20));
    // The panel grows by 200 about its centre, so its left edge moves 100 to the left.
    EXPECT_EQ(corner->ScreenCenter(), before - Vector2(100, 0));  // follows the left edge

    engine::Screen::SetSize(800, 600);
    // The new screen size reaches the root canvas with the next frame.
    Step();
    EXPECT_EQ(root->ScreenRect(), Rect(0, 0, 800, 600));
    EXPECT_EQ(panel->ScreenCenter(), Vector2(400, 300));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(20, -20));
}

}  // namespace
