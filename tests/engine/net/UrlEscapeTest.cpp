/*
 * Checks escaping of text for URLs, its reverse, and the splitting of a query string into pairs.
 * Text is escaped byte by byte as UTF-8, with upper-case hex digits. A plus sign is never read as
 * a space.
 */
#include <gtest/gtest.h>

#include "engine/net/UrlEscape.h"

namespace {

using engine::EscapeUrlPathSegment;
using engine::EscapeUrlValue;
using engine::ParseQueryString;
using engine::UnescapeUrl;

TEST(UrlEscapeTest, ValuesKeepOnlyUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"k=v&x=y", "k%3Dv%26x%3Dy"},
        {"1+1", "1%2B1"},
        {"a/b?c#d%", "a%2Fb%3Fc%23d%25"},
        {"Zoë", "Zo%C3%AB"},
        {"\r\n", "%0D%0A"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeUrlValue(text), escaped) << text;
}

TEST(UrlEscapeTest, PathSegmentsCannotClimbOrSplit) {
    // A segment of only one or two dots would be taken as a step in the path, so its dots are
    // escaped although they are unreserved. In "../admin" escaping the slash is enough, since the
    // segment is then no longer just dots.
    EXPECT_EQ(EscapeUrlPathSegment(".."), "%2E%2E");
    EXPECT_EQ(EscapeUrlPathSegment("."), "%2E");
    EXPECT_EQ(EscapeUrlPathSegment("../admin"), "..%2Fadmin");
    EXPECT_EQ(EscapeUrlPathSegment("a.b"), "a.b");
    EXPECT_EQ(EscapeUrlPathSegment("2024-03-05T14:07:09+02:00"),
              "2024-03-05T14%3A07%3A09%2B02%3A00");
}

TEST(UrlEscapeTest, UnescapeRoundTripsAndKeepsPlusAndMalformedEscapes) {
    for (const std::string text : {"", "a b", "x&y=z+1", "%", "100%", "Zoë 😀", "..", "a/b"}) {
        EXPECT_EQ(UnescapeUrl(EscapeUrlValue(text)), text);
        EXPECT_EQ(UnescapeUrl(EscapeUrlPathSegment(text)), text);
    }
    EXPECT_EQ(UnescapeUrl("a+b%20c"), "a+b c");
    // Neither escape has two hex digits, so both stay as they are and no error is raised.
    EXPECT_EQ(UnescapeUrl("%zz%4"), "%zz%4");
    EXPECT_EQ(UnescapeUrl("%e2%82%ac"), "€");
}

TEST(UrlEscapeTest, QueryStringKeepsOnlyKeyValuePairs) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // "b" has no equals sign and "c=2=3" has two, so both are left out.
    EXPECT_EQ(ParseQueryString("https://cfg.test/c?a=1&b&c=2=3&hid=x%20y"),
              (Pairs{{"a", "1"}, {"hid", "x y"}}));
    // Only the first question mark starts the query; the later one belongs to a value. Keys are
    // unescaped too: %6B is "k".
    EXPECT_EQ(ParseQueryString("https://cfg.test/c?hid=a+b&%6B=v?w"),
              (Pairs{{"hid", "a+b"}, {"k", "v?w"}}));
    EXPECT_EQ(ParseQueryString("https://cfg.test/c?a="), (Pairs{{"a", ""}}));
    EXPECT_TRUE(ParseQueryString("https://cfg.test/c").empty());
    EXPECT_TRUE(ParseQueryString("https://cfg.test/c?").empty());
}

}  // namespace
