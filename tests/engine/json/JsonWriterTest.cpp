/*
 * Checks the exact text that WriteJson produces for records, arrays, strings and numbers, and
 * reads some of it back with ParseJson. Comparing whole strings pins down key order, missing
 * blanks and number forms together. The last test changes the locale of the whole process and sets
 * it back at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonArray;
using engine::JsonRecord;
using engine::JsonValue;
using engine::WriteJson;

TEST(JsonWriterTest, RecordKeepsItsKeyOrderWithoutBlanks) {
    JsonRecord character;
    // Add returns the record, so calls can be chained, and the output must list the keys in this
    // order and not sorted.
    character.Add("userGender", "Boy")
        .Add("userHairStyle", 2)
        .Add("userHairColor", JsonArray{1.f, 1.f, 1.f, 1.f})
        .Add("userSkinColor", JsonArray{0.8039216f, 0.5f, 0.f, 1.f})
        .Add("isNewUser", true)
        .Add("expiresIn", nullptr)
        .Add("modSummary", JsonRecord())
        .Add("surveyType", JsonArray{"MORCHAT"})
        .Add("questionnaireResponse", JsonArray{});

    EXPECT_EQ(WriteJson(JsonRecord().Add("Character", character)),
              R"({"Character":{"userGender":"Boy","userHairStyle":2,"userHairColor":[1,1,1,1],)"
              R"("userSkinColor":[0.8039216,0.5,0,1],"isNewUser":true,"expiresIn":null,)"
              R"("modSummary":{},"surveyType":["MORCHAT"],"questionnaireResponse":[]}})");
    EXPECT_EQ(WriteJson(JsonRecord()), "{}");
}

TEST(JsonWriterTest, StringsAreEscapedAndParseBackUnchanged) {
    // The length of 10 in the fourth text takes in the literal's own closing NUL, so that text has
    // a NUL in the middle and another at the end. Both must be written as escapes, since ParseJson
    // refuses a raw NUL byte.
    const std::string texts[] = {
        "plain",
        "quote \" and backslash \\",
        "line\nbreak\ttab\r",
        std::string("nul\0byte\x01", 10),
        "Zoë, 😀 and </script>",
    };
    for (const std::string& text : texts) {
        const std::string json = WriteJson(JsonRecord().Add("username", text));
        EXPECT_EQ(json.find('\n'), std::string::npos) << json;
        auto back = engine::ParseJson(json);
        ASSERT_TRUE(back) << json;
        EXPECT_EQ(engine::JsonGetString(*back, "username"), text);
    }
    EXPECT_EQ(WriteJson(JsonValue("a\"b\\c\n")), R"("a\"b\\c\n")");
    // A byte that is not UTF-8 must not lose the whole record.
    EXPECT_EQ(WriteJson(JsonValue("a\xff")), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonWriterTest, NumbersUseTheirFixedForms) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    // Floats are written with up to seven significant digits, so 123456789 becomes 1.234568e+08.
    // JSON has no form for NaN or infinity, so these become null. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so integers must not pass through one.
    const Case cases[] = {
        {1.f, "1"},
        {0.5f, "0.5"},
        {0.8039216f, "0.8039216"},
        {1.f / 3.f, "0.3333333"},
        {-0.25f, "-0.25"},
        {123456789.f, "1.234568e+08"},
        {0.00001f, "1e-05"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {100.125, "100.125"},
        {0.1, "0.1"},
        {-7, "-7"},
        {9007199254740993LL, "9007199254740993"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {false, "false"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteJson(c.value), c.text);
}

// German number punctuation for the streams, as the C library's de_DE has.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character with value 3, which means groups of three digits, and not the
    // digit '3'.
    std::string do_grouping() const override { return "\3"; }
};

TEST(JsonWriterLocaleTest, NumbersUseAPointInACommaLocale) {
    ::setenv("LOCPATH", TEST_LOCALE_DIR, 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test locale was not compiled";
    // The locale object takes over the facet and deletes it, so the plain `new` needs no matching
    // delete.
    std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    // The locale is in force: the C library and the streams write commas now.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5");
    std::ostringstream stream;
    stream << 1234.5;
    // Both checks are asserts because the expectations below prove nothing unless the comma locale
    // is really active.
    ASSERT_EQ(stream.str(), "1.234,5");

    JsonRecord record;
    // 1234.5 would show both marks of this locale, as 1.234,5, if the writer went through it.
    record.Add("userHairColor", JsonArray{0.5f, 0.8039216f, 1.f, 1234.5f}).Add("time", 12.75);
    EXPECT_EQ(WriteJson(record), R"({"userHairColor":[0.5,0.8039216,1,1234.5],"time":12.75})");
    // Reading is tested under the same locale, where a parser that expects a comma would stop at
    // 12.
    auto back = engine::ParseJson(R"({"time":12.75})");
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::JsonGetNumber(*back, "time"), 12.75);

    // Both locales are global to the process and would otherwise stay in force for tests that run
    // later.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

}  // namespace
