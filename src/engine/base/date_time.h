#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // Clamped to ten thousand years either way.
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600); }
    static TimeSpan fromDays(double days) { return fromSeconds(days * 86400); }

    double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double totalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // The parts of the span as a clock shows them; they carry its sign.
    int days() const { return static_cast<int>(ticks / TicksPerDay); }
    int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// Local civil time without a zone, from year 1 (the default) to 9999. Every day has 24 hours, and
// sums stop at the ends of the range.
struct DateTime {
    struct Civil {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    std::int64_t ticks = 0;

    static DateTime from(const Civil& civil);
    static DateTime max();
    // "2027-01-04T09:00:00", with up to seven decimals of a second.
    static std::optional<DateTime> parse(std::string_view text);
    std::string toString() const;

    Civil civil() const;
    // The midnight that began this day.
    DateTime date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }

    DateTime addTicks(std::int64_t count) const { return *this + TimeSpan{count}; }
    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

// Where "now" comes from: the device, or a clock that a test turns.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime now() const override;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : time(start) {}
    DateTime now() const override { return time; }
    void set(DateTime to) { time = to; }
    void advance(TimeSpan by) { time = time + by; }

private:
    DateTime time;
};

} // namespace engine

template <> struct fmt::formatter<engine::DateTime> : fmt::formatter<std::string_view> {
    auto format(engine::DateTime value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.toString(), context);
    }
};
