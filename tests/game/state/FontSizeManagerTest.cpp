/*
 * Checks how a skin's font sizes follow Global::DPI_Factor and how the GUI matrix fits the screen.
 * The font tests set the factor, build a skin with MakeSkin and run FontSizeManager::checkFontSize
 * on it, which writes the scaled sizes into that same skin. Since the skin is overwritten, much
 * depends on the base sizes being remembered apart from it. The last test needs no skin: it reads
 * the matrix between GUISizer::BeginGUI and EndGUI.
 */
#include "game/state/FontSizeManager.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/state/GUISizer.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

// A skin with 46 custom styles: a few unlisted ones carry sizes of their own.
engine::GuiSkinPtr MakeSkin() {
    // Enough styles for the highest index the tests read, 44. Styles 0 and 7 bring sizes of their
    // own, and the box gets a 40 that a pass must reset to 0.
    auto skin = engine::GuiSkin::Create();
    for (int i = 0; i < 46; ++i)
        skin->AddCustomStyle(engine::GuiStyle("custom" + std::to_string(i)));
    skin->customStyles[0].fontSize = 12;
    skin->customStyles[7].fontSize = 21;
    skin->box.fontSize = 40;
    return skin;
}

class FontSizeManagerTest : public testing_support::EngineTest {
protected:
};

// An exact half goes to the even neighbour: 15 × 1.5 = 22.5 gives 22, but 37.5 gives 38. Rounding
// halves up would turn the 22 into 23 and the 16 into 17.
TEST_F(FontSizeManagerTest, ScalesTheTableWithHalvesToEven) {
    Global::DPI_Factor = 1.5f;
    auto skin = MakeSkin();
    FontSizeManager::checkFontSize(skin);
    EXPECT_EQ(skin->button.fontSize, 22);  // 22.5
    EXPECT_EQ(skin->label.fontSize, 24);
    EXPECT_EQ(skin->textField.fontSize, 24);
    EXPECT_EQ(skin->toggle.fontSize, 22);
    EXPECT_FLOAT_EQ(skin->toggle.fixedWidth, 24);
    EXPECT_EQ(skin->toggle.contentOffset, engine::Vector2(24, 0));
    EXPECT_EQ(skin->box.fontSize, 0);
    EXPECT_EQ(skin->textArea.fontSize, 0);
    EXPECT_EQ(skin->customStyles[44].fontSize, 105);
    EXPECT_EQ(skin->customStyles[29].fontSize, 16);  // 16.5
    EXPECT_EQ(skin->customStyles[5].fontSize, 38);   // 37.5
    // Styles 0 and 7 scale from the sizes MakeSkin gave them: 12 × 1.5 = 18, and 21 × 1.5 = 31.5,
    // which goes to 32. Style 1 has no size and stays at 0.
    EXPECT_EQ(skin->customStyles[0].fontSize, 18);
    EXPECT_EQ(skin->customStyles[7].fontSize, 32);  // 31.5
    EXPECT_EQ(skin->customStyles[1].fontSize, 0);
}

TEST_F(FontSizeManagerTest, ManyPassesNeverGrowOrShrinkAStyle) {
    Global::DPI_Factor = 1.5f;
    auto skin = MakeSkin();
    FontSizeManager::checkFontSize(skin);
    // A copy of the skin itself, not of the pointer, so the later passes can't change what they
    // are compared with.
    const auto once = *skin;
    for (int pass = 0; pass < 200; ++pass) FontSizeManager::checkFontSize(skin);
    for (int pass = 0; pass < 50; ++pass) FontSizeManager::IncreaseSize(skin);
    for (std::size_t i = 0; i < skin->customStyles.size(); ++i) {
        EXPECT_EQ(skin->customStyles[i].fontSize, once.customStyles[i].fontSize) << "custom " << i;
    }
    EXPECT_EQ(skin->button.fontSize, once.button.fontSize);
    EXPECT_FLOAT_EQ(skin->toggle.fixedWidth, once.toggle.fixedWidth);

    // A new screen size rescales from the bases, not from the scaled sizes.
    Global::DPI_Factor = 1.f;
    // Back at factor 1 the sizes are 21 and 15 again; starting from the scaled ones they would
    // stay at 32 and 22.
    FontSizeManager::checkFontSize(skin);
    EXPECT_EQ(skin->customStyles[7].fontSize, 21);
    EXPECT_EQ(skin->button.fontSize, 15);
}

TEST_F(FontSizeManagerTest, BeforeAnyGlobalWokeEverySizeIsTheDefault) {
    // No factor is set in this test, and even style 7's own 21 comes out as 0.
    auto skin = MakeSkin();
    FontSizeManager::checkFontSize(skin);
    EXPECT_EQ(skin->button.fontSize, 0);
    EXPECT_EQ(skin->customStyles[44].fontSize, 0);
    EXPECT_EQ(skin->customStyles[7].fontSize, 0);
    FontSizeManager::checkFontSize(nullptr);  // no skin: nothing happens
}

TEST_F(FontSizeManagerTest, SkinsAreScaledApart) {
    Global::DPI_Factor = 2.f;
    auto a = MakeSkin();
    auto b = MakeSkin();
    b->customStyles[7].fontSize = 10;
    FontSizeManager::checkFontSize(a);
    FontSizeManager::checkFontSize(b);
    // Going back to the first skin after the second shows that the bases are kept per skin: 21 × 2
    // = 42 here and 10 × 2 = 20 there.
    FontSizeManager::checkFontSize(a);
    EXPECT_EQ(a->customStyles[7].fontSize, 42);
    EXPECT_EQ(b->customStyles[7].fontSize, 20);
}

TEST_F(FontSizeManagerTest, LetterboxFitsTheDesignSpace) {
    struct Case {
        int w, h;
        float scale, x, y;
    };
    // The smaller of width / 960 and height / 600 is the scale, and the space left over is split
    // evenly. At 1920 by 1080 that is 1.8, the smaller of 2 and 1.8; 960 × 1.8 = 1728 leaves 192,
    // so x is 96. At 960 by 900 the 300 left over in height give y = 150.
    const Case cases[] = {{1920, 1080, 1.8f, 96, 0}, {960, 600, 1, 0, 0}, {960, 900, 1, 0, 150}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        GUISizer::BeginGUI();
        // Has to be read before EndGUI, which puts the identity matrix back. The first index is
        // the column, so m[3] holds the offset.
        const engine::Matrix4x4 m = engine::Gui::matrix();
        GUISizer::EndGUI();
        EXPECT_FLOAT_EQ(m[0][0], c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(m[1][1], c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(m[3][0], c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(m[3][1], c.y) << c.w << "x" << c.h;
        EXPECT_EQ(engine::Gui::matrix(), engine::Matrix4x4(1.f));
    }
    EXPECT_TRUE(GUISizer::stack.empty());
}

}  // namespace
