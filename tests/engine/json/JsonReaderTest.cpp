/*
 * Exercises the JSON reading helpers on literal texts. ParseJson gives a result that tests false
 * when the text is not one complete value, and the typed getters answer with an empty optional
 * when a member is missing or has another type. JsonSourceText works on the original string and
 * follows a path of keys, so a container comes back byte for byte. The tests share no state and
 * need no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonReader.h"

namespace {

using engine::JsonGetBool;
using engine::JsonGetInt;
using engine::JsonGetNumber;
using engine::JsonGetString;
using engine::JsonSourceText;
using engine::ParseJson;

TEST(JsonReaderTest, TextThatIsNotOneJsonValueReadsAsAbsent) {
    for (const char* text : {"", "   ", "{", "abc", R"({"a":1} x)", R"({"a":})", "[1,]", "nul"}) {
        EXPECT_FALSE(ParseJson(text)) << text;
    }
    for (const char* text : {"{}", "[]", "0", R"("s")", " {\"a\" : [1, 2]} "}) {
        EXPECT_TRUE(ParseJson(text)) << text;
    }
}

TEST(JsonReaderTest, ANulByteOrNestingBeyondTheLimitMakesTheTextInvalid) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of each literal. As plain C strings they would end at the
    // NUL, and the first would read as a valid 1.
    for (const std::string& text : {"1\0junk"s, "{\"a\":1}\0"s, "[\"a\0b\"]"s}) {
        EXPECT_FALSE(ParseJson(text)) << text.size();
        EXPECT_FALSE(JsonSourceText(text, {})) << text.size();
    }
    // A reply nested 100,000 arrays deep (200 KB) is refused without
    // building it; a deep but sane one still reads, brackets in strings aside.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // 128 nested arrays are the deepest text accepted. The eight brackets inside the string do not
    // count, and one more array around the whole makes 129 and is refused.
    const std::string deep = std::string(128, '[') + R"("[[[[{{{{")" + std::string(128, ']');
    EXPECT_TRUE(ParseJson(deep));
    EXPECT_FALSE(ParseJson("[" + deep + "]"));
}

TEST(JsonReaderTest, TypedMembersReadOnlyWithTheirType) {
    const auto doc = ParseJson(
        R"({"code":200,"codeText":"200","data":{"token":"T","serviceURL":"S"},"ratio":0.5,"on":true})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(JsonGetInt(*doc, "code"), 200);
    EXPECT_EQ(JsonGetInt(*doc, "codeText"), std::nullopt);
    // A fraction is not cut down to 0; the integer getter gives nothing. The other way round is
    // allowed, and 200 reads as the number 200.0.
    EXPECT_EQ(JsonGetInt(*doc, "ratio"), std::nullopt);
    EXPECT_EQ(JsonGetNumber(*doc, "ratio"), 0.5);
    EXPECT_EQ(JsonGetNumber(*doc, "code"), 200.0);
    EXPECT_EQ(JsonGetString(*doc, "code"), std::nullopt);
    EXPECT_EQ(JsonGetBool(*doc, "on"), true);
    EXPECT_EQ(JsonGetString(*doc, "missing"), std::nullopt);
    const auto* data = engine::JsonFind(*doc, "data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(JsonGetString(*data, "token"), "T");
    // Looking for a member in a value that is not an object gives null, so lookups on unexpected
    // data need no type check first.
    EXPECT_EQ(engine::JsonFind(*engine::JsonFind(*doc, "code"), "x"), nullptr);

    // The text of a value: strings without quotes, the rest as JSON.
    EXPECT_EQ(engine::JsonText((*doc)["code"]), "200");
    EXPECT_EQ(engine::JsonText((*doc)["codeText"]), "200");
    // The members come out in key order and not as written, serviceURL ahead of token. Where the
    // original text matters, JsonSourceText is the one to use.
    EXPECT_EQ(engine::JsonText((*doc)["data"]), R"({"serviceURL":"S","token":"T"})");
}

TEST(JsonReaderTest, NumbersFromOutsideReadOnlyWithinTheRangeOfTheirType) {
    // An empty optional marks a value that the type must refuse. 2147483648 is one above the
    // largest int but fits a float; 4294967297 cut to 32 bits would pass as 1; 1e39 is above the
    // largest float, about 3.4e38.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    } cases[] = {
        {"7", 7, 7.f},
        {"-2147483648", -2147483648, -2147483648.f},
        {"2147483648", std::nullopt, 2147483648.f},
        {"4294967297", std::nullopt, 4294967297.f},
        {"18446744073709551615", std::nullopt, 18446744073709551615.f},
        {"0.5", std::nullopt, 0.5f},
        {"1e39", std::nullopt, std::nullopt},
        {"-3.5e38", std::nullopt, std::nullopt},
        {"\"3\"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto doc = ParseJson(c.text);
        ASSERT_TRUE(doc);
        EXPECT_EQ(engine::JsonAsInt(*doc), c.asInt);
        EXPECT_EQ(engine::JsonAsFloat(*doc), c.asFloat);
    }
    // Beyond the signed 64-bit range a whole number would wrap round.
    const auto doc = ParseJson(R"({"big":18446744073709551615,"top":9223372036854775807})");
    ASSERT_TRUE(doc);
    // Read as a signed 64-bit number this value would turn into -1. The member `top` is the
    // largest one that fits.
    EXPECT_EQ(JsonGetInt(*doc, "big"), std::nullopt);
    EXPECT_EQ(JsonGetInt(*doc, "top"), 9223372036854775807);
}

TEST(JsonReaderTest, SourceTextOfAContainerIsExactlyAsWritten) {
    const std::string notebook =
        R"([ {"Question": "Q \"1\" ]", "Answer": ["a",  "b\u00e9"]}, 1.5 ,[2]])";
    const std::string doc = R"({"UserResponse": {"LevelNumber":3, "NoteBook": )" + notebook +
                            R"( , "Other": {"NoteBook": []}}, "NoteBook": [9]})";

    // The key NoteBook occurs three times in the document, so the whole path has to decide which
    // one is meant.
    EXPECT_EQ(JsonSourceText(doc, {"UserResponse", "NoteBook"}), notebook);
    EXPECT_EQ(JsonSourceText(doc, {"NoteBook"}), "[9]");
    EXPECT_EQ(JsonSourceText(doc, {"UserResponse", "Other"}), R"({"NoteBook": []})");
    // An empty path stands for the document itself.
    EXPECT_EQ(JsonSourceText(doc, {}), doc);
    EXPECT_EQ(JsonSourceText("[1, {\"a\":[ ]}]", {}), "[1, {\"a\":[ ]}]");

    EXPECT_EQ(JsonSourceText(doc, {"UserResponse", "LevelNumber"}),
              std::nullopt);  // not a container
    EXPECT_EQ(JsonSourceText(doc, {"UserResponse", "Missing"}), std::nullopt);
    EXPECT_EQ(JsonSourceText(R"({"UserResponse":{"NoteBook":[1,2]})", {"UserResponse", "NoteBook"}),
              std::nullopt);  // the document does not parse
}

}  // namespace
