/*
 * Derives wall time from a moment set by the host plus the steps counted since, and converts
 * between epoch seconds and calendar fields.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace glim {

namespace chrono = std::chrono;

std::int64_t toEpochSeconds(const DateTime& time) {
    // A day past the month's end runs on into the next month, as do hours past 23 into the next
    // day.
    const chrono::sys_days day = chrono::year(time.year) / time.month / time.day;
    const auto moment = day + chrono::hours(time.hour) + chrono::minutes(time.minute) + chrono::seconds(time.second);
    return moment.time_since_epoch().count();
}

DateTime fromEpochSeconds(std::int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(seconds)};
    // Floor, unlike a plain cast, also suits times before 1970: -1 becomes 23:59:59 on 31 December
    // 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

std::int64_t Clock::wallMilliseconds() const {
    const double elapsed = static_cast<double>(m_steps - m_stepsWhenSet) * kStepSeconds;
    // The tolerance keeps a rounding error from costing a millisecond: 3 steps are 50 ms, never
    // 49.
    return m_wallWhenSet + static_cast<std::int64_t>((elapsed + kTimeTolerance) * 1000);
}

DateTime Clock::localTime() const {
    return fromEpochSeconds(wallMilliseconds() / 1000 + m_utcOffsetSeconds);
}

void Clock::setWallTime(std::int64_t milliseconds, int utcOffsetSeconds) {
    m_wallWhenSet = milliseconds;
    // Elapsed time restarts from here, while the step count and run time go on undisturbed.
    m_stepsWhenSet = m_steps;
    m_utcOffsetSeconds = utcOffsetSeconds;
}

}  // namespace glim
