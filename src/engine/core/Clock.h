#pragma once

#include <cstdint>

namespace glim {

/// The length of one logic step, whatever the display's rate.
inline constexpr double kStepSeconds = 1.0 / 60;

/// A wait counts as over when less than this is left of it, so that 0.1f seconds are six steps and not seven.
inline constexpr double kTimeTolerance = 1e-4;

struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// Seconds from 1970 to `time`, with no regard for time zones.
std::int64_t toEpochSeconds(const DateTime& time);
DateTime fromEpochSeconds(std::int64_t seconds);

/// The game's only source of time, as `service<Clock>()`. It moves when the engine steps or the host sets it.
class Clock {
public:
    /// Wall time in milliseconds since 1970, UTC. The user can set it back.
    std::int64_t wallMilliseconds() const;
    DateTime localTime() const;
    int utcOffsetSeconds() const { return m_utcOffsetSeconds; }

    /// Seconds of logic that have run; stands still in the background.
    double runSeconds() const { return static_cast<double>(m_steps) * kStepSeconds; }
    std::int64_t steps() const { return m_steps; }

    void setWallTime(std::int64_t milliseconds, int utcOffsetSeconds);
    void tick() { ++m_steps; }

private:
    std::int64_t m_steps = 0;
    std::int64_t m_wallWhenSet = 0;
    std::int64_t m_stepsWhenSet = 0;
    int m_utcOffsetSeconds = 0;
};

}  // namespace glim
