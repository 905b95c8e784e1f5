/*
 * Breaks clock readings into calendar parts, formats them, and supplies the clocks they come from.
 * The static WallClock calls ask the current engine's module for a source and fall back to one
 * shared system clock. Local time takes the offset for the very point being converted, then shifts
 * that point before splitting it. The manual clock guards its time and offset with a mutex, so
 * other threads can read it while it is being changed.
 */
#include "engine/clock/WallClock.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The width counts digits only, with the sign in front: -5 at width 4 gives "-0005". Longer
// numbers are not cut.
void AppendPadded(std::string& out, long value, int width) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Requires a valid index and returns at least 1, which guarantees that Format advances.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at]) ++n;
    return n;
}

const std::shared_ptr<WallClockSource>& SystemSource() {
    static const std::shared_ptr<WallClockSource> system = std::make_shared<SystemWallClock>();
    return system;
}

}  // namespace

DateTime DateTime::FromTimePoint(WallTimePoint point, int offsetMinutes) {
    using namespace std::chrono;
    // The offset goes in before the day is split off, so 23:30 UTC at +60 minutes becomes 00:30 on
    // the next day. floor rounds towards the past, so one tick before 1970 falls on 1969-12-31 at
    // 23:59:59.9999999, and the parts never turn negative.
    const auto shifted = floor<Ticks>(point) + minutes(offsetMinutes);
    const auto day = floor<days>(shifted);
    const year_month_day ymd{day};
    const auto inDay = shifted - day;
    const auto secondsInDay = floor<seconds>(inDay);
    DateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(secondsInDay.count() / 3600);
    t.minute = int(secondsInDay.count() / 60 % 60);
    t.second = int(secondsInDay.count() % 60);
    t.ticks = int((inDay - secondsInDay).count());
    t.offsetMinutes = offsetMinutes;
    return t;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A token counts only at its exact run length; "yyy", for example, is copied to the output
        // unchanged.
        const std::size_t n = RunLength(pattern, i);
        if (c == 'y' && n == 4)
            AppendPadded(out, year, 4);
        else if (c == 'M' && n == 2)
            AppendPadded(out, month, 2);
        else if (c == 'd' && n == 2)
            AppendPadded(out, day, 2);
        else if (c == 'H' && n == 2)
            AppendPadded(out, hour, 2);
        else if (c == 'm' && n == 2)
            AppendPadded(out, minute, 2);
        else if (c == 's' && n == 2)
            AppendPadded(out, second, 2);
        else if (c == 'f' && n <= 7) {
            // Seven digits are the full precision. For n = 3, four divisions turn 1234567 into
            // 123, and 50000 into 5, which is padded to "005".
            long digits = ticks;
            for (std::size_t k = n; k < 7; ++k) digits /= 10;
            AppendPadded(out, digits, int(n));
        } else if (c == 'K' && n == 1) {
            // The sign is written separately, because -30 / 60 is 0 and would lose it. An offset
            // of -90 gives "-01:30".
            const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
            out += offsetMinutes < 0 ? '-' : '+';
            AppendPadded(out, magnitude / 60, 2);
            out += ':';
            AppendPadded(out, magnitude % 60, 2);
        } else {
            out.append(pattern.substr(i, n));
        }
        i += n;
    }
    return out;
}

WallTimePoint SystemWallClock::Now() const {
    return std::chrono::system_clock::now();
}

int SystemWallClock::UtcOffsetMinutes(WallTimePoint point) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds and includes daylight saving time in force at that point.
    return int(local.tm_gmtoff / 60);
}

ManualWallClock::ManualWallClock(WallTimePoint start, int offsetMinutes)
    : m_now(start), m_offset(offsetMinutes) {}

WallTimePoint ManualWallClock::Now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

int ManualWallClock::UtcOffsetMinutes(WallTimePoint) const {
    std::lock_guard lock(m_mutex);
    return m_offset;
}

void ManualWallClock::Set(WallTimePoint point) {
    std::lock_guard lock(m_mutex);
    m_now = point;
}

void ManualWallClock::Advance(std::chrono::system_clock::duration by) {
    std::lock_guard lock(m_mutex);
    m_now += by;
}

void ManualWallClock::SetUtcOffsetMinutes(int minutes) {
    std::lock_guard lock(m_mutex);
    m_offset = minutes;
}

std::shared_ptr<WallClockSource> WallClock::source() {
    // Lets the clock be read before an engine exists or after it has gone.
    if (!Engine::HasCurrent()) return SystemSource();
    auto& module = Engine::Current().GetModule<WallClockModule>();
    return module.source ? module.source : SystemSource();
}

// Needs a current engine. Passing null returns to the system clock.
void WallClock::SetSource(std::shared_ptr<WallClockSource> source) {
    Engine::Current().GetModule<WallClockModule>().source = std::move(source);
}

WallTimePoint WallClock::Now() {
    return source()->Now();
}

DateTime WallClock::UtcNow() {
    return DateTime::FromTimePoint(source()->Now(), 0);
}

DateTime WallClock::LocalNow() {
    // One reading serves both the offset lookup and the parts, so they cannot disagree around a
    // zone change.
    return Local(source()->Now());
}

DateTime WallClock::Local(WallTimePoint point) {
    return DateTime::FromTimePoint(point, source()->UtcOffsetMinutes(point));
}

WallTimePoint MakeUtcTimePoint(int year, int month, int day, int hour, int minute, int second,
                               std::chrono::nanoseconds fraction) {
    using namespace std::chrono;
    // A day past the month's end carries over: 30 February 2024 becomes 1 March. Hours, minutes
    // and seconds are plain durations and carry in the same way, so hour 24 is midnight of the
    // next day.
    const sys_days date = std::chrono::year{year} / month / day;
    // Drops any part of the fraction finer than the system clock's own unit.
    return time_point_cast<system_clock::duration>(date + hours(hour) + minutes(minute) +
                                                   seconds(second) + fraction);
}

}  // namespace engine
