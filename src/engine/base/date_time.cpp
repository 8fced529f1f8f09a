#include "engine/base/date_time.h"

#include "engine/base/local_time.h"
#include "engine/base/text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year{10000} / 1 / 1;
constexpr std::int64_t MaxTicks = (DayAfterLast - FirstDay).count() * TimeSpan::TicksPerDay - 1;
constexpr std::size_t FractionDigits = 7;

chrono::year_month_day calendarDay(const DateTime::Civil& civil) {
    return chrono::year{civil.year} / civil.month / civil.day;
}

} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    constexpr auto Limit = static_cast<double>(MaxTicks);
    return {std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

DateTime DateTime::from(const Civil& civil) {
    const std::int64_t days = (chrono::sys_days(calendarDay(civil)) - FirstDay).count();
    return {days * TimeSpan::TicksPerDay + civil.hour * TimeSpan::TicksPerHour +
            civil.minute * TimeSpan::TicksPerMinute + civil.second * TimeSpan::TicksPerSecond};
}

DateTime DateTime::max() {
    return {MaxTicks};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00.0000000";
    const std::size_t wholeSeconds = Shape.find('.');
    if (text.size() < wholeSeconds || text.size() == wholeSeconds + 1 || text.size() > Shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Shape[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != Shape[i]) return std::nullopt;

    const std::string full = std::string(text).append(Shape.substr(text.size()));
    const auto number = [&](std::size_t at, std::size_t digits) { return *parseNumber<int>(full.substr(at, digits)); };
    const Civil civil{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    if (civil.year < 1 || !calendarDay(civil).ok() || civil.hour > 23 || civil.minute > 59 || civil.second > 59)
        return std::nullopt;
    return from(civil).addTicks(number(wholeSeconds + 1, FractionDigits));
}

std::string DateTime::toString() const {
    const auto [year, month, day, hour, minute, second] = civil();
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    if (const auto fraction = ticks % TimeSpan::TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime::Civil DateTime::civil() const {
    const TimeSpan since{ticks};
    const chrono::year_month_day day = FirstDay + chrono::days(since.days());
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), since.hours(), since.minutes(),
            since.seconds()};
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp<std::int64_t>(ticks + std::clamp(span.ticks, -MaxTicks, MaxTicks), 0, MaxTicks)};
}

DateTime toLocalTime(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return DateTime::from(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

DateTime SystemClock::now() const {
    std::timespec time{};
    std::timespec_get(&time, TIME_UTC);
    return toLocalTime(time.tv_sec).addTicks(time.tv_nsec / 100);
}

} // namespace engine
