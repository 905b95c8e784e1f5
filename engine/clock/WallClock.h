#pragma once
// Calendar time for records and log entries (frame time is Time's). The
// source is injectable per engine, so a test can stand at 23:59:59.9 on the
// last day of a year in any time zone. A reading is taken once and broken
// into its parts once: the parts of one DateTime never mix two readings.
//
// Formats use the tokens yyyy, MM, dd, HH, mm, ss, f..fffffff (fraction
// digits, truncated) and K (offset from UTC as "+hh:mm"); any other
// character stands for itself:
//   "yyyy-MM-ddTHH:mm:ss"          2024-12-31T23:59:59
//   "yyyy-MM-ddTHH:mm:ssK"         2024-03-05T14:07:09+02:00
//   "yyyy-MM-ddTHH:mm:ss.fffffffK" 2024-03-05T14:07:09.1234567+02:00

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace engine {

using WallTimePoint = std::chrono::system_clock::time_point;

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int ticks = 0;          // 100 ns units within the second, 0..9999999
    int offsetMinutes = 0;  // the parts are this far ahead of UTC

    // The parts of a point in time as seen at that offset from UTC.
    static DateTime FromTimePoint(WallTimePoint point, int offsetMinutes);
    std::string Format(std::string_view pattern) const;
};

class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    virtual WallTimePoint Now() const = 0;
    // The local zone's offset from UTC at that point, in minutes.
    virtual int UtcOffsetMinutes(WallTimePoint point) const = 0;
};

// The system clock and the process's time zone.
class SystemWallClock : public WallClockSource {
public:
    WallTimePoint Now() const override;
    int UtcOffsetMinutes(WallTimePoint point) const override;
};

// A clock that stands still until told otherwise; any thread may read it.
class ManualWallClock : public WallClockSource {
public:
    explicit ManualWallClock(WallTimePoint start = {}, int offsetMinutes = 0);
    WallTimePoint Now() const override;
    int UtcOffsetMinutes(WallTimePoint point) const override;
    void Set(WallTimePoint point);
    void Advance(std::chrono::system_clock::duration by);
    void SetUtcOffsetMinutes(int minutes);

private:
    mutable std::mutex m_mutex;
    WallTimePoint m_now;
    int m_offset;
};

// The current engine's clock (the system clock when no engine runs).
// Main thread only: a worker that needs the time is handed it.
class WallClock {
public:
    static WallTimePoint Now();
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime Local(WallTimePoint point);
    static void SetSource(std::shared_ptr<WallClockSource> source);
    static std::shared_ptr<WallClockSource> source();
};

// Holds the engine's clock source.
class WallClockModule : public EngineModule {
public:
    std::shared_ptr<WallClockSource> source;
};

// A UTC point from calendar parts, for tests and stored records.
WallTimePoint MakeUtcTimePoint(int year, int month, int day, int hour, int minute, int second,
                               std::chrono::nanoseconds fraction = {});

}  // namespace engine
