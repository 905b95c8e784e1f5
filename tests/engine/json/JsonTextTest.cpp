/*
 * Checks three text helpers that work on raw characters and not on parsed JSON, so they also
 * accept incomplete or invalid texts. What they share is telling the inside of a string from the
 * outside, including escaped quotes.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"

namespace {

TEST(JsonTextTest, BlanksGoOnlyOutsideStrings) {
    // The last text has a string that never closes. Its blanks count as inside the string up to
    // the end and are kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"UserResponse": {"LevelNumber":3, "FeedBackScore":[4, 0, 0]}})",
         R"({"UserResponse":{"LevelNumber":3,"FeedBackScore":[4,0,0]}})"},
        {R"({"Answer": [ "I like dogs", "a\" b" ]})", R"({"Answer":["I like dogs","a\" b"]})"},
        {"{\n\t\"a\" :\r\n 1 }", R"({"a":1})"},
        {R"({"a": "unterminated  text)", R"({"a":"unterminated  text)"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(engine::RemoveBlanksOutsideStrings(text), expected) << text;
    }
}

TEST(JsonTextTest, BracesAreCountedOnlyOutsideStrings) {
    struct Case {
        const char* text;
        int opening, closing;
    };
    // In the third text the two backslashes are one escaped backslash, so the quote after them
    // closes the string and both braces count.
    const Case cases[] = {
        {R"({"UserResponse":{"LevelNumber":3)", 2, 0},
        {R"({"a":"{{ }","b":{"c":"\"}"}})", 2, 2},
        {R"({"a":"\\"}})", 1, 2},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const auto count = engine::CountBracesOutsideStrings(c.text);
        EXPECT_EQ(count.opening, c.opening) << c.text;
        EXPECT_EQ(count.closing, c.closing) << c.text;
    }
}

TEST(JsonTextTest, DoubledCommasCollapseOnlyOutsideStrings) {
    // A run of commas shrinks to one whatever its length, but a blank between two commas keeps
    // them apart: [1,,,2, ,3] becomes [1,2, ,3].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,,"b":2})", R"({"a":1,"b":2})"},
        {R"([1,,,2, ,3])", R"([1,2, ,3])"},
        {R"({"Answer":["x,,y",,"z"]})", R"({"Answer":["x,,y","z"]})"},
        {R"(,,)", ","},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(engine::CollapseDoubledCommasOutsideStrings(text), expected) << text;
    }
}

}  // namespace
