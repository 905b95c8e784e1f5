/*
 * Checks date formatting at UTC offsets and the clock that serves the current time. Offsets are in
 * minutes, positive to the east, and are applied to a UTC instant before it is formatted. The
 * clock tests put a manual source behind the global clock, or change the process time zone and ask
 * the system clock for its offset.
 */
#include <gtest/gtest.h>

#include "engine/clock/WallClock.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using engine::MakeUtcTimePoint;
using engine::ManualWallClock;
using engine::WallClock;

constexpr const char* kEvent = "yyyy-MM-ddTHH:mm:ss";
constexpr const char* kLogNode = "yyyy-MM-ddTHH:mm:ssK";
// Seven fraction digits are steps of 100 ns.
constexpr const char* kRecord = "yyyy-MM-ddTHH:mm:ss.fffffffK";

TEST(DateTimeTest, FormatsAtOffsets) {
    // 23:59:59.9 UTC on the last day of a leap year.
    const auto point = MakeUtcTimePoint(2024, 12, 31, 23, 59, 59, 900'000'000ns);
    struct Case {
        int offset;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {0, kEvent, "2024-12-31T23:59:59"},
        {0, kLogNode, "2024-12-31T23:59:59+00:00"},
        {60, kLogNode, "2025-01-01T00:59:59+01:00"},
        {-330, kRecord, "2024-12-31T18:29:59.9000000-05:30"},
        {0, "yyyy-MM-dd HH:mm:ss.fff", "2024-12-31 23:59:59.900"},
    };
    for (const Case& c : cases) {
        // With +60 minutes the hour, day and year all roll over; with -330 the time goes back to
        // 18:29:59. The offset is streamed to identify a failing case.
        EXPECT_EQ(DateTime::FromTimePoint(point, c.offset).Format(c.pattern), c.text) << c.offset;
    }
    const auto ticks = MakeUtcTimePoint(2024, 3, 5, 12, 7, 9, 123'456'789ns);
    // The last 89 ns are cut off, not rounded: rounding would end in 8.
    EXPECT_EQ(DateTime::FromTimePoint(ticks, 120).Format(kRecord),
              "2024-03-05T14:07:09.1234567+02:00");
    // Half a second before the 1970 epoch is a negative count. It has to round down to second 59
    // with a positive fraction, not toward zero.
    EXPECT_EQ(DateTime::FromTimePoint(MakeUtcTimePoint(1969, 12, 31, 23, 59, 59, 500ms), 0)
                  .Format(kRecord),
              "1969-12-31T23:59:59.5000000+00:00");
}

class WallClockTest : public testing_support::EngineTest {};

TEST_F(WallClockTest, InjectedClockServesUtcAndLocalFromOneReading) {
    auto clock =
        std::make_shared<ManualWallClock>(MakeUtcTimePoint(2024, 12, 31, 23, 59, 59, 900ms), 120);
    WallClock::SetSource(clock);

    EXPECT_EQ(WallClock::UtcNow().Format(kEvent), "2024-12-31T23:59:59");
    EXPECT_EQ(WallClock::LocalNow().Format(kLogNode), "2025-01-01T01:59:59+02:00");
    // 59.9 s plus 0.1 s carries through to the new year.
    clock->Advance(100ms);
    EXPECT_EQ(WallClock::UtcNow().Format(kRecord), "2025-01-01T00:00:00.0000000+00:00");

    // Each engine starts on the system clock.
    RestartEngine();
    EXPECT_GE(WallClock::UtcNow().year, 2024);
}

TEST(SystemWallClockTest, LocalOffsetFollowsTheTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied because `setenv` may invalidate the pointer from `getenv`. Later the pointer is only
    // tested for null, so that an unset variable is unset again and not left empty.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "UTC-05:30", 1);
    ::tzset();
    engine::SystemWallClock clock;
    // POSIX zone strings count westward, so "UTC-05:30" lies east of UTC: 5 * 60 + 30 = 330.
    EXPECT_EQ(clock.UtcOffsetMinutes(clock.Now()), 330);
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
