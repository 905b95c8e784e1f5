// The draw records of a frame: what a screen shows, in which style, colour,
// depth and place.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GuiFixture.h"
#include "engine/core/Texture.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Color;
using engine::DrawRecord;
using engine::Gui;
using engine::GuiSkin;
using engine::InputDriver;
using engine::Rect;

class GuiDrawTest : public gui_test::GuiTest {
protected:
    // The order of the two additions matters: tests reach CharacterNameColor as customStyles[0]
    // and NormalSizeDilogBox as customStyles[1]. The label size of 16 marks text drawn with this
    // skin, as the default skin gives 0.
    GuiDrawTest() : skin(GuiSkin::Create("DialogSkin")) {
        engine::GuiStyle name("CharacterNameColor");
        name.normal.textColor = {0.07f, 0.14f, 0.4f, 1};
        skin->AddCustomStyle(name);
        skin->AddCustomStyle(engine::GuiStyle("NormalSizeDilogBox"));
        skin->label.fontSize = 16;
    }
    engine::GuiSkinPtr skin;
};

// Records keep the order of the calls, so the name label, the box and the text are found at 0, 1
// and 2. The last label names no style and falls back to the skin's own "label" with its size of
// 16. Depth is set once and applies to all three.
TEST_F(GuiDrawTest, StatementBoxShowsItsTextInItsStyles) {
    AddScreen([&] {
        Gui::SetDepth(-1);
        Gui::SetSkin(skin);
        Gui::Label(Rect(133, 530, 725, 100), "Guide", "CharacterNameColor");
        Gui::Box(Rect(0, 484, 1024, 230), "", "NormalSizeDilogBox");
        Gui::Label(Rect(120, 407, 725, 100), "Welcome to the island.");
    });
    Step(2);
    const auto& records = gui.drawRecords();
    ASSERT_EQ(records.size(), 3u);  // one frame's drawing, not one per pass
    EXPECT_EQ(records[0].kind, DrawRecord::Kind::Label);
    EXPECT_EQ(records[0].style, "CharacterNameColor");
    EXPECT_EQ(records[0].textColor, Color(0.07f, 0.14f, 0.4f, 1));
    EXPECT_EQ(records[1].kind, DrawRecord::Kind::Box);
    EXPECT_EQ(records[1].style, "NormalSizeDilogBox");
    EXPECT_EQ(records[1].rect, Rect(0, 484, 1024, 230));
    EXPECT_EQ(records[2].text, "Welcome to the island.");
    EXPECT_EQ(records[2].style, "label");
    EXPECT_EQ(records[2].fontSize, 16);
    for (const auto& r : records) {
        EXPECT_EQ(r.depth, -1);
        EXPECT_EQ(r.owner, "TestScreen");
    }
}

// The second screen sets nothing and must see white, depth 0 and the default skin, whatever the
// first one changed. The alpha of 0.25 reaches both the drawing colour and the text colour.
TEST_F(GuiDrawTest, ColourDepthAndSkinBelongToTheComponentThatSetThem) {
    AddScreen([&] {
        Color c = Gui::color();
        c.a = 0.25f;
        Gui::SetColor(c);
        Gui::SetDepth(-2);
        Gui::SetSkin(skin);
        Gui::Label(Rect(0, 0, 960, 600), "Level 3");
    });
    AddScreen([] { Gui::Label(Rect(0, 0, 10, 10), "plain"); });
    Step();
    const DrawRecord* faded = Find("Level 3");
    const DrawRecord* plain = Find("plain");
    ASSERT_TRUE(faded && plain);
    EXPECT_FLOAT_EQ(faded->color.a, 0.25f);
    EXPECT_FLOAT_EQ(faded->textColor.a, 0.25f);
    EXPECT_EQ(faded->depth, -2);
    EXPECT_EQ(faded->fontSize, 16);
    EXPECT_EQ(plain->color, Color::White());
    EXPECT_EQ(plain->depth, 0);
    EXPECT_EQ(plain->fontSize, 0);  // the default skin

    // Lower depths lie on top: drawn last.
    const auto order = gui.RecordsInDrawOrder();
    EXPECT_EQ(order.front().text, "plain");
    EXPECT_EQ(order.back().text, "Level 3");
}

// The general colour stays white, so a picture or background drawn by the same control would keep
// its own colours.
TEST_F(GuiDrawTest, ContentColourTintsTextOnly) {
    AddScreen([] {
        Gui::SetContentColor({1, 0, 0, 1});
        Gui::Label(Rect(0, 0, 10, 10), "red");
    });
    Step();
    EXPECT_EQ(Find("red")->textColor, Color(1, 0, 0, 1));
    EXPECT_EQ(Find("red")->color, Color::White());
}

// A button given a picture is still recorded as a button; DrawTexture gets a kind of its own. Both
// carry the name the texture was created with.
TEST_F(GuiDrawTest, PicturesAreRecordedByName) {
    auto on = engine::Texture::Create("ButtonOn", 70, 65);
    auto icon = engine::Texture::Create("HelpIcon", 36, 36);
    AddScreen([&] {
        Gui::Button(Rect(450, 155, 70, 65), on);
        Gui::DrawTexture(Rect(150, 195, 36, 36), icon);
    });
    Step();
    const auto& records = gui.drawRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, DrawRecord::Kind::Button);
    EXPECT_EQ(records[0].texture, "ButtonOn");
    EXPECT_EQ(records[1].kind, DrawRecord::Kind::Texture);
    EXPECT_EQ(records[1].texture, "HelpIcon");
    EXPECT_EQ(records[1].rect, Rect(150, 195, 36, 36));
}

TEST_F(GuiDrawTest, MatrixScalesDrawingAndHitTesting) {
    int clicks = 0;
    AddScreen([&] {
        // The scale applies to a point first and the shift second: x = 10 becomes 20 and then 116,
        // y = 10 becomes 20, and the size doubles to 100 by 40.
        const auto m = glm::scale(glm::translate(engine::Matrix4x4(1.f), {96, 0, 0}), {2, 2, 1});
        Gui::SetMatrix(m);
        clicks += Gui::Button(Rect(10, 10, 50, 20), "Scaled");
        EXPECT_EQ(Gui::matrix(), m);
    });
    // (10, 10, 50, 20) lands at (116, 20, 100, 40) on the screen.
    InputDriver::Click(At(200, 50));
    // The click at (200, 50) lies inside the mapped rectangle, which ends at x = 216, but far
    // outside the unscaled one, which ends at x = 60. The count is summed over three frames, so 1
    // also shows that a click is reported once.
    Step(3);
    EXPECT_EQ(Find("Scaled")->rect, Rect(116, 20, 100, 40));
    EXPECT_EQ(clicks, 1);
}

// The label asks for the missing style in three frames, yet one warning is logged. The text is
// still drawn, under the style name "none".
TEST_F(GuiDrawTest, MissingStyleWarnsOnceAndDrawsPlain) {
    AddScreen([&] {
        Gui::SetSkin(skin);
        Gui::Label(Rect(0, 0, 10, 10), "x", "NoSuchStyle");
    });
    Step(3);
    EXPECT_EQ(m_log.Count("unable to find style 'NoSuchStyle' in skin 'DialogSkin'"), 1);
    EXPECT_EQ(Find("x")->style, "none");
}

// The comparisons are on addresses: a lookup hands out the skin's own style and not a copy.
// Built-in and added styles are found the same way, and an unknown name gives null.
TEST_F(GuiDrawTest, SkinFindsStylesByNameWithoutCaseAndByIndex) {
    EXPECT_EQ(skin->FindStyle("Label"), &skin->label);
    EXPECT_EQ(skin->FindStyle("textfield"), &skin->textField);
    EXPECT_EQ(skin->FindStyle("normalsizedilogbox"), &skin->customStyles[1]);
    EXPECT_EQ(skin->FindStyle("Nope"), nullptr);
    // Styles are changed in place and drawn with what they hold then.
    skin->customStyles[0].normal.textColor = {0.64f, 0, 0, 1};
    AddScreen([&] {
        Gui::SetSkin(skin);
        // Passes the style itself instead of its name, so the colour changed above must show up in
        // the record.
        Gui::Label(Rect(0, 0, 10, 10), "Mentor", skin->customStyles[0]);
    });
    Step();
    EXPECT_EQ(Find("Mentor")->textColor, Color(0.64f, 0, 0, 1));
}

// Two calls are made outside a pass but one message is expected. The button answers false, and the
// next frame stays empty, so neither call was saved up for later.
TEST_F(GuiDrawTest, CallsOutsideThePassesDoNothing) {
    Gui::Label(Rect(0, 0, 1, 1), "stray");
    EXPECT_FALSE(Gui::Button(Rect(0, 0, 1, 1), "stray"));
    EXPECT_EQ(m_log.Count("interface calls belong in OnGUI"), 1);
    Step();
    EXPECT_TRUE(gui.drawRecords().empty());
}

}  // namespace
