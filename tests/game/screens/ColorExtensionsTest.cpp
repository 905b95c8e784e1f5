#include "game/screens/ColorExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorExtensionsTest, ParsesFourNumbersElseOpaqueWhite) {
    struct Case {
        const char* text;
        engine::Color colour;
    };
    const Case cases[] = {
        {"0.5,0.25,1,0.75", {0.5f, 0.25f, 1.f, 0.75f}},
        {"0.1, 0.2, 0.3, 0.4, 9", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"0.5,0.25,1", engine::Color::White()},
        {"", engine::Color::White()},
        {"red,green,blue,alpha", engine::Color::White()},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtensions::ParseColor(c.text), c.colour) << c.text;
}

}  // namespace
