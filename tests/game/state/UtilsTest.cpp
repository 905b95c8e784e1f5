/*
 * Checks small stateless helpers by comparing their results with fixed values: the spacing of
 * items in a row, the swap of 0 and 1, colours read from text and substring search. The tests
 * share no state and need no engine fixture.
 */
#include "game/state/StringExtensions.h"
#include "game/state/Utils.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilsTest, DistributeEquallyCentresEvenCountsAndShiftsOddOnes) {
    struct Case {
        int count, index;
        float gap, offset;
    };
    // The offsets fit (index - count / 2) * gap + gap / 2 with whole-number division. For 4 items,
    // index 0 gives -2 * 10 + 5 = -15; for 3 items it gives -1 * 10 + 5 = -5.
    const Case cases[] = {{4, 0, 10, -15}, {4, 3, 10, 15},  {3, 0, 10, -5}, {3, 2, 10, 15},
                          {1, 0, 8, 4},    {5, 0, 40, -60}, {5, 4, 40, 100}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utils::DistributeEqually(c.count, c.index, c.gap), c.offset)
            << c.count << "/" << c.index;
    }
}

TEST(UtilsTest, SmallValueRoutines) {
    EXPECT_EQ(Utils::ZeroToOneAndOneToZero(0), 1);
    EXPECT_EQ(Utils::ZeroToOneAndOneToZero(1), 0);
    EXPECT_EQ(Utils::StringToColour("RGBA(0.5, 0.25, 1, 1)"), engine::Color(0.5f, 0.25f, 1, 1));
    // Too few parts or parts that are not numbers give white.
    EXPECT_EQ(Utils::StringToColour("RGBA(0.5, 0.25)"), engine::Color::White());
    EXPECT_EQ(Utils::StringToColour("RGBA(a, b, c, d)"), engine::Color::White());

    // A missing string contains nothing, not even the empty one, while an empty string does
    // contain it.
    EXPECT_FALSE(StringExtensions::Contains(std::nullopt, "", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("GuideScene12", "Scene1", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("GuideScene12", "scene1", StringComparison::Ordinal));
    EXPECT_TRUE(
        StringExtensions::Contains("GuideScene12", "scene1", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::Contains("", "", StringComparison::InvariantCultureIgnoreCase));
}

}  // namespace
